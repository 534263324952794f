/*
 * Turns the widget's mouse events into presses and clicks, and paints the button to match. The
 * Mouse filter calls MouseDown, MouseMove and MouseUp, which share two flags: down_ says that a
 * press began here and has not ended, pressed_ that the pointer is also still over the button. A
 * change of look asks for a repaint, and Redraw then runs DrawFrame, which shrinks the rectangle
 * to its inside, before DrawGlyph fills what is left.
 */
#include "platform/ui/speed_button.h"

#include "platform/ui/class_registry.h"
#include "platform/ui/controls.h"
#include "platform/ui/form_description.h"

#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

namespace ui {

static const ComponentClassRegistration<TSpeedButton> kRegistered("TSpeedButton");

// Hands the widget's mouse events to the button, in its coordinates.
class TSpeedButton::Mouse final : public QObject {
 public:
  explicit Mouse(TSpeedButton& button) : button_(button) {
    button.Widget()->installEventFilter(this);
    // Without tracking Qt reports moves only while a button is held; with it, an overriding
    // MouseMove also hears the pointer pass over.
    button.Widget()->setMouseTracking(true);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    const auto type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease && type != QEvent::MouseMove)
      return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint p = mouse->position().toPoint();
    const int x = p.x();
    // Qt counts y downward from the top, the button upward from the bottom: at height 20, Qt's 0
    // becomes 19 and its 19 becomes 0.
    const int y = button_.Widget()->height() - 1 - p.y();
    const TMouseButton which = mouse->button() == Qt::RightButton    ? TMouseButton::Right
                               : mouse->button() == Qt::MiddleButton ? TMouseButton::Middle
                                                                     : TMouseButton::Left;
    if (type == QEvent::MouseButtonPress)
      button_.MouseDown(which, x, y);
    else if (type == QEvent::MouseButtonRelease)
      button_.MouseUp(which, x, y);
    else
      button_.MouseMove(x, y);
    // Handled events stop here and do not reach the widget's own mouse handlers.
    return true;
  }

 private:
  TSpeedButton& button_;
};

// The filter is built before the members declared after it, so its constructor may use only what
// the base class has already set up, here the widget.
TSpeedButton::TSpeedButton(TForm& owner, TControl* parent)
    : TCustomControl(owner, parent), mouse_(std::make_unique<Mouse>(*this)) {
  SetColor(clBtnFace);
  SetPenColor(clBtnText);
  DeclareEvent("OnClick", OnClick);
}

TSpeedButton::~TSpeedButton() = default;

void TSpeedButton::SetCaption(const std::string& caption) {
  caption_ = caption;
  Invalidate();
}

void TSpeedButton::SetGlyph(const TBitmap& glyph) {
  glyph_ = glyph;
  Invalidate();
}

void TSpeedButton::MouseDown(TMouseButton button, int, int) {
  if (button != TMouseButton::Left || !Enabled()) return;
  down_ = true;
  pressed_ = true;
  Invalidate();
}

void TSpeedButton::MouseMove(int x, int y) {
  if (!down_) return;
  // While a button is held Qt keeps sending moves to the widget where the press began, so the
  // coordinates can be negative or beyond its size. Dragging off shows the button raised, dragging
  // back shows it pressed again.
  const bool inside = x >= 0 && y >= 0 && x < Widget()->width() && y < Widget()->height();
  if (inside == pressed_) return;
  pressed_ = inside;
  Invalidate();
}

void TSpeedButton::MouseUp(TMouseButton button, int, int) {
  if (button != TMouseButton::Left || !down_) return;
  down_ = false;
  // The flags are reset before the event is raised, so a handler finds Pressed() false. The result
  // is kept aside because a release outside the button ends the press without a click.
  const bool clicked = pressed_;
  pressed_ = false;
  Invalidate();
  if (clicked) Raise(OnClick);
}

void TSpeedButton::Redraw(TCanvas& canvas, const TRect& rect) {
  TCustomControl::Redraw(canvas, rect);
  // Starts from the whole client area, not from rect, because centring needs the full size.
  // DrawFrame takes it by reference and leaves the area inside the frame.
  TRect inside = canvas.ClientRect();
  DrawFrame(canvas, inside, pressed_);
  DrawGlyph(canvas, inside, pressed_);
  canvas.RemoveClip();
}

void TSpeedButton::DrawFrame(TCanvas& canvas, TRect& r, bool pressed) {
  // Two rings: light above and left of a raised button, dark below and right;
  // the other way round when pressed.
  const TColor rings[2][2] = {{pressed ? TColor{0} : TColor{clBtnHighlight}, pressed ? TColor{clBtnHighlight} : TColor{0}},
                              {pressed ? TColor{clBtnShadow} : TColor{clBtnFace}, pressed ? TColor{clBtnFace} : TColor{clBtnShadow}}};
  for (const auto& ring : rings) {
    // Right and Top lie one past the last pixel. From {0, 0, 40, 20} the first ring leaves {1, 1,
    // 39, 19} and the second {2, 2, 38, 18}; a rectangle under 2 pixels either way gets no further
    // ring.
    if (r.Right - r.Left < 2 || r.Top - r.Bottom < 2) return;
    canvas.SetColor(ring[0]);
    canvas.Line({r.Left, r.Bottom}, {r.Left, r.Top - 1});
    canvas.Line({r.Left, r.Top - 1}, {r.Right - 1, r.Top - 1});
    canvas.SetColor(ring[1]);
    canvas.Line({r.Left + 1, r.Bottom}, {r.Right - 1, r.Bottom});
    canvas.Line({r.Right - 1, r.Bottom}, {r.Right - 1, r.Top - 2});
    r = {r.Left + 1, r.Bottom + 1, r.Right - 1, r.Top - 1};
  }
}

void TSpeedButton::DrawGlyph(TCanvas& canvas, const TRect& rect, bool pressed) { DrawContent(canvas, rect, glyph_, pressed); }

void TSpeedButton::DrawContent(TCanvas& canvas, const TRect& rect, const TBitmap& picture, bool pressed) {
  const int shift = pressed ? 1 : 0;
  const TSize text = caption_.empty() ? TSize{} : canvas.TextExtent(caption_);
  const int pictureWidth = picture.Empty() ? 0 : picture.Width();
  const int pictureHeight = picture.Empty() ? 0 : picture.Height();
  const int gap = pictureWidth > 0 && text.Width > 0 ? 4 : 0;
  const int total = pictureWidth + gap + text.Width;
  // Picture, gap and text are centred as one block: in a width of 100, a picture of 16 and a text
  // of 40 make 60, so the picture starts at 20 and the text at 40, or at 21 and 41 when pressed.
  int x = rect.Left + (rect.Right - rect.Left - total) / 2 + shift;
  // y grows upward here, so subtracting the shift moves the content down.
  const int middle = rect.Bottom + (rect.Top - rect.Bottom) / 2 - shift;
  if (pictureWidth > 0) {
    const int bottom = middle - pictureHeight / 2;
    canvas.StretchDraw({x, bottom, x + pictureWidth, bottom + pictureHeight}, picture);
    x += pictureWidth + gap;
  }
  if (text.Width > 0) {
    canvas.SetColor(Enabled() ? PenColor() : TColor{clGrayText});
    canvas.SetTextTransparent(true);
    canvas.TextOut(x, middle - text.Height / 2, caption_);
    canvas.SetTextTransparent(false);
  }
}

bool TSpeedButton::SetProperty(const std::string& name, const FormValue& value) {
  if (name == "Caption") {
    SetCaption(AsString(value));
  } else if (name == "Glyph") {
    SetGlyph(PictureOf(value));
  } else if (name == "GlyphName") {
    SetGlyph(RegisteredPicture(value));
  } else if (name == "NumGlyphs" || name == "Spacing" || name == "Margin") {
    AsInteger(value);  // one picture, centred with the caption
  } else {
    return TCustomControl::SetProperty(name, value);
  }
  return true;
}

}  // namespace ui
