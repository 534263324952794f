#pragma once
// TExplorerButton: a flat speed button that shows its frame only while the
// pointer is over it or the left mouse button is held on it, with pictures of
// its own for those times (GlyphUp over it, GlyphDown pressed). Registered for
// descriptions that name it; no window of the program holds one.

#include "platform/ui/pictures.h"
#include "platform/ui/speed_button.h"
#include "platform/ui/timer.h"

class TExplorerButton : public ui::TSpeedButton {
 public:
  TExplorerButton(ui::TForm& owner, ui::TControl* parent);

  // Empty until assigned; assigning nullptr empties them.
  const ui::TBitmap& GlyphDown() const { return glyphDown_; }
  void SetGlyphDown(const ui::TBitmap* bitmap);
  const ui::TBitmap& GlyphUp() const { return glyphUp_; }
  void SetGlyphUp(const ui::TBitmap* bitmap);

  bool Hovering() const { return hovering_; }
  bool Held() const { return held_; }
  bool Flat() const { return flat_; }
  // Its frame shows: drawn pressed, or enabled with the pointer over it or the button held.
  bool Framed() const;
  // The picture it shows now.
  const ui::TBitmap& ShownGlyph() const;
  // Checks every 50 ms, once the pointer moved over the button, whether it has left.
  ui::TTimer& HoverTimer() { return hoverTimer_; }
  void HoverTimerTick(ui::TObject* sender);

  void MouseDown(ui::TMouseButton button, int x, int y) override;
  void MouseUp(ui::TMouseButton button, int x, int y) override;
  void MouseMove(int x, int y) override;
  bool SetProperty(const std::string& name, const ui::FormValue& value) override;

 protected:
  void DrawFrame(ui::TCanvas& canvas, ui::TRect& rect, bool pressed) override;
  void DrawGlyph(ui::TCanvas& canvas, const ui::TRect& rect, bool pressed) override;

 private:
  ui::TBitmap glyphDown_;
  ui::TBitmap glyphUp_;
  bool hovering_ = false;
  bool held_ = false;
  bool flat_ = true;
  ui::TTimer hoverTimer_;
};
