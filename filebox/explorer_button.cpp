/*
 * Draws a speed button flat until the pointer comes over it. MouseMove sets the hover flag and
 * starts a timer, whose ticks look whether the pointer is still there, since no handler here
 * reports its leaving. Framed combines hover, hold and press, and both DrawFrame and DrawGlyph go
 * by it, so frame and picture change together.
 */
#include "filebox/explorer_button.h"

#include "platform/ui/canvas.h"
#include "platform/ui/class_registry.h"
#include "platform/ui/controls.h"
#include "platform/ui/form_description.h"
#include "platform/ui/pointer.h"

namespace {
const ui::ComponentClassRegistration<TExplorerButton> kRegistered("TExplorerButton");
}  // namespace

TExplorerButton::TExplorerButton(ui::TForm& owner, ui::TControl* parent)
    : ui::TSpeedButton(owner, parent), hoverTimer_(owner, nullptr) {
  SetName("ExplorerButton");
  SetCaption("");
  SetWidth(40);
  SetHeight(40);
  hoverTimer_.SetInterval(50);
  hoverTimer_.OnTimer = [this](ui::TObject* sender) { HoverTimerTick(sender); };
}

void TExplorerButton::SetGlyphDown(const ui::TBitmap* bitmap) {
  // Kept as the button's own bitmap, not as the pointer: SetProperty passes a local one.
  glyphDown_ = bitmap != nullptr ? *bitmap : ui::TBitmap();
  Invalidate();
}

void TExplorerButton::SetGlyphUp(const ui::TBitmap* bitmap) {
  glyphUp_ = bitmap != nullptr ? *bitmap : ui::TBitmap();
  Invalidate();
}

bool TExplorerButton::Framed() const { return Pressed() || (Enabled() && (hovering_ || held_)); }

const ui::TBitmap& TExplorerButton::ShownGlyph() const {
  if (!Framed()) return Glyph();
  const ui::TBitmap& own = Pressed() ? glyphDown_ : glyphUp_;
  return own.Empty() ? Glyph() : own;
}

void TExplorerButton::MouseMove(int x, int y) {
  // Each move starts the 50 ms wait over, so a tick comes only once the pointer has rested or
  // left.
  hoverTimer_.Stop();
  ui::TSpeedButton::MouseMove(x, y);
  if (!ui::ApplicationActive()) return;
  if (!hovering_ && !held_) {
    hovering_ = true;
    Invalidate();
  }
  hoverTimer_.Start();
}

void TExplorerButton::MouseDown(ui::TMouseButton button, int x, int y) {
  ui::TSpeedButton::MouseDown(button, x, y);
  // Keeps an enabled button framed when the pointer slides off it with the mouse button down.
  if (button == ui::TMouseButton::Left) held_ = true;
}

void TExplorerButton::MouseUp(ui::TMouseButton button, int x, int y) {
  ui::TSpeedButton::MouseUp(button, x, y);
  if (button == ui::TMouseButton::Left) held_ = false;
}

void TExplorerButton::HoverTimerTick(ui::TObject*) {
  hoverTimer_.Stop();
  // While the button is held it counts as under the pointer wherever that is.
  if (held_ || ui::PointerOver(*this)) {
    // The timer was stopped on entry, so it must be started again to look once more; after a
    // release outside, the next tick clears the hover.
    hoverTimer_.Start();
    return;
  }
  hovering_ = false;
  Invalidate();
}

void TExplorerButton::DrawFrame(ui::TCanvas& canvas, ui::TRect& rect, bool pressed) {
  if (Framed()) {
    ui::TSpeedButton::DrawFrame(canvas, rect, pressed);
    return;
  }
  // Flat: the two outer pixel rings take the parent's colour and hide the frame.
  canvas.SetColor(ParentBackground());
  for (int ring = 0; ring < 2; ++ring) {
    // Right and Top lie just outside the rectangle, hence the minus 1. From 0 to 40 the rings run
    // at 0 and 39, then 1 and 38, and the caller gets back 2 to 38.
    const ui::TPoint corners[] = {{rect.Left, rect.Bottom},
                                  {rect.Right - 1, rect.Bottom},
                                  {rect.Right - 1, rect.Top - 1},
                                  {rect.Left, rect.Top - 1},
                                  {rect.Left, rect.Bottom}};
    canvas.Polyline(corners);
    rect = {rect.Left + 1, rect.Bottom + 1, rect.Right - 1, rect.Top - 1};
  }
  canvas.ClipToRect(rect);
}

void TExplorerButton::DrawGlyph(ui::TCanvas& canvas, const ui::TRect& rect, bool pressed) {
  DrawContent(canvas, rect, ShownGlyph(), pressed);
}

bool TExplorerButton::SetProperty(const std::string& name, const ui::FormValue& value) {
  if (name == "GlyphDown") {
    const ui::TBitmap bitmap = ui::PictureOf(value);
    SetGlyphDown(&bitmap);
  } else if (name == "GlyphUp") {
    const ui::TBitmap bitmap = ui::PictureOf(value);
    SetGlyphUp(&bitmap);
  } else if (name == "Cancel" || name == "Default" || name == "Kind" || name == "TabOrder" || name == "TabStop" ||
             name == "ZOrder") {
    // Refused before the base class can take them.
    return false;  // not among its properties
  } else {
    return ui::TSpeedButton::SetProperty(name, value);
  }
  return true;
}
