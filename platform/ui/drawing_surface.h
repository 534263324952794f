#pragma once
// The widget behind every window or control that paints itself. It keeps the
// picture it shows, so that drawing may happen at any time, not only while
// painting (a clock's tick), and stays until painted over, as on a screen.
// The picture is painted anew (Redraw of the painter) when the widget is
// shown, resized or invalidated. Layer-internal.

#include "platform/ui/canvas.h"

#include <QImage>
#include <QRegion>
#include <QWidget>

#include <functional>

namespace ui {

class SurfacePainter {
 public:
  virtual ~SurfacePainter() = default;
  virtual void Redraw(TCanvas& canvas, const TRect& rect) = 0;
};

class DrawingSurface final : public QWidget {
 public:
  DrawingSurface(QWidget* parent, SurfacePainter* painter);

  // Who paints; nullptr (a painter going away): nothing is painted any more.
  void SetPainter(SurfacePainter* painter) { painter_ = painter; }
  // Draws into the picture at once and shows the change.
  void Draw(const std::function<void(TCanvas&)>& draw);
  // The whole picture is painted anew before it is shown next.
  void Invalidate();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  bool FitPicture();  // true when the picture had to be made anew
  void RedrawDirty();

  SurfacePainter* painter_;
  QImage picture_;
  QRegion dirty_;
};

}  // namespace ui
