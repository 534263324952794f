#include "filebox/hints.h"

#include "checking/main_window.h"
#include "filebox/file_open_dialog.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/form_description.h"
#include "platform/ui/hint_window.h"
#include "support/fixture_drives.h"
#include "support/program_fixture.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QImage>
#include <QScreen>
#include <QToolTip>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// A window with a hint style component ("" for none) and a button with a hint.
class HintForm : public ui::TForm {
 public:
  explicit HintForm(const std::string& style, const std::string& hint = "Accept a file") : TForm("HintForm") {
    if (!style.empty()) Field("Style", Style);
    Field("Button1", Button1);
    const std::string component = style.empty() ? "" : "  object Style: " + style + "\n  end\n";
    LoadFromText("object HintForm: TForm\n  ClientWidth = 200\n  ClientHeight = 100\n" + component +
                     "  object Button1: TButton\n    Left = 10\n    Bottom = 10\n    Width = 80\n"
                     "    Height = 30\n    Hint = '" + hint + "'\n  end\nend\n",
                 "HintForm.frm");
  }
  TCustomHint* Style = nullptr;
  ui::TButton* Button1 = nullptr;
};

// The pointer rests on widget at p, a point of the screen (y upward), as Qt
// has it before it would show a tool-tip.
void RestPointer(QWidget* widget, ui::TPoint p) {
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  QHelpEvent event(QEvent::ToolTip, QPoint(2, 2), QPoint(screen.left() + p.X, screen.bottom() - p.Y));
  QApplication::sendEvent(widget, &event);
}

ui::TSize TextSize(const std::string& text) {
  TCustomHintWindow window;
  return window.Canvas().TextExtent(text);
}

// The hint window's pixels, addressed with y upward; -1 where nothing is painted.
class Grab {
 public:
  Grab() : image_(ui::HintWindow()->Widget()->grab().toImage().convertToFormat(QImage::Format_ARGB32)) {}
  int At(int x, int y) const {
    const QRgb pixel = image_.pixel(x, image_.height() - 1 - y);
    return qAlpha(pixel) == 0 ? -1 : static_cast<int>(pixel & 0xFFFFFF);
  }
  int Width() const { return image_.width(); }
  int Height() const { return image_.height(); }

 private:
  QImage image_;
};

using BalloonHints = ProgramTest;

const ui::TPoint kMiddle{400, 300};

TEST_F(BalloonHints, SplitHintTextEndsLinesAtTheLastFittingBreakCharacter) {
  HintForm form("TCustomHint");
  TCustomHintWindow window;
  const int ss = form.Style->ShadowSize();
  struct Case {
    std::string text;
    std::string widestFitting;  // the limit lies one pixel above its width; "" for a limit of 0
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"Open the list, then check it", "Open the list, then ", {"Open the list, then ", "check ", "it"}},
      {"aa bb cc dd", "aa bb ", {"aa bb ", "cc ", "dd"}},
      // The end of the text is no break point: the last word gets a line of its own.
      {"aa bb", "aa bb", {"aa ", "bb"}},
      {"aa bb.", "aa bb.", {"aa bb."}},
      // Without a fitting break character the widest prefix that fits.
      {"xxxxxxxx", "xxx", {"xxx", "xxx", "xx"}},
      {"\xC3\xBC\xC3\xBC\xC3\xBC\xC3\xBC", "\xC3\xBC\xC3\xBC", {"\xC3\xBC\xC3\xBC", "\xC3\xBC\xC3\xBC"}},
      // Nothing fits: one character a line, and the width still covers it.
      {"WiW", "", {"W", "i", "W"}},
      // A line break ends a line where it stands, whatever still fits; a line
      // between breaks that fits stays whole.
      {"b.bin\rAccess is denied.", "Access is denied.", {"b.bin", "Access is denied."}},
      {"c.bin\r\nThe device is not ready.", "The device is ", {"c.bin", "The device is ", "not ready."}},
      {"d.bin\n\nNo more files.", "No more files.", {"d.bin", "", "No more files."}},
  };
  for (const Case& c : cases) {
    const int limit = c.widestFitting.empty() ? 0 : window.Canvas().TextExtent(c.widestFitting).Width + 1;
    form.Style->MaxWidth = limit + ss;
    std::vector<std::string> lines;
    int width = -1;
    int height = -1;
    window.SplitHintText(c.text, lines, width, height);
    EXPECT_EQ(lines, c.lines) << c.text;
    int widest = 0;
    for (const std::string& line : c.lines) widest = std::max(widest, window.Canvas().TextExtent(line).Width);
    EXPECT_EQ(width, widest) << c.text;
    EXPECT_EQ(height, static_cast<int>(c.lines.size()) * window.Canvas().FontHeight()) << c.text;
  }
}

TEST_F(BalloonHints, WindowSizesFollowTheTextTheShadowAndTheTail) {
  const std::string text = "Accept a file";
  const ui::TSize t = TextSize(text);
  struct Case {
    std::string style;
    int shadowSize;
    ui::TRect bounds;  // with the pointer in the middle of the screen
  };
  const Case cases[] = {
      // Below the pointer: its top edge 15 pixels under it.
      {"TCustomHint", 10, {400, 300 - 15 - (t.Height + 20), 400 + t.Width + 26, 300 - 15}},
      {"TCustomHint", 0, {400, 300 - 15 - (t.Height + 10), 400 + t.Width + 16, 300 - 15}},
      // Above it, the window's lower edge at the pointer.
      {"TBalloonHint", 10, {400, 300, 400 + t.Width + 34, 300 + t.Height + 35}},
      {"TBalloonHint", 0, {400, 300, 400 + t.Width + 24, 300 + t.Height + 25}},
  };
  for (const Case& c : cases) {
    HintForm form(c.style);
    form.Style->SetShadowSize(c.shadowSize);
    RestPointer(form.Button1->Widget(), kMiddle);
    ASSERT_NE(ui::HintWindow(), nullptr);
    EXPECT_EQ(ui::HintWindow()->BoundsRect(), c.bounds) << c.style << " " << c.shadowSize;
    EXPECT_EQ(ui::HintWindow()->Widget()->size(), QSize(c.bounds.Right - c.bounds.Left, c.bounds.Top - c.bounds.Bottom));
    ui::FreeHintWindow();
  }
}

TEST_F(BalloonHints, AWrappedHintIsAsWideAsItsWidestLine) {
  HintForm form("TBalloonHint", "Open the list, then check it");
  TCustomHintWindow measure;
  form.Style->MaxWidth = measure.Canvas().TextExtent("Open the list, then ").Width + 1 + 10;
  RestPointer(form.Button1->Widget(), kMiddle);
  const ui::TRect bounds = ui::HintWindow()->BoundsRect();
  EXPECT_EQ(bounds.Right - bounds.Left, measure.Canvas().TextExtent("Open the list, then ").Width + 34);
  EXPECT_EQ(bounds.Top - bounds.Bottom, 3 * measure.Canvas().FontHeight() + 35);
}

// Rows of the body holding text, counted as bands of rows apart from each other.
int TextLinesIn(const Grab& grab, int left, int right, int bottom, int top, int body) {
  int lines = 0;
  bool inLine = false;
  for (int y = bottom; y <= top; ++y) {
    bool ink = false;
    for (int x = left; x <= right && !ink; ++x) ink = grab.At(x, y) != body;
    if (ink && !inLine) ++lines;
    inLine = ink;
  }
  return lines;
}

// A file that could not be read: its name, and its message on a line of its own.
TEST_F(BalloonHints, ALineBreakInAHintStartsALineOfItsOwn) {
  HintForm form("TBalloonHint");
  form.Style->HintColor = 0xFFFFC0;
  form.Button1->SetHint("b.bin\rAccess is denied.");
  RestPointer(form.Button1->Widget(), kMiddle);
  TCustomHintWindow measure;
  const ui::TRect bounds = ui::HintWindow()->BoundsRect();
  EXPECT_EQ(bounds.Right - bounds.Left, measure.Canvas().TextExtent("Access is denied.").Width + 34);
  EXPECT_EQ(bounds.Top - bounds.Bottom, 2 * measure.Canvas().FontHeight() + 35);
  const Grab grab;
  const int ss = 10;
  // Inside the body, clear of its outline and its rounded corners.
  EXPECT_EQ(TextLinesIn(grab, 13, grab.Width() - ss - 13, ss + 16, grab.Height() - 6, 0xFFFFC0), 2);
}

TEST_F(BalloonHints, AWindowThatSticksOutOfTheScreenMovesBackInside) {
  const ui::TSize screen = ui::ScreenSize();
  const ui::TSize t = TextSize("Accept a file");
  const int w = t.Width + 34;
  const int h = t.Height + 35;
  struct Case {
    std::string style;
    ui::TPoint pointer;
    ui::TPoint lowerLeft;
  };
  const Case cases[] = {
      {"TBalloonHint", {screen.Width - 5, 300}, {screen.Width - w, 300}},
      {"TBalloonHint", {400, screen.Height - 5}, {400, screen.Height - h}},
      {"TBalloonHint", {screen.Width - 1, screen.Height - 1}, {screen.Width - w, screen.Height - h}},
      {"TBalloonHint", {0, 0}, {0, 0}},
      // Below the pointer at the screen's lower edge: up to the edge.
      {"TCustomHint", {3, 4}, {3, 0}},
  };
  for (const Case& c : cases) {
    HintForm form(c.style);
    form.Style->SetOrigin(c.style == "TCustomHint" ? 1 : 0);
    RestPointer(form.Button1->Widget(), c.pointer);
    const ui::TRect bounds = ui::HintWindow()->BoundsRect();
    EXPECT_EQ((ui::TPoint{bounds.Left, bounds.Bottom}), c.lowerLeft) << c.pointer.X << "," << c.pointer.Y;
    EXPECT_LE(bounds.Right, screen.Width);
    EXPECT_LE(bounds.Top, screen.Height);
    ui::FreeHintWindow();
  }
}

TEST_F(BalloonHints, TheBalloonShowsItsBodyOutlineStippledShadowAndTail) {
  HintForm form("TBalloonHint");
  form.Style->HintColor = 0xFFFFC0;
  RestPointer(form.Button1->Widget(), kMiddle);
  const Grab grab;
  const int w = grab.Width();
  const int h = grab.Height();
  const int ss = 10;
  const int mid = (ss + 15 + h - 4) / 2;
  EXPECT_EQ(grab.At(8, mid), 0xFFFFC0);  // the body, left of the text
  EXPECT_EQ(grab.At(5, mid), 0x000000);  // its left outline
  EXPECT_EQ(grab.At(w - ss - 4, mid), 0x000000);  // its right outline
  EXPECT_EQ(grab.At(2, mid), -1);        // beside it nothing is painted
  EXPECT_EQ(grab.At(w - 2, mid), -1);
  // The tail: its tip SS pixels above the window's lower edge, filled inside.
  EXPECT_EQ(grab.At(0, ss), 0x000000);
  EXPECT_EQ(grab.At(10, ss + 11), 0xFFFFC0);
  EXPECT_EQ(grab.At(2, ss + 10), -1);
  // The shadow: a dot stipple right of and below the body, every other pixel.
  for (const ui::TPoint p : {ui::TPoint{w - 9, ss + 15}, ui::TPoint{w / 2, 18}}) {
    const int a = grab.At(p.X, p.Y);
    const int b = grab.At(p.X + 1, p.Y);
    EXPECT_EQ(std::min(a, b), -1) << p.X << "," << p.Y;
    EXPECT_EQ(std::max(a, b), 0x000000) << p.X << "," << p.Y;
  }
}

TEST_F(BalloonHints, ASolidShadowTakesTheShadowColourAndSquareCornersKeepTheTail) {
  HintForm form("TBalloonHint");
  auto& balloon = static_cast<TBalloonHint&>(*form.Style);
  balloon.ShadowStyle = 0;
  balloon.ShadowColor = 0xFF0000;
  balloon.BalloonShape = 0;
  RestPointer(form.Button1->Widget(), kMiddle);
  const Grab grab;
  const int w = grab.Width();
  const int h = grab.Height();
  EXPECT_EQ(grab.At(w - 9, 25), 0xFF0000);
  EXPECT_EQ(grab.At(w - 8, 25), 0xFF0000);
  EXPECT_EQ(grab.At(w / 2, 18), 0xFF0000);
  EXPECT_NE(grab.At(6, h - 5), -1);  // a square corner is painted up to the edge
  EXPECT_EQ(grab.At(0, 10), 0x000000);
}

TEST_F(BalloonHints, SettingUpAStyleSwitchesTheApplicationOverAndDestroyingItLeavesTheClass) {
  {
    HintForm form("TBalloonHint");
    EXPECT_EQ(ActiveHint, form.Style);
    EXPECT_EQ(ActiveBalloonHint, form.Style);
    EXPECT_EQ(form.Style->Name(), "Style");
    EXPECT_EQ(ui::HintPosition(), 0);
    EXPECT_EQ(form.Style->Origin(), 1);  // as the application had it at set-up
    EXPECT_EQ(form.Style->HintColor, ui::clInfo);
    EXPECT_EQ(form.Style->HintPenColor, ui::clInfoText);
  }
  EXPECT_EQ(ActiveHint, nullptr);
  EXPECT_EQ(ActiveBalloonHint, nullptr);
  HintForm custom("TCustomHint");
  custom.Style->SetOrigin(0);
  EXPECT_EQ(ui::HintPosition(), 0);
  custom.Style->SetOrigin(1);
  EXPECT_EQ(ui::HintPosition(), 1);
}

TEST_F(BalloonHints, AHintShownWhileNoStyleExistsUsesTheDefaults) {
  { HintForm style("TBalloonHint"); }
  ASSERT_EQ(ActiveHint, nullptr);
  HintForm form("");
  const ui::TSize t = TextSize("Accept a file");
  RestPointer(form.Button1->Widget(), kMiddle);
  ASSERT_NE(dynamic_cast<TBalloonHintWindow*>(ui::HintWindow()), nullptr);
  EXPECT_EQ(ui::HintWindow()->BoundsRect(), (ui::TRect{400, 300, 400 + t.Width + 34, 300 + t.Height + 35}));
  const Grab grab;
  EXPECT_EQ(grab.At(0, 10), 0x000000);
  EXPECT_EQ(grab.At(8, (10 + 15 + grab.Height() - 4) / 2), ui::ColorToRGB(ui::clInfo));
}

TEST_F(BalloonHints, MarkupInAHintShowsAsItsCharacters) {
  const std::string name = "<b>LIST</b>.SFV";
  HintForm form("TBalloonHint", name);
  RestPointer(form.Button1->Widget(), kMiddle);
  EXPECT_EQ(ui::HintWindow()->Text(), name);
  const ui::TRect bounds = ui::HintWindow()->BoundsRect();
  EXPECT_EQ(bounds.Right - bounds.Left, TextSize(name).Width + 34);
}

class DialogHints : public ProgramTest {
 protected:
  FixtureDrives drives;
};

TEST_F(DialogHints, AHintOverTheFileOpenDialogShowsAsABalloonNeverAsAToolTip) {
  TMyFileOpenDialog dialog;
  dialog.OkButton->Widget()->setToolTip("from Qt");  // even a tool-tip that Qt holds stays hidden
  RestPointer(dialog.OkButton->Widget(), kMiddle);
  EXPECT_FALSE(QToolTip::isVisible());
  for (QWidget* window : QApplication::topLevelWidgets())
    EXPECT_FALSE(window->isVisible() && window->inherits("QTipLabel"));
  auto* balloon = dynamic_cast<TBalloonHintWindow*>(ui::HintWindow());
  ASSERT_NE(balloon, nullptr);
  EXPECT_TRUE(balloon->Showing());
  EXPECT_EQ(balloon->Text(), "Accept a file");
  EXPECT_EQ(Grab().At(0, 10), 0x000000);  // the tail's tip
}

TEST_F(DialogHints, AHintOverTheMainWindowShowsAsABalloon) {
  CreateForms();
  ASSERT_NE(Form1, nullptr);
  RestPointer(Form1->LoadButton->Widget(), kMiddle);
  auto* balloon = dynamic_cast<TBalloonHintWindow*>(ui::HintWindow());
  ASSERT_NE(balloon, nullptr);
  EXPECT_TRUE(balloon->Showing());
  EXPECT_EQ(balloon->Text(), "Search for the *.SFV File");
  EXPECT_FALSE(QToolTip::isVisible());
  const Grab grab;
  EXPECT_EQ(grab.At(0, 10), 0x000000);
  EXPECT_EQ(grab.At(8, (10 + 15 + grab.Height() - 4) / 2), ui::ColorToRGB(ui::clInfo));
}

}  // namespace
