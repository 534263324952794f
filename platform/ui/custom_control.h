#pragma once
// TCustomControl: a control that paints itself through a TCanvas in the
// program's coordinates (y upward). A subclass overrides Redraw to paint and
// Resize to follow size changes; it may also draw at any time with Draw
// (a timer's update), and what it drew stays until painted over.
//
// Color is the background that the inherited painting fills with, PenColor
// the foreground; with ParentColor (ParentPenColor) the parent's colours are
// taken instead.

#include "platform/ui/canvas.h"
#include "platform/ui/component.h"

#include <functional>

namespace ui {

class DrawingSurface;

class TCustomControl : public TControl {
 public:
  TCustomControl(TForm& owner, TControl* parent);
  ~TCustomControl() override;

  TColor Color() const;
  void SetColor(int color) override;  // also ends ParentColor
  bool ParentColor() const { return parentColor_; }
  void SetParentColor(bool parent);
  // The parent's background colour (the form's when the control sits on it).
  TColor ParentBackground() const;
  TColor PenColor() const;
  void SetPenColor(int color) override;  // also ends ParentPenColor
  bool ParentPenColor() const { return parentPenColor_; }
  void SetParentPenColor(bool parent);

  // Paints rect; the drawing is bounded by rect. This one fills rect with Color.
  virtual void Redraw(TCanvas& canvas, const TRect& rect);
  // Runs on every change of the control's size; this one raises OnResize.
  virtual void Resize();
  // Draws at once; nothing happens while the control's window is not open.
  void Draw(const std::function<void(TCanvas&)>& draw);
  // The whole control is painted anew before it is shown next.
  void Invalidate();
  // The form's window exists (between its set-up and the end of the showing).
  bool HasWindow() const;
  // The size in pixels that the control paints: Width x Height in the form's scale.
  int PaintWidth() const;
  int PaintHeight() const;

  TNotifyEvent OnResize;

  bool SetProperty(const std::string& name, const FormValue& value) override;
  void Place() override;

 private:
  class Painter;
  std::unique_ptr<Painter> painter_;
  DrawingSurface* surface_;  // owned by its Qt parent
  TColor color_ = clDlgWindow;
  TColor penColor_ = clWindowText;
  bool parentColor_ = false;
  bool parentPenColor_ = false;
  int lastWidth_ = -1;
  int lastHeight_ = -1;
};

}  // namespace ui
