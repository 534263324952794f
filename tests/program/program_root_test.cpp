#include "program/program_root.h"

#include "checking/bug_report.h"
#include "checking/data_store_window.h"
#include "base/run_state.h"
#include "checking/comment_editor.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "support/beep_counter.h"
#include "support/box_recorder.h"
#include "support/fixed_clock.h"
#include "support/program_fixture.h"

#include <QCoreApplication>
#include <QEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

// Every form the program creates at start-up, in the order of their creation
// after the main window.
const std::vector<std::string> kStartUpOrder = {
    "TErrorForm1", "TInfoDataForm", "TMD5Form",      "TForm5",      "TForm4",           "TMyFileOpenDialog",
    "TForm8",      "TForm11",       "TForm9",        "TForm6",      "TForm7",           "TFilterDialog",
    "TAboutBox1",  "TBugReportForm", "TUebersichtsForm", "TTimerForm", "TForm1"};

using ProgramRootTest = ProgramTest;

TEST_F(ProgramRootTest, FormsAreMadeMainWindowFirstThenInTheStartUpOrder) {
  std::vector<std::string> order = TProgramRoot::AutoCreatedForms();
  ASSERT_FALSE(order.empty());
  const bool hasMainWindow = std::find(order.begin(), order.end(), "TForm1") != order.end();
  if (hasMainWindow) {
    EXPECT_EQ(order.front(), "TForm1");
    order.erase(order.begin());
  }
  // Each one once, and in the order of the full list.
  auto next = kStartUpOrder.begin();
  for (const std::string& className : order) {
    next = std::find(next, kStartUpOrder.end(), className);
    ASSERT_NE(next, kStartUpOrder.end()) << className << " is unknown, twice or out of order";
    ++next;
  }
}

TEST_F(ProgramRootTest, EveryListedFormGoesIntoItsVariableAndLeavesItEmptyAfterwards) {
  CreateForms();
  for (ui::TForm* form : std::vector<ui::TForm*>{InfoDataForm, Form9, BugReportForm}) {
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(form->WindowOpen());
  }
  EXPECT_EQ(InfoDataForm->Caption(), "Information ");
  EXPECT_EQ(Form9->Caption(), "SFV Comment");

  Root().DestroyForms();
  EXPECT_EQ(InfoDataForm, nullptr);
  EXPECT_EQ(Form9, nullptr);
  EXPECT_EQ(BugReportForm, nullptr);
}

TEST_F(ProgramRootTest, MakingTheFormsTwiceKeepsTheFirstOnes) {
  CreateForms();
  ui::TForm* const first = InfoDataForm;
  CreateForms();
  EXPECT_EQ(InfoDataForm, first);
}

TEST_F(ProgramRootTest, StartValuesOfTheUnitsAreSetBeforeAnyForm) {
  EXPECT_EQ(VerifyMode, 1);
  EXPECT_EQ(CheckFileSize, 1);
  EXPECT_EQ(CreateMode, 0);
  EXPECT_FALSE(ProgramDir.empty());
  EXPECT_EQ(InfoDataForm, nullptr);
  EXPECT_EQ(Root().Application().HelpFile(), "TARVELO.hlp");
}

// An exception that escapes a handler (here the out-of-range index of a list
// emptied under a loop) is reported in a box and ends the program, exit code 0.
TEST_F(ProgramRootTest, AnExceptionNoHandlerCaughtIsReportedAndEndsTheProgram) {
  class Throwing : public QObject {
   public:
    bool event(QEvent*) override { throw std::out_of_range("vector::_M_range_check"); }
  } receiver;
  BoxRecorder boxes;
  RecordingHalt halt;
  QEvent event(QEvent::User);
  EXPECT_THROW(QCoreApplication::sendEvent(&receiver, &event), HaltCalled);
  EXPECT_EQ(halt.calls, 1);
  EXPECT_EQ(halt.lastExitCode, 0);
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text, "An internal error ended the program :\rvector::_M_range_check");
}

// A main window of the test's own, loaded from a description.
class MainWindow : public ui::TForm {
 public:
  MainWindow() : TForm("TestMain") { LoadFromText("object TestMain: TForm\n  Caption = 'Main'\nend\n", "TestMain.frm"); }
};

TEST_F(ProgramRootTest, TheMessageLoopRunsUntilTheMainWindowCloses) {
  BeepCounter beeps;
  BoxRecorder boxes;
  MainWindow main;
  Root().Application().SetHelpFile("MISSING.hlp");
  bool closedFromTheLoop = false;
  // The worker's call can only run once the loop handles messages.
  std::thread worker([&] {
    ui::RunOnGuiThread([&] {
      closedFromTheLoop = main.WindowOpen();
      main.Close();
    });
  });
  Root().Application().Run(main);
  worker.join();
  EXPECT_TRUE(closedFromTheLoop);
  EXPECT_FALSE(main.WindowOpen());
  EXPECT_EQ(ui::Application()->MainForm(), nullptr);
  // A help file the program does not carry: the box, and the program runs on.
  EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Application failed to initialize help."});
}

TEST_F(ProgramRootTest, AMainWindowClosedByItsFirstShowingEndsTheLoopAtOnce) {
  BeepCounter beeps;
  BoxRecorder boxes;
  MainWindow main;
  main.OnShow = [&](ui::TObject*) { main.Close(); };
  Root().Application().Run(main);
  EXPECT_FALSE(main.WindowOpen());
}

TEST_F(ProgramRootTest, ClosingAnotherWindowLeavesTheLoopRunning) {
  BeepCounter beeps;
  BoxRecorder boxes;
  MainWindow main;
  MainWindow other;
  other.Show();
  std::vector<bool> mainOpenAfterOtherClosed;
  std::thread worker([&] {
    ui::RunOnGuiThread([&] { other.Close(); });
    ui::RunOnGuiThread([&] {
      mainOpenAfterOtherClosed.push_back(main.WindowOpen());
      main.Close();
    });
  });
  Root().Application().Run(main);
  worker.join();
  EXPECT_EQ(mainOpenAfterOtherClosed, std::vector<bool>{true});
}

}  // namespace
