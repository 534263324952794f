/*
 * Drives the bug report window through ReportBug(code, value) and checks what it showed while it
 * was up. The fixture makes the program's forms, sets the folder that the report names, and offers
 * a driver that plays the user: it records the window, runs an optional action and answers cancel,
 * so that ReportBug can return. A driver has to be in place before ReportBug is called, and the
 * records are read once the call is over. The last test calls from a second thread and expects the
 * window on the GUI thread.
 */
#include "checking/bug_report.h"

#include "checking/data_store_window.h"
#include "base/run_state.h"
#include "platform/ui/application.h"
#include "support/beep_counter.h"
#include "support/fixed_clock.h"
#include "support/program_fixture.h"

#include <QEventLoop>
#include <QMetaObject>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

const std::string kCode1 =
    "Bug in \"UNIT4T\" Die Anzahl der Einträge von \"InfoDataForm.lbSelectedFiles\" ist kleiner als \"0\" Die "
    "Schleife kann nicht fortgesetzt werden";

// What the report window showed when it came up.
struct Seen {
  std::string caption;
  std::vector<std::string> lines;
  std::string label2;
  // Copied at the showing, because the counter goes on counting with later reports.
  int alarmsBefore = 0;
  bool onGuiThread = false;
};

// The program's forms as start-up makes them; the report is BugReportForm.
class BugReportTest : public ProgramTest {
 protected:
  // MadeReport runs while sound and seen are still unconstructed, form being declared first, so it
  // must not touch them.
  BugReportTest() : form(MadeReport()) { CurrentFolder = "C:\\DATA\\LISTS"; }

  TBugReportForm& MadeReport() {
    CreateForms();
    return *BugReportForm;
  }

  // Answers every showing of the report by acting on it, then by its close
  // command; keeps what it saw.
  ui::ScopedModalDriver Driver(std::function<void(TBugReportForm&)> act = {}) {
    // Holds this and its own copy of act, so the driver must not outlive the fixture.
    return ui::ScopedModalDriver([this, act](ui::ModalShowing& showing) {
      EXPECT_EQ(showing.form, &form);
      // Recorded before act runs, so a click made there cannot alter what the test compares.
      seen.push_back({showing.caption, form.Memo1->Lines(), form.Label2->Caption(), sound.alarms,
                      ui::IsGuiThread()});
      if (act) act(form);
      return static_cast<int>(ui::cmCancel);
    });
  }

  TBugReportForm& form;
  BeepCounter sound;
  std::vector<Seen> seen;
};

TEST_F(BugReportTest, CodeOneNamesTheFolderAfterALineBreak) {
  const auto driver = Driver();
  ReportBug(1, 0);

  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].caption, "BUG Window");
  EXPECT_EQ(seen[0].lines, (std::vector<std::string>{kCode1, "Fehler bei Verzeichniss : \rC:\\DATA\\LISTS"}));
  EXPECT_EQ(seen[0].label2, "0");
  const auto* memo = static_cast<QPlainTextEdit*>(form.Memo1->Widget());
  // The \r sits inside one memo item: Lines() gives two items back, while the widget shows three
  // lines.
  EXPECT_EQ(memo->toPlainText(),
            QString::fromStdString(kCode1) + QStringLiteral("\nFehler bei Verzeichniss : \nC:\\DATA\\LISTS"));
}

struct CodeCase {
  int code;
  std::int32_t value;
  // Empty for a code that has no text.
  std::vector<std::string> lines;  // what the memo holds afterwards
  const char* label2;
};

class BugReportCodeTest : public BugReportTest, public ::testing::WithParamInterface<CodeCase> {};

TEST_P(BugReportCodeTest, AddsTheCodesTextAndShowsTheValue) {
  const CodeCase& c = GetParam();
  const auto driver = Driver();
  ReportBug(static_cast<std::uint8_t>(c.code), c.value);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].lines, c.lines);
  EXPECT_EQ(seen[0].label2, c.label2);
}

// Codes 0 and 12 add no line, yet the window still comes up and shows the value. The lowest value
// is written as -2147483647 - 1 because 2147483648 does not fit an int, and ?\? keeps the two
// question marks and the bracket from being read as a trigraph.
INSTANTIATE_TEST_SUITE_P(
    BugReport, BugReportCodeTest,
    ::testing::Values(
        CodeCase{8, -1,
                 {"TRAP in \"UNIT1\" Listbox \"lbSelectedFiles enthält keine Einträge in der Liste. "
                  "(Items.Count lieferte -1)"},
                 "-1"},
        CodeCase{4, 17,
                 {"TRAP in \"UNIT4T\" Zähler \"CurrentSelectedEntryNumber\" ist größer als max. Einträge in "
                  "ListBox \"lbSelectedEntrys\" "},
                 "17"},
        CodeCase{11, 0,
                 {"BUG in \"UNIT 1\" \"Procedure TForm1.SelectFileBoxItems "
                  "InfoDataForm.lbPrestoredFilename.items.count=0 ! (Keine Einträge in SFV Gefunden ?\?)"},
                 "0"},
        CodeCase{0, 5, {}, "5"}, CodeCase{12, -2147483647 - 1, {}, "-2147483648"}));

TEST_F(BugReportTest, ReportsPileUpOldestFirst) {
  const auto driver = Driver();
  ReportBug(5, 0);
  ReportBug(9, 3);
  ASSERT_EQ(seen.size(), 2u);
  ASSERT_EQ(seen[1].lines.size(), 2u);
  EXPECT_EQ(seen[1].lines[0], seen[0].lines.at(0));
  // rfind with position 0 can match at the start only, so this asks whether the line begins with
  // the text.
  EXPECT_EQ(seen[1].lines[1].rfind("TRAP in \"UNIT4T\" \"Procedure ListView.onItemSelect\"", 0), 0u);
  EXPECT_EQ(seen[1].label2, "3");
}

TEST_F(BugReportTest, EverySetUpSoundsTheErrorAlarm) {
  const auto driver = Driver();
  ReportBug(2, 0);
  ReportBug(3, 0);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].alarmsBefore, 1);  // sounded before the window was up
  EXPECT_EQ(sound.alarmKinds, (std::vector<ui::Alarm>{ui::Alarm::Error, ui::Alarm::Error}));
  EXPECT_EQ(sound.beeps, 0);
}

TEST_F(BugReportTest, OkEndsTheProgramAtOnceWithExitCodeZero) {
  RecordingHalt halt;
  bool returned = false;
  // The handler is called directly; HaltCalled then unwinds through the driver and out of
  // ReportBug, which leaves returned false.
  const auto driver = Driver([](TBugReportForm& f) { f.Button1->OnClick(f.Button1); });
  EXPECT_THROW(
      {
        ReportBug(6, 0);
        returned = true;
      },
      HaltCalled);
  EXPECT_FALSE(returned);
  EXPECT_EQ(halt.calls, 1);
  EXPECT_EQ(halt.lastExitCode, 0);
  EXPECT_EQ(form.Button1->Caption(), "~OK");
}

TEST_F(BugReportTest, InfoDataFormButtonShowsTheStoreWindowOverTheReport) {
  std::vector<void*> shown;
  // Entered twice, the second time from inside the first: Button2's click shows the store window
  // before the report is answered. The push comes ahead of the click, so the report stands first
  // in shown.
  ui::ScopedModalDriver driver([&](ui::ModalShowing& showing) {
    shown.push_back(showing.form);
    if (showing.form == &form) {
      form.Button2->Click();
      EXPECT_TRUE(form.WindowOpen());  // the report stays open behind it
    }
    return static_cast<int>(ui::cmCancel);
  });
  ReportBug(10, 2);
  EXPECT_EQ(shown, (std::vector<void*>{&form, InfoDataForm}));
  EXPECT_EQ(form.Button2->Caption(), "~InfoDataForm");
}

TEST_F(BugReportTest, AWorkerWaitsForTheReportShownOnTheGuiThread) {
  const auto driver = Driver();
  QEventLoop loop;
  bool workerReturned = false;
  std::thread worker([&] {
    ReportBug(7, 42);
    workerReturned = true;
    // Queued, so that quit runs on the loop's own thread and is not lost if the worker finishes
    // before exec has started.
    QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
  });
  loop.exec();
  // The join also makes the plain bool readable here without a race.
  worker.join();
  EXPECT_TRUE(workerReturned);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_TRUE(seen[0].onGuiThread);
  EXPECT_EQ(seen[0].label2, "42");
}

}  // namespace
