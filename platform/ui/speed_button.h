#pragma once
// TSpeedButton: a button that paints itself, a picture (Glyph) and a caption
// inside a raised frame that looks pressed while the left mouse button is held
// down on it. A click (down and up over the button) raises OnClick.
// Subclasses may draw the frame and the picture their own way.

#include "platform/ui/custom_control.h"
#include "platform/ui/pictures.h"

#include <memory>
#include <string>

namespace ui {

enum class TMouseButton { Left, Right, Middle };

class TSpeedButton : public TCustomControl {
 public:
  TSpeedButton(TForm& owner, TControl* parent);
  ~TSpeedButton() override;

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  const TBitmap& Glyph() const { return glyph_; }
  void SetGlyph(const TBitmap& glyph);
  // Drawn pressed: the left button went down on it and the pointer is still over it.
  bool Pressed() const { return pressed_; }

  TNotifyEvent OnClick;

  // The mouse over the control; x and y in its coordinates (y upward). The
  // layer calls them for the control's mouse events.
  virtual void MouseDown(TMouseButton button, int x, int y);
  virtual void MouseUp(TMouseButton button, int x, int y);
  virtual void MouseMove(int x, int y);

  void Redraw(TCanvas& canvas, const TRect& rect) override;
  bool SetProperty(const std::string& name, const FormValue& value) override;

 protected:
  // The frame around rect, raised or pressed; rect becomes the area inside it.
  virtual void DrawFrame(TCanvas& canvas, TRect& rect, bool pressed);
  // The glyph and the caption in rect.
  virtual void DrawGlyph(TCanvas& canvas, const TRect& rect, bool pressed);
  // The picture and the caption centred in rect, a pixel lower right when pressed.
  void DrawContent(TCanvas& canvas, const TRect& rect, const TBitmap& picture, bool pressed);

 private:
  class Mouse;
  std::unique_ptr<Mouse> mouse_;
  std::string caption_;
  TBitmap glyph_;
  bool down_ = false;
  bool pressed_ = false;
};

}  // namespace ui
