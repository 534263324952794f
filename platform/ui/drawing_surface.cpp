/*
 * Paints into a kept image and copies that image to the screen. Invalidate, also run on showing
 * and resizing, only marks the area dirty; the next paint event or Draw has the painter redo it.
 */
#include "platform/ui/drawing_surface.h"

#include <QPaintEvent>
#include <QPainter>

namespace ui {

DrawingSurface::DrawingSurface(QWidget* parent, SurfacePainter* painter) : QWidget(parent), painter_(painter) {
  // Qt then skips clearing the background; paintEvent must cover its whole rectangle, as drawImage
  // does.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

bool DrawingSurface::FitPicture() {
  if (picture_.size() == size()) return false;
  picture_ = QImage(size(), QImage::Format_RGB32);
  picture_.fill(palette().color(QPalette::Window));
  dirty_ = QRegion(rect());
  return true;
}

void DrawingSurface::RedrawDirty() {
  FitPicture();
  if (dirty_.isEmpty() || picture_.isNull()) return;
  const QRect area = dirty_.boundingRect().intersected(rect());
  // Cleared before painting, so an Invalidate made during Redraw is not lost.
  dirty_ = QRegion();
  if (painter_ == nullptr || area.isEmpty()) return;
  QPainter painter(&picture_);
  painter.setFont(font());
  const int h = height();
  // Flips y: with h = 100, rows 10 to 29 become 70 to 90.
  const TRect bound{area.left(), h - 1 - area.bottom(), area.right() + 1, h - area.top()};
  TCanvas canvas(painter, width(), h, bound);
  painter_->Redraw(canvas, bound);
}

void DrawingSurface::Draw(const std::function<void(TCanvas&)>& draw) {
  // Pending repainting goes first, or it would later cover this drawing.
  RedrawDirty();
  if (picture_.isNull()) return;
  {
    QPainter painter(&picture_);
    painter.setFont(font());
    TCanvas canvas(painter, width(), height());
    draw(canvas);
  }
  update();
}

void DrawingSurface::Invalidate() {
  dirty_ = QRegion(rect());
  update();
}

void DrawingSurface::paintEvent(QPaintEvent* event) {
  RedrawDirty();
  QPainter painter(this);
  painter.drawImage(event->rect(), picture_, event->rect());
}

void DrawingSurface::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Invalidate();
}

void DrawingSurface::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  Invalidate();
}

}  // namespace ui
