// The windows on a real Wayland compositor: weston, which scripts/with_weston.sh
// starts for this binary. A compositor lets a program minimise a window but not
// restore it, and tells it no window's place on the screen; what counts is
// where the compositor shows the windows, as its scene graph says.

#include "compositor_view.h"

#include "checking/main_window.h"
#include "filebox/file_open_dialog.h"
#include "platform/ui/hint_window.h"
#include "support/fixture_drives.h"
#include "support/program_fixture.h"
#include "support/run_harness.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A run on another platform would check nothing of the compositor's.
void ExpectWayland() {
  ASSERT_TRUE(QGuiApplication::platformName().startsWith("wayland"))
      << "needs Qt's Wayland platform (scripts/with_weston.sh), not "
      << QGuiApplication::platformName().toStdString();
}

std::string TopLevel(const ui::TForm& form) {
  return "top-level window '" + form.Widget()->windowTitle().toStdString() + "'";
}

class MainWindowOnWayland : public ::testing::Test {
 protected:
  MainWindowOnWayland() {
    WriteDefaultSettings(drive);
    drive.WriteFile("DATA/a.txt", "abc");
    drive.WriteFile("DATA/list.sfv", "a.txt 352441C2\r\n");
    harness_.otherShowing = [this](ui::ModalShowing& showing) {
      if (showing.form != MyFileOpenDialog) return RunHarness::kPassOn;
      MyFileOpenDialog->FileName = drive.Os2("DATA\\list.sfv");
      return static_cast<int>(ui::cmOK);
    };
  }
  ~MainWindowOnWayland() override {
    if (form.WindowOpen()) form.Close();
  }

  RunHarness harness_;
  TempDrive& drive = harness_.drive;
  TForm1& form = *Form1;
};

TEST_F(MainWindowOnWayland, ACrc32RunEndsWithTheMainWindowBackOnTheScreen) {
  ExpectWayland();
  form.Show();
  ASSERT_EQ(AwaitOwnViews(TopLevel(form)).size(), 1u);
  form.LoadButton->Click();
  form.FileListBox1->SetAllSelected(true);
  bool goneDuringRun = false;
  harness_.duringRun = [&] { goneDuringRun = AwaitOwnViews(TopLevel(form), false).empty(); };

  form.NextButton->Click();

  EXPECT_EQ(harness_.runWindows, 1);
  EXPECT_TRUE(goneDuringRun);  // minimised while the checking window is up
  EXPECT_TRUE(form.Widget()->isVisible());
  EXPECT_FALSE(form.Widget()->windowState() & Qt::WindowMinimized);
  EXPECT_EQ(form.WindowState(), ui::TWindowState::Normal);
  EXPECT_EQ(AwaitOwnViews(TopLevel(form)).size(), 1u);
}

class HintsOnWayland : public ProgramTest {
 protected:
  FixtureDrives drives;
};

// The folder-up button lies just under the menu bar: a balloon above the
// pointer reaches above the window's top edge.
TEST_F(HintsOnWayland, AHintNearAWindowsTopSitsAtItsControl) {
  ExpectWayland();
  TMyFileOpenDialog dialog;
  dialog.Show();
  const std::vector<CompositorView> windows = AwaitOwnViews(TopLevel(dialog));
  ASSERT_EQ(windows.size(), 1u);
  QWidget* button = dialog.BitBtn1->Widget();
  const QPoint at(2, 2);
  QHelpEvent rest(QEvent::ToolTip, at, button->mapToGlobal(at));
  QApplication::sendEvent(button, &rest);
  ASSERT_NE(ui::HintWindow(), nullptr);
  ASSERT_TRUE(ui::HintWindow()->Showing());

  const std::vector<CompositorView> hints = AwaitOwnViews("xdg_popup");
  ASSERT_EQ(hints.size(), 1u);
  // The balloon's lower-left corner at the pointer, in the compositor's pixels;
  // the window's surface holds its frame around the client area.
  const QMargins frame = dialog.Widget()->windowHandle()->frameMargins();
  const QPoint pointer =
      windows[0].rect.topLeft() + QPoint(frame.left(), frame.top()) + button->mapTo(dialog.Widget(), at);
  EXPECT_EQ(hints[0].rect.bottomLeft(), pointer);
  dialog.Close();
}

}  // namespace
