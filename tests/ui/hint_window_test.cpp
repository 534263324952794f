/*
 * Sends synthetic tooltip events to the controls of a small form and checks the one hint window
 * they share: its text, its place, its size and when it hides. The fixture first frees any window
 * left over and resets the window class and position, so each test starts alike. A test then rests
 * the pointer on a control and reads the result through ui::HintWindow().
 */
#include "platform/ui/hint_window.h"

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/form_description.h"
#include "support/user_input.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QImage>
#include <QScreen>
#include <QToolTip>
#include <QWidget>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class HintsForm : public ui::TForm {
 public:
  HintsForm() : TForm("HintsForm") {
    Field("Box", Box);
    Field("Inside", Inside);
    Field("Quiet", Quiet);
    LoadFromText(R"(object HintsForm: TForm
  ClientWidth = 300
  ClientHeight = 200
  object Box: TGroupBox
    Left = 10
    Bottom = 10
    Width = 200
    Height = 150
    Hint = 'The box'
    object Inside: TLabel
      Left = 10
      Bottom = 10
      Width = 80
      Height = 20
    end
    object Quiet: TButton
      Left = 100
      Bottom = 10
      Width = 80
      Height = 20
      Hint = 'Not shown'
      ShowHint = False
    end
  end
end
)",
                 "HintsForm.frm");
  }
  ui::TGroupBox* Box = nullptr;
  ui::TLabel* Inside = nullptr;
  ui::TButton* Quiet = nullptr;
};

// sendEvent delivers before it returns, so callers can check the hint window at once. The second
// point is the pointer's place on the screen, and the test of the window's bounds counts on its
// 300s.
void RestPointer(QWidget* widget) {
  QHelpEvent event(QEvent::ToolTip, QPoint(2, 2), QPoint(300, 300));
  QApplication::sendEvent(widget, &event);
}

// The class library's own hint window, as the application starts.
class Hints : public testing::Test {
 protected:
  Hints() {
    ui::FreeHintWindow();
    ui::SetHintWindowClass(nullptr);
    ui::SetHintPosition(1);
  }
  ~Hints() override { ui::FreeHintWindow(); }
};

TEST_F(Hints, ShowInTheHintWindowAndNeverAsQtToolTips) {
  HintsForm form;
  // Qt would show this text if the event reached QWidget's own handling, which gives the QToolTip
  // check below something to catch.
  form.Box->Widget()->setToolTip("Qt's own");
  RestPointer(form.Box->Widget());
  ASSERT_NE(ui::HintWindow(), nullptr);
  EXPECT_TRUE(ui::HintWindow()->Showing());
  EXPECT_EQ(ui::HintWindow()->Text(), "The box");
  EXPECT_FALSE(QToolTip::isVisible());
  // A control without a hint, or one that hides its own, shows its parent's.
  for (ui::TControl* control : {static_cast<ui::TControl*>(form.Inside), static_cast<ui::TControl*>(form.Quiet)}) {
    // Without this, the text left from the previous showing would satisfy the check even if this
    // control showed nothing.
    ui::FreeHintWindow();
    RestPointer(control->Widget());
    ASSERT_NE(ui::HintWindow(), nullptr);
    EXPECT_EQ(ui::HintWindow()->Text(), "The box");
  }
}

TEST_F(Hints, GoAwayWhenTheUserActsOrThePointerLeaves) {
  HintsForm form;
  RestPointer(form.Box->Widget());
  ASSERT_TRUE(ui::HintWindow()->Showing());
  PressKey(form.Box->Widget(), Qt::Key_A);
  EXPECT_FALSE(ui::HintWindow()->Showing());

  RestPointer(form.Box->Widget());
  ASSERT_TRUE(ui::HintWindow()->Showing());
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(form.Box->Widget(), &leave);
  EXPECT_FALSE(ui::HintWindow()->Showing());

  // Nothing around the box has a hint to fall back on, so the window stays hidden, though it still
  // exists.
  form.Box->SetHint("");
  RestPointer(form.Box->Widget());
  EXPECT_FALSE(ui::HintWindow()->Showing());
}

TEST_F(Hints, TheApplicationsOwnWindowShowsBelowThePointer) {
  HintsForm form;
  RestPointer(form.Box->Widget());
  const ui::THintWindow& window = *ui::HintWindow();
  const ui::TRect bounds = window.BoundsRect();
  // TRect counts upwards from the screen's bottom while Qt counts downwards. On a screen 1080
  // pixels high, bottom() is 1079, the pointer is at 779 and the window's top at 764.
  const int pointerY = QGuiApplication::primaryScreen()->geometry().bottom() - 300;
  EXPECT_EQ(bounds.Left, 300);
  EXPECT_EQ(bounds.Top, pointerY - 15);
  EXPECT_GT(bounds.Right - bounds.Left, 0);
}

// A file that could not be read: its name, and its message on a line of its own.
TEST_F(Hints, ALineBreakInAHintStartsALineOfItsOwn) {
  HintsForm form;
  form.Box->SetHint("b.bin\rAccess is denied.");
  RestPointer(form.Box->Widget());
  ui::THintWindow& window = *ui::HintWindow();
  const ui::TRect bounds = window.BoundsRect();
  EXPECT_EQ(bounds.Right - bounds.Left, window.Canvas().TextExtent("Access is denied.").Width + 8);
  EXPECT_EQ(bounds.Top - bounds.Bottom, 2 * window.Canvas().FontHeight() + 4);
  // Rows holding text inside the outline, in bands apart from each other.
  const QImage image = window.Widget()->grab().toImage();
  // The pixel just inside the outline gives the background, and a pixel that differs from it
  // counts as ink. A band is counted where ink follows a blank row, so blank, ink, ink, blank, ink
  // makes two.
  const QRgb body = image.pixel(1, 1);
  int lines = 0;
  bool inLine = false;
  for (int y = 1; y < image.height() - 1; ++y) {
    bool ink = false;
    for (int x = 1; x < image.width() - 1 && !ink; ++x) ink = image.pixel(x, y) != body;
    if (ink && !inLine) ++lines;
    inLine = ink;
  }
  EXPECT_EQ(lines, 2);
  EXPECT_EQ(ui::HintLines("a\r\nb\rc\nd"), (std::vector<std::string>{"a", "b", "c", "d"}));
  EXPECT_EQ(ui::HintLines("The box"), (std::vector<std::string>{"The box"}));
}

}  // namespace
