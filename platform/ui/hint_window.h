#pragma once
// Hints. When the pointer rests on a control (a menu item, a notebook tab)
// that has a hint, the application shows the hint in its one hint window;
// Qt's own tool-tip never shows. The program chooses the window's class before
// the first hint (SetHintWindowClass); the window is made from the class in
// force then and kept. It paints itself through a TCanvas.
//
// Screen positions are the program's: x to the right, y upward from the
// lower-left corner of the screen; a window's rectangle on the screen is Left,
// Bottom, Right, Top with Right and Top outside it. Where the windowing system
// tells a program no window's place (Wayland), they are counted from the
// window the hint belongs to, as Qt reports it there.

#include "platform/ui/canvas.h"
#include "platform/ui/component.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QPoint;
class QWidget;

namespace ui {

class HintSurface;

class THintWindow : public TObject {
 public:
  THintWindow();
  ~THintWindow() override;
  THintWindow(const THintWindow&) = delete;
  THintWindow& operator=(const THintWindow&) = delete;

  // Shows the window over rect with text: takes the text, moves the window
  // back inside the screen where it sticks out (left and bottom edges not below
  // 0, right and top edges not beyond the screen's width and height; where
  // window places are unknown the compositor does that), paints it and shows it. The application passes a rectangle whose Left and Bottom are
  // at the pointer and whose size fits the text in the window's font.
  virtual void ShowHintWindow(const TRect& rect, const std::string& text);
  // Paints rect of the window. This one: the body in the hint colour with an
  // outline in the hint text colour, the text inside, line under line.
  virtual void Redraw(TCanvas& canvas, const TRect& rect);

  void HideHintWindow();
  bool Showing() const;
  const std::string& Text() const { return text_; }
  TRect BoundsRect() const { return bounds_; }  // on the screen
  TRect ClientRect() const { return {0, 0, bounds_.Right - bounds_.Left, bounds_.Top - bounds_.Bottom}; }
  // Where the pointer was when the hint was asked for, on the screen.
  TPoint Pointer() const { return pointer_; }
  // The window's canvas: while Redraw runs the one it paints on, else one in
  // the window's font for measuring texts.
  TCanvas& Canvas();

  QWidget* Widget() const;  // for the layer and tests

 private:
  friend class HintMachinery;
  struct Measure;
  HintSurface* surface_;  // deleted with the window
  std::unique_ptr<Measure> measure_;
  TCanvas* painting_ = nullptr;
  std::string text_;
  TRect bounds_;
  TPoint pointer_;
};

// The class of the hint window, as the program sets it (the class library's
// default is THintWindow itself).
using HintWindowClass = std::function<std::unique_ptr<THintWindow>()>;
void SetHintWindowClass(HintWindowClass make);
template <class T>
void SetHintWindowClass() {
  SetHintWindowClass([] { return std::unique_ptr<THintWindow>(std::make_unique<T>()); });
}

// The application's hint settings: the position (0 above the pointer, 1 below;
// it starts at 1), the text colour (clInfoText) and the background (clInfo).
int HintPosition();
void SetHintPosition(int position);
TColor HintPenColor();
void SetHintPenColor(TColor color);
TColor HintColor();
void SetHintColor(TColor color);

// The screen the hints show on, in pixels.
TSize ScreenSize();

// The application's hint window; nullptr until the first hint showed.
THintWindow* HintWindow();
// Drops the hint window; the next hint makes a new one from the class then in
// force (tests; the end of the application).
void FreeHintWindow();

// The lines of a hint's text: a carriage return, a line feed or both end a
// line (the name and message of a file that could not be read).
std::vector<std::string> HintLines(const std::string& text);

// Shows every hint through the hint window from now on (the application
// does it when it starts; giving a control a hint does it too).
void InstallHints();

// --- for the layer's controls
// Gives a widget or an action its hint; "" for none (a widget's parent's hint
// shows over it then). The text is shown as it stands, never as markup.
void SetObjectHint(QObject& object, const std::string& hint);
// The hint that shows when the pointer rests at pos of widget.
std::string HintAt(QWidget* widget, const QPoint& pos);

}  // namespace ui
