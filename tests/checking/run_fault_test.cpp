// An exception in a run, whichever thread raised it, is reported as the
// program reports every internal error, and from that moment on the run does
// nothing more: no further row, no list written, no marker folder made or
// taken away, no bad file renamed or deleted.

#include "run_harness.h"
#include "run_rows.h"

#include "checking/main_window.h"
#include "filebox/file_open_dialog.h"
#include "platform/ui/application.h"
#include "support/faulty_file_system.h"
#include "support/fixed_clock.h"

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

namespace {

constexpr const char* kGood = "abc";  // CRC-32 352441C2
constexpr const char* kBad = "abd";
constexpr const char* kReport = "An internal error ended the program :\r";

class NoPause : public ui::Pause {
 public:
  void Wait(int) override {}
};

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

// The folder's files and their bytes.
std::map<std::string, std::string> Contents(const TempDrive& drive, const std::string& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(drive.Linux(folder))) {
    const std::string name = entry.path().filename().string();
    files[name] = entry.is_directory() ? "<folder>" : drive.ReadFile(folder + "/" + name);
  }
  return files;
}

TEST(RunFault, AnExceptionInARunIsReportedAndTheRunDoesNothingMore) {
  using namespace std::chrono_literals;
  enum class Fault {
    RunEnd,     // the call that ends the run, handed over to the GUI thread
    TimedRow,   // a row or label that its timer shows, while the last file waits
    WorkerRead  // the worker itself, reading c.txt
  };
  struct Case {
    const char* what;
    bool create;
    const char* bBytes;
    Fault fault;
    const char* unread;  // a file the run comes to only after the fault: it gets no row
  };
  const Case cases[] = {
      {"verify, the run's end", false, kBad, Fault::RunEnd, nullptr},
      {"verify, a paced update from its timer", false, kGood, Fault::TimedRow, "d.txt"},
      {"create, a paced update from its timer", true, kGood, Fault::TimedRow, "d.txt"},
      {"verify, the worker", false, kBad, Fault::WorkerRead, "c.txt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RunHarness h;
    TempDrive& drive = h.drive;
    NoPause noPause;
    ui::SetPause(&noPause);
    SetDefaultOptions();
    const TOptionBytes bytes = EncodeOptionRecord(OptionRecord);
    drive.WriteFile("PROG/OptionFile.OPT", std::string(bytes.begin(), bytes.end()));
    ProgramDir = drive.Os2("PROG\\");
    for (const char* name : {"a.txt", "c.txt", "d.txt"}) drive.WriteFile(std::string("DATA/") + name, kGood);
    drive.WriteFile("DATA/b.txt", c.bBytes);
    if (!c.create) {
      drive.WriteFile("DATA/list.sfv", "a.txt 352441C2\r\nb.txt 352441C2\r\nc.txt 352441C2\r\nd.txt 352441C2\r\n");
    }
    const std::map<std::string, std::string> before = Contents(drive, "DATA");

    FaultyHandOver handOver(c.fault == Fault::TimedRow ? ui::HandOver::TimedUpdate : ui::HandOver::Call,
                            c.fault == Fault::RunEnd     ? 2
                            : c.fault == Fault::TimedRow ? 1
                                                         : 0);
    FaultyFileSystem files;
    if (c.fault == Fault::TimedRow) {
      // Paced updates go through their timer when they come soon after one
      // that ran: the worker waits in the first file until the window showed
      // its first update, so that the next ones of the kind are timed, and in
      // the last file until the fault came. The bound is there only so that a
      // run that never met a timed update fails instead of hanging.
      const auto waitFor = [](const std::function<bool()>& done) {
        for (int waited = 0; waited < 10000 && !done(); ++waited) std::this_thread::sleep_for(1ms);
      };
      files.BeforeRead(drive.Os2("DATA\\a.txt"), [&] { waitFor([&] { return handOver.updates > 0; }); });
      files.BeforeRead(drive.Os2("DATA\\d.txt"), [&] { waitFor([&] { return handOver.thrown.load(); }); });
    }
    if (c.fault == Fault::WorkerRead) {
      files.BeforeRead(drive.Os2("DATA\\c.txt"), [] { throw std::runtime_error("fault in the worker"); });
    }
    h.otherShowing = [&](ui::ModalShowing& showing) {
      if (showing.form == MyFileOpenDialog) {
        MyFileOpenDialog->FileName = drive.Os2("DATA\\list.sfv");
        return static_cast<int>(ui::cmOK);
      }
      if (showing.kind == ui::ModalShowing::Kind::SaveDialog) {
        showing.fileName = drive.Os2("DATA\\new.sfv");
        showing.filterIndex = 1;
        return static_cast<int>(ui::cmOK);
      }
      // While the report waits for its OK, the program handles its messages.
      if (showing.text.starts_with(kReport)) PumpUntil([] { return CRCThread == nullptr || CRCThread->Finished(); });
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
    if (c.create) form.RadioCreate->Click();
    form.LoadButton->Click();
    if (c.create) form.FileListBox1->SetAllSelected(true);
    ASSERT_EQ(form.FileListBox1->SelectedIndices().size(), 4u);

    EXPECT_THROW(form.NextButton->Click(), HaltCalled);

    EXPECT_EQ(halt.calls, 1);
    ASSERT_EQ(h.boxes.size(), 1u);
    EXPECT_EQ(h.boxes[0].text,
              kReport + std::string(c.fault == Fault::WorkerRead ? "fault in the worker" : "fault in a hand-over"));
    EXPECT_EQ(Contents(drive, "DATA"), before);  // no list, no marker, nothing renamed
    EXPECT_EQ(files.Calls(FaultyFileSystem::Op::Rename) + files.Calls(FaultyFileSystem::Op::Erase) +
                  files.Calls(FaultyFileSystem::Op::MakeDir) + files.Calls(FaultyFileSystem::Op::RemoveDir),
              0);
    EXPECT_EQ(h.form4.BitBtn1->Kind(), ui::TBitBtnKind::Cancel);  // the run never came to its end
    if (c.unread != nullptr) {
      const std::vector<std::string> rows = RowCaptions(*h.form4.ListView1);
      EXPECT_EQ(std::count(rows.begin(), rows.end(), c.unread), 0);
    }
    EXPECT_EQ(CRCThread, nullptr);
    if (form.WindowOpen()) form.Close();
    ui::SetPause(nullptr);
  }
}

}  // namespace
