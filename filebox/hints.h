#pragma once
// The hint style components and the hint windows that draw them. Placing one
// component on a form sets how every hint of the program looks: its set-up
// makes its window class the application's hint-window class, and the
// application makes its one hint window from that class at the first hint.
// TCustomHint draws a rectangle with an outline and a drop shadow,
// TBalloonHint the same as a speech balloon with a tail below it.

#include "platform/ui/component.h"
#include "platform/ui/hint_window.h"

#include <string>
#include <vector>

class TCustomHint : public ui::TComponent {
 public:
  TCustomHint(ui::TForm& owner, ui::TControl* parent);
  ~TCustomHint() override;

  bool Outlined = true;
  ui::TColor OutlineColor = 0;
  int ShadowStyle = 1;  // 1 stippled, any other value solid
  ui::TColor ShadowColor = 0;
  ui::TColor HintPenColor;  // the application's hint text colour at set-up
  ui::TColor HintColor;     // the application's hint background colour at set-up
  int MaxWidth = 200;

  int ShadowSize() const { return shadowSize_; }
  void SetShadowSize(int value);  // values outside 0 to 50 are ignored
  int Origin() const { return origin_; }
  void SetOrigin(int value);  // also the application's hint position

  bool SetProperty(const std::string& name, const ui::FormValue& value) override;

 private:
  int shadowSize_ = 10;
  int origin_;
};

class TBalloonHint : public TCustomHint {
 public:
  TBalloonHint(ui::TForm& owner, ui::TControl* parent);
  ~TBalloonHint() override;

  int BalloonShape = 1;  // 0 square corners, any other value rounded

  bool SetProperty(const std::string& name, const ui::FormValue& value) override;
};

// The components whose settings the hints use; nullptr when none exists.
extern TCustomHint* ActiveHint;
extern TBalloonHint* ActiveBalloonHint;

// The characters after which a hint line may end.
inline constexpr char HintBreakChars[] = " !),.:;?]";

class TCustomHintWindow : public ui::THintWindow {
 public:
  void Redraw(ui::TCanvas& canvas, const ui::TRect& rect) override;
  void ShowHintWindow(const ui::TRect& rect, const std::string& text) override;
  // Breaks text into lines narrower than MaxWidth - ShadowSize, measured in the
  // window's canvas, and wherever it holds a line break (HintLines); width
  // becomes the widest line's, height the lines' total.
  virtual void SplitHintText(const std::string& text, std::vector<std::string>& lines, int& width, int& height);
  // The outline of the hint's body over rect.
  virtual ui::TPath DrawHintShape(const ui::TRect& rect);
  virtual void DrawHintText(const std::string& text, ui::TRect rect);

 protected:
  // The window's size for text: the text's box, wrapped when too wide, with
  // the room for the margins and the shadow.
  ui::TSize HintSize(const std::string& text);
};

class TBalloonHintWindow : public TCustomHintWindow {
 public:
  void ShowHintWindow(const ui::TRect& rect, const std::string& text) override;
  ui::TPath DrawHintShape(const ui::TRect& rect) override;
  void DrawHintText(const std::string& text, ui::TRect rect) override;
};
