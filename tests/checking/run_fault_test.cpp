// An exception in a run, whichever thread raised it, is reported as the
// program reports every internal error, and from that moment on the run does
// nothing more: no further row, no list written, no marker folder made or
// taken away, no bad file renamed or deleted.

#include "support/run_harness.h"
#include "run_rows.h"

#include "checking/main_window.h"
#include "filebox/file_open_dialog.h"
#include "platform/ui/application.h"
#include "support/faulty_file_system.h"
#include "support/fixed_clock.h"
#include "support/user_input.h"

#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>

namespace {

constexpr const char* kGood = "abc";  // CRC-32 352441C2
constexpr const char* kBad = "abd";
constexpr const char* kReport = "An internal error ended the program :\r";

// Throws on the GUI thread at the nth hand-over of one kind.
class FaultyHandOver final : public ui::HandOverHook {
 public:
  FaultyHandOver(ui::HandOver kind, int nth) : kind_(kind), left_(nth) { ui::SetHandOverHook(this); }
  ~FaultyHandOver() override { ui::SetHandOverHook(nullptr); }
  FaultyHandOver(const FaultyHandOver&) = delete;
  FaultyHandOver& operator=(const FaultyHandOver&) = delete;

  void Before(ui::HandOver handOver) override {
    if (handOver == ui::HandOver::Update) ++updates;
    if (handOver != kind_ || left_ == 0 || --left_ != 0) return;
    thrown = true;
    throw std::runtime_error("fault in a hand-over");
  }
  std::atomic<int> updates{0};
  std::atomic<bool> thrown{false};

 private:
  ui::HandOver kind_;
  int left_;
};

// Every entry below the folder and its bytes.
std::map<std::string, std::string> Contents(const TempDrive& drive, const std::string& folder) {
  std::map<std::string, std::string> entries;
  const std::filesystem::path top = drive.Linux(folder);
  for (const auto& entry : std::filesystem::recursive_directory_iterator(top)) {
    const std::string name = std::filesystem::relative(entry.path(), top).generic_string();
    entries[name] = entry.is_directory() ? "<folder>" : drive.ReadFile(folder + "/" + name);
  }
  return entries;
}

// How a run is started: a list to verify, or a new list to create.
struct Start {
  const char* list;  // the list loaded, or nullptr to create new.sfv
  std::string lines;
};

const Start kSfv{"list.sfv", "a.txt 352441C2\r\nb.txt 352441C2\r\nc.txt 352441C2\r\nd.txt 352441C2\r\n"};
const Start kMd5{"list.md5",
                 "900150983cd24fb0d6963f7d28e17f72 *a.txt\r\n900150983cd24fb0d6963f7d28e17f72 *b.txt\r\n"
                 "900150983cd24fb0d6963f7d28e17f72 *c.txt\r\n900150983cd24fb0d6963f7d28e17f72 *d.txt\r\n"};
const Start kCreate{nullptr, {}};

// The bad-file automatics and the marker folder are on; the user starts the
// run with a click, which comes as an event as a person's does.
TEST(RunFault, AnExceptionInARunIsReportedAndTheRunDoesNothingMore) {
  using namespace std::chrono_literals;
  enum class Fault {
    RunEnd,    // the call that ends a CRC-32 run, handed over to the GUI thread
    TimedRow,  // a paced update that its timer runs, while the worker waits in the last file
    ReadC      // reading c.txt, on the thread that reads it
  };
  struct Case {
    const char* what;
    const Start& start;
    const char* bBytes;
    Fault fault;
    const char* unread;  // a file the run comes to only after the fault: it gets no row
  };
  const Case cases[] = {
      {"verify, the run's end", kSfv, kBad, Fault::RunEnd, nullptr},
      {"verify, a paced update", kSfv, kGood, Fault::TimedRow, "d.txt"},
      {"create, a paced update", kCreate, kGood, Fault::TimedRow, "d.txt"},
      {"verify, the worker's own", kSfv, kBad, Fault::ReadC, "c.txt"},
      {"MD5 verify on the GUI thread", kMd5, kBad, Fault::ReadC, "c.txt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RunHarness h;
    TempDrive& drive = h.drive;
    const ui::NoPause noPause;
    WriteDefaultSettings(drive);
    for (const char* name : {"a.txt", "c.txt", "d.txt"}) drive.WriteFile(std::string("DATA/") + name, kGood);
    drive.WriteFile("DATA/b.txt", c.bBytes);
    if (c.start.list != nullptr) drive.WriteFile(std::string("DATA/") + c.start.list, c.start.lines);
    const std::map<std::string, std::string> before = Contents(drive, "DATA");

    FaultyHandOver handOver(c.fault == Fault::TimedRow ? ui::HandOver::TimedUpdate : ui::HandOver::Call,
                            c.fault == Fault::RunEnd     ? 2  // after the call that starts it
                            : c.fault == Fault::TimedRow ? 1
                                                         : 0);
    FaultyFileSystem files;
    if (c.fault == Fault::TimedRow) {
      // A paced update goes through its timer when it comes soon after one
      // that ran: the worker waits in the first file until the window showed
      // its first update, so that the next ones are timed, and in the last
      // file until the fault came. The bound is there only so that a run that
      // never met a timed update fails instead of hanging.
      const auto waitFor = [](const std::function<bool()>& done) {
        for (int waited = 0; waited < 10000 && !done(); ++waited) std::this_thread::sleep_for(1ms);
      };
      files.BeforeRead(drive.Os2("DATA\\a.txt"), [&] { waitFor([&] { return handOver.updates > 0; }); });
      files.BeforeRead(drive.Os2("DATA\\d.txt"), [&] { waitFor([&] { return handOver.thrown.load(); }); });
    }
    if (c.fault == Fault::ReadC) {
      files.BeforeRead(drive.Os2("DATA\\c.txt"), [] { throw std::runtime_error("fault in a read"); });
    }
    h.otherShowing = [&](ui::ModalShowing& showing) {
      if (showing.form == MyFileOpenDialog) {
        MyFileOpenDialog->FileName = drive.Os2(std::string("DATA\\") + c.start.list);
        return static_cast<int>(ui::cmOK);
      }
      if (showing.kind == ui::ModalShowing::Kind::SaveDialog) {
        showing.fileName = drive.Os2("DATA\\new.sfv");
        showing.filterIndex = 1;
        return static_cast<int>(ui::cmOK);
      }
      // While the report waits for its OK, the program handles its messages.
      if (showing.text.starts_with(kReport) && h.boxes.size() == 1)
        PumpUntil([] { return CRCThread == nullptr || CRCThread->Finished(); });
      return RunHarness::kPassOn;
    };
    RecordingHalt halt;

    TForm1& form = *Form1;
    form.Show();
    OptionRecord.AutoFunctions = true;
    OptionRecord.AutoDeleteConfirm = false;
    OptionRecord.AutoRename = true;
    OptionRecord.CreateDirMessage = true;
    OptionRecord.DirMessage = "ALL_OK";
    if (c.start.list == nullptr) form.RadioCreate->Click();
    form.LoadButton->Click();
    if (c.start.list == nullptr) form.FileListBox1->SetAllSelected(true);
    ASSERT_EQ(form.FileListBox1->SelectedIndices().size(), 4u);

    EXPECT_THROW(ClickControl(*form.NextButton), HaltCalled);

    EXPECT_EQ(halt.calls, 1);
    ASSERT_EQ(h.boxes.size(), 1u);
    EXPECT_EQ(h.boxes[0].text,
              kReport + std::string(c.fault == Fault::ReadC ? "fault in a read" : "fault in a hand-over"));
    EXPECT_EQ(Contents(drive, "DATA"), before);  // no list, no marker, nothing renamed
    EXPECT_EQ(files.Calls(FaultyFileSystem::Op::Rename) + files.Calls(FaultyFileSystem::Op::Erase) +
                  files.Calls(FaultyFileSystem::Op::MakeDir) + files.Calls(FaultyFileSystem::Op::RemoveDir),
              0);
    const bool md5 = &c.start == &kMd5;
    // The run never came to its end, where its Cancel button becomes OK.
    EXPECT_EQ((md5 ? h.md5Form.BitBtn1 : h.form4.BitBtn1)->Kind(), ui::TBitBtnKind::Cancel);
    if (c.unread != nullptr) {
      const std::vector<std::string> rows = RowCaptions(*(md5 ? h.md5Form.ListView1 : h.form4.ListView1));
      EXPECT_EQ(std::count(rows.begin(), rows.end(), c.unread), 0);
    }
    EXPECT_EQ(CRCThread, nullptr);
    if (form.WindowOpen()) form.Close();
  }
}


// Timer mode waits with the bad-file automatics and the marker folder on, and
// an internal error is being reported: timer ticks that come while the report
// waits start no pass, so nothing is renamed and no marker made before the
// program ends.
TEST(RunFault, TimerTicksWhileAnInternalErrorIsReportedStartNoPass) {
  using namespace std::chrono_literals;
  struct Case {
    const char* what;
    bool inPass;  // the fault: an MD5 read in a pass that keeps its timer running, else a handler's own
    const char* fault;
  };
  const Case cases[] = {
      {"a handler fails while timer mode waits", false, "fault in a handler"},
      {"an MD5 read fails in a pass", true, "fault in a read"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RunHarness h;
    TempDrive& drive = h.drive;
    const ui::NoPause noPause;
    // The MD5 list comes first in a pass, so a fault there comes before any file is touched.
    drive.WriteFile("TREE/A/a.txt", kGood);
    drive.WriteFile("TREE/A/list.md5", "900150983cd24fb0d6963f7d28e17f72 *a.txt\r\n");
    drive.WriteFile("TREE/BAD/a.txt", kBad);
    drive.WriteFile("TREE/BAD/list.sfv", "a.txt 352441C2\r\n");
    drive.WriteFile("TREE/GOOD/a.txt", kGood);
    drive.WriteFile("TREE/GOOD/list.sfv", "a.txt 352441C2\r\n");
    const std::map<std::string, std::string> before = Contents(drive, "TREE");
    WriteDefaultSettings(drive);
    TForm1& form = *Form1;
    form.Show();  // reads the settings
    OptionRecord.TimerPath = drive.Os2("TREE");
    OptionRecord.TimerEnabled = true;
    OptionRecord.DisableStopTimer = c.inPass;
    OptionRecord.ShowStatistic = false;
    OptionRecord.AutoFunctions = true;
    OptionRecord.AutoDeleteConfirm = false;
    OptionRecord.AutoRename = true;
    OptionRecord.CreateDirMessage = true;
    OptionRecord.DirMessage = "ALL_OK";

    FaultyFileSystem files;
    bool readFailed = false;
    if (c.inPass) {
      // Once: a later pass would read the file well.
      files.BeforeRead(drive.Os2("TREE\\A\\a.txt"), [&] {
        if (!std::exchange(readFailed, true)) throw std::runtime_error(c.fault);
      });
    }
    const auto tickEveryMillisecond = [&] {
      form.Timer1->Stop();
      form.Timer1->SetInterval(1);
      form.Timer1->Start();
    };
    int passesDuringReport = -1;
    h.otherShowing = [&](ui::ModalShowing& showing) {
      if (!showing.text.starts_with(kReport)) return RunHarness::kPassOn;
      // The report waits while the timer ticks many times over.
      const int passes = InfoData.LastTimerTime.Count();
      tickEveryMillisecond();
      bool waited = false;
      QTimer::singleShot(50ms, [&] { waited = true; });
      PumpUntil([&] { return waited; });
      passesDuringReport = InfoData.LastTimerTime.Count() - passes;
      return RunHarness::kPassOn;
    };
    RecordingHalt halt;

    form.StartTimerMode();
    ASSERT_EQ(form.TimerMode().CurrentState(), TTimerMode::State::Waiting);
    if (c.inPass)
      tickEveryMillisecond();  // the first tick starts the pass that fails
    else
      QTimer::singleShot(0, [&c] { throw std::runtime_error(c.fault); });

    EXPECT_THROW(PumpUntil([] { return false; }), HaltCalled);

    EXPECT_EQ(halt.calls, 1);
    ASSERT_EQ(h.boxes.size(), 1u);
    EXPECT_EQ(h.boxes[0].text, kReport + std::string(c.fault));
    EXPECT_EQ(passesDuringReport, 0);
    EXPECT_EQ(Contents(drive, "TREE"), before);  // no marker, nothing renamed
    EXPECT_EQ(files.Calls(FaultyFileSystem::Op::Rename) + files.Calls(FaultyFileSystem::Op::Erase) +
                  files.Calls(FaultyFileSystem::Op::MakeDir) + files.Calls(FaultyFileSystem::Op::RemoveDir),
              0);
    form.Timer1->Stop();
    if (form.WindowOpen()) form.Close();
  }
}

}  // namespace
