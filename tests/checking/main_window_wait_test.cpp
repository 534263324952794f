// The main window while its work waits on the worker or on windows of its own:
// a cancelled CRC-32 run waiting for its worker's read, and a timer pass that
// the user ends by closing the program.

#include "support/run_harness.h"

#include "checking/main_window.h"
#include "filebox/file_open_dialog.h"
#include "platform/ui/application.h"
#include "settings/settings_notebook.h"

#include <QCoreApplication>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr const char* kGood = "abc";  // CRC-32 352441C2
constexpr const char* kBad = "abd";

class MainWindowWaitTest : public ::testing::Test {
 protected:
  MainWindowWaitTest() {
    WriteDefaultSettings(h.drive);
    h.otherShowing = [this](ui::ModalShowing& showing) { return Answer(showing); };
  }
  ~MainWindowWaitTest() override {
    if (Form1 != nullptr && Form1->WindowOpen()) Form1->Close();
  }

  // "Load" in verify mode, the file-open dialog accepting the list.
  void LoadList(const std::string& relative) {
    openAnswer_ = relative;
    Form1->LoadButton->Click();
  }

  int Answer(ui::ModalShowing& showing) {
    if (showing.kind == ui::ModalShowing::Kind::MessageBox) return RunHarness::kPassOn;
    shown.push_back(showing.caption);
    if (showing.form == MyFileOpenDialog) {
      MyFileOpenDialog->FileName = h.drive.Os2(openAnswer_);
      return ui::cmOK;
    }
    if (showing.form == NotebookDlg1) {  // timer mode started
      if (!NotebookDlg1->CheckBoxTimerControl->Checked()) NotebookDlg1->CheckBoxTimerControl->Click();
      NotebookDlg1->TimerButton->Click();
      NotebookDlg1->OkButton->Click();
      return ui::cmNull;
    }
    return RunHarness::kPassOn;
  }

  RunHarness h;
  std::vector<std::string> shown;  // windows other than the run windows

 private:
  std::string openAnswer_;
};

// After Cancel the checking window goes at once while the worker finishes the
// read it is in. Until the run is over the main window takes no input: nothing
// starts, and nothing is loaded only to be dropped by the run's follow-up.
TEST_F(MainWindowWaitTest, ACancelledRunTakesNoInputWhileItWaitsForItsWorker) {
  struct Case {
    const char* what;
    std::function<void()> act;
  };
  const Case cases[] = {
      {"Load", [this] { LoadList("DATA\\other.sfv"); }},
      {"Next", [] { Form1->NextButton->Click(); }},
      {"an MD5 run",
       [this] {
         LoadList("DATA\\list.md5");
         Form1->NextButton->Click();
       }},
      {"timer mode from the settings", [] { Form1->MenuPreferences->Click(); }},
  };
  h.drive.WriteFile("DATA/a.txt", kGood);
  h.drive.WriteFile("DATA/b.txt", kGood);
  h.drive.WriteFile("DATA/c.txt", kGood);
  h.drive.WriteFile("DATA/list.sfv", "a.txt 352441C2\r\nb.txt 352441C2\r\n");
  h.drive.WriteFile("DATA/other.sfv", "c.txt 352441C2\r\n");
  h.drive.WriteFile("DATA/list.md5", "900150983cd24fb0d6963f7d28e17f72 *a.txt\r\n");
  Form1->Show();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LoadList("DATA\\list.sfv");
    const std::string loaded = Form1->Edit1->Text();
    HeldReads held(h.drive.Os2("DATA\\b.txt"));
    struct Seen {
      bool waiting = false;
      std::vector<std::string> shown;
      int runs = -1;
      std::string list;
    } seen;
    h.duringRun = [&] {
      PumpUntil([&] { return held.Reached(); });
      Form4->BitBtn1->Click();  // Cancel: the window goes, the worker is still inside b.txt
      QTimer::singleShot(0, QCoreApplication::instance(), [&] {
        seen.waiting = !Form4->WindowOpen() && CRCThread != nullptr;
        shown.clear();
        const int runs = h.runWindows;
        c.act();
        seen.shown = shown;
        seen.runs = h.runWindows - runs;
        seen.list = Form1->Edit1->Text();
        held.Release();
      });
    };
    const int runs = h.runWindows;
    Form1->NextButton->Click();
    h.duringRun = nullptr;

    ASSERT_TRUE(seen.waiting);
    EXPECT_EQ(h.runWindows - runs, 1);
    EXPECT_TRUE(seen.shown.empty()) << seen.shown.front();
    EXPECT_EQ(seen.runs, 0);
    EXPECT_EQ(seen.list, loaded);
    EXPECT_EQ(Form1->TimerMode().CurrentState(), TTimerMode::State::Off);
    EXPECT_EQ(Form1->Edit1->Text(), "");  // the run's follow-up left the start state
    EXPECT_TRUE(Form1->LoadButton->Enabled());
    EXPECT_FALSE(Form1->InputHeld());
  }
}

// The main window closed while the checking window of a pass's second list is
// up: that run ends as ever, no later list runs, no bad file is renamed any
// more, and the program ends with its settings saved.
TEST_F(MainWindowWaitTest, ClosingTheProgramDuringATimerPassEndsItAfterTheListUnderWay) {
  for (const std::string folder : {"A", "B", "C"}) {
    h.drive.WriteFile("TREE/" + folder + "/a.txt", kGood);
    h.drive.WriteFile("TREE/" + folder + "/b.txt", kBad);
    h.drive.WriteFile("TREE/" + folder + "/list.sfv", "a.txt 352441C2\r\nb.txt 352441C2\r\n");
  }
  std::vector<std::string> runLists;
  h.duringRun = [&] {
    runLists.push_back(CurrentFolder);
    if (runLists.size() == 2) Form1->Widget()->close();  // as the frame's close button does
  };
  // Once the program's message loop runs: timer mode, and its timer's event.
  QTimer::singleShot(0, QCoreApplication::instance(), [&] {
    OptionRecord.TimerPath = h.drive.Os2("TREE");
    OptionRecord.TimerMinutes = 17;
    OptionRecord.TimerEnabled = true;  // the checking window closes by itself
    OptionRecord.AutoFunctions = true;
    OptionRecord.AutoDeleteConfirm = false;
    OptionRecord.AutoRename = true;
    Form1->StartTimerMode();
    Form1->Timer1->OnTimer(Form1->Timer1);
  });

  h.program.Root().Run();  // returns once the program has ended

  EXPECT_EQ(runLists, (std::vector<std::string>{h.drive.Os2("TREE\\A\\list.sfv"), h.drive.Os2("TREE\\B\\list.sfv")}));
  EXPECT_TRUE(h.drive.Exists("TREE/A/b.txt.BAD"));
  EXPECT_TRUE(h.drive.Exists("TREE/B/b.txt"));
  EXPECT_TRUE(h.drive.Exists("TREE/C/b.txt"));
  const std::string saved = h.drive.ReadFile("PROG/OptionFile.OPT");
  TOptionBytes bytes{};
  ASSERT_EQ(saved.size(), bytes.size());
  std::copy(saved.begin(), saved.end(), bytes.begin());
  EXPECT_EQ(DecodeOptionRecord(bytes).TimerMinutes, 17);
}

}  // namespace
