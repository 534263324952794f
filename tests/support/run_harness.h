#pragma once
// What the run tests share: the program's run windows made for the test, a
// modal driver that lets a run go to its end and then answers its window, and
// a file system that can hold a reader inside one file until the test lets go.

#include "support/run_fixture.h"

#include "checking/bug_report.h"
#include "checking/checking_window.h"
#include "checking/crc_worker.h"
#include "checking/details_window.h"
#include "checking/md5_window.h"
#include "platform/dos/file_system.h"
#include "platform/ui/application.h"
#include "platform/ui/modal.h"
#include "support/beep_counter.h"
#include "support/played_sounds.h"
#include "support/temp_drive.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

// The settings the program had saved before, which the main window reads
// when it is first shown: its defaults.
inline void WriteDefaultSettings(TempDrive& drive) {
  SetDefaultOptions();
  const TOptionBytes bytes = EncodeOptionRecord(OptionRecord);
  drive.WriteFile("PROG/OptionFile.OPT", std::string(bytes.begin(), bytes.end()));
  ProgramDir = drive.Os2("PROG\\");
}

// Handles events until done() holds; every change it waits for comes as an event.
inline void PumpUntil(const std::function<bool()>& done) {
  while (!done()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// Passes everything to the file system in force before it, except that the
// first read of the held file waits until Release (from the GUI thread).
class HeldReads final : public dos::FileSystem {
 public:
  explicit HeldReads(const std::string& name) : inner_(dos::CurrentFileSystem()), held_(dos::ExpandPath(name)) {
    dos::SetFileSystem(this);
  }
  ~HeldReads() override {
    Release();
    dos::SetFileSystem(&inner_ == &dos::RealFileSystem() ? nullptr : &inner_);
  }
  HeldReads(const HeldReads&) = delete;
  HeldReads& operator=(const HeldReads&) = delete;

  bool Reached() const { return reached_; }
  void Release() {
    std::lock_guard lock(mutex_);
    released_ = true;
    wake_.notify_all();
  }

  int Open(const std::string& path, dos::Access access, bool create, int& handle) override {
    const int rc = inner_.Open(path, access, create, handle);
    return Opened(path, rc, handle);
  }
  int OpenExact(const std::string& path, int& handle) override {
    const int rc = inner_.OpenExact(path, handle);
    return Opened(path, rc, handle);
  }
  int Read(int handle, void* buffer, std::size_t count, std::size_t& got) override {
    {
      std::unique_lock lock(mutex_);
      if (handle == heldHandle_ && !reached_) {
        reached_ = true;
        ui::WakeGuiThread();  // PumpUntil looks again
        wake_.wait(lock, [this] { return released_; });
      }
    }
    return inner_.Read(handle, buffer, count, got);
  }
  int Write(int h, const void* b, std::size_t c) override { return inner_.Write(h, b, c); }
  int Seek(int h, std::int64_t p) override { return inner_.Seek(h, p); }
  int Tell(int h, std::int64_t& p) override { return inner_.Tell(h, p); }
  int FileSize(int h, std::int64_t& s) override { return inner_.FileSize(h, s); }
  int Flush(int h) override { return inner_.Flush(h); }
  int Close(int h) override {
    {
      std::lock_guard lock(mutex_);
      if (h == heldHandle_) heldHandle_ = -1;
    }
    return inner_.Close(h);
  }
  int Erase(const std::string& p) override { return inner_.Erase(p); }
  int Rename(const std::string& f, const std::string& t) override { return inner_.Rename(f, t); }
  int Replace(const std::string& f, const std::string& t) override { return inner_.Replace(f, t); }
  int CreateNew(const std::string& p, int& h) override { return inner_.CreateNew(p, h); }
  int FinalPath(const std::string& p, std::string& f) override { return inner_.FinalPath(p, f); }
  int MakeDir(const std::string& p) override { return inner_.MakeDir(p); }
  int RemoveDir(const std::string& p) override { return inner_.RemoveDir(p); }
  int List(const std::string& p, std::uint8_t m, std::vector<dos::SearchRec>& e) override { return inner_.List(p, m, e); }
  int OpenFolder(const std::string& p, int& f) override { return inner_.OpenFolder(p, f); }
  int OpenSubfolder(int f, const std::string& n, int& s) override { return inner_.OpenSubfolder(f, n, s); }
  int ListFolder(int f, std::uint8_t m, std::vector<dos::SearchRec>& e) override { return inner_.ListFolder(f, m, e); }
  int IdentifyFolder(int f, dos::FolderId& i) override { return inner_.IdentifyFolder(f, i); }
  int QueryPath(const std::string& p, dos::PathInfo& i) override { return inner_.QueryPath(p, i); }

 private:
  int Opened(const std::string& path, int rc, int handle) {
    if (rc == 0 && path == held_) {
      std::lock_guard lock(mutex_);
      heldHandle_ = handle;
    }
    return rc;
  }

  dos::FileSystem& inner_;
  std::string held_;
  std::mutex mutex_;
  std::condition_variable wake_;
  int heldHandle_ = -1;
  std::atomic<bool> reached_{false};
  bool released_ = false;
};

// The details window as a showing found it.
struct DetailsSeen {
  std::string caption, size, expected, computed;
};

// The details of the twins A.BIN (3 bytes) and a.bin (gone since the run, so
// without a size), in that order, each with the entry its row was checked against.
inline void ExpectTwinsDetails(const std::vector<DetailsSeen>& details, const std::string& upperEntry,
                               const std::string& lowerEntry) {
  ASSERT_EQ(details.size(), 2u);
  EXPECT_EQ(details[0].caption, "A.BIN");
  EXPECT_EQ(details[0].size, "3");
  EXPECT_EQ(details[0].expected, upperEntry);
  EXPECT_EQ(details[1].caption, "a.bin");
  EXPECT_EQ(details[1].size, "");
  EXPECT_EQ(details[1].expected, lowerEntry);
}

class RunHarness {
 public:
  RunHarness() = default;
  RunHarness(const RunHarness&) = delete;
  RunHarness& operator=(const RunHarness&) = delete;

  // Runs while the checking window is up, before the run's end is waited for.
  std::function<void()> duringRun;
  // Answers the run window once its run has ended; by default its OK button.
  std::function<void()> atEnd;
  // Answers the other windows and boxes first; kPassOn leaves a showing to the
  // defaults: a message box answered with OK, an unknown window a failure.
  static constexpr int kPassOn = -1;
  std::function<int(ui::ModalShowing&)> otherShowing;

  std::vector<ui::ModalShowing> boxes;  // message boxes, in order
  std::vector<DetailsSeen> details;
  int bugReports = 0;
  int runWindows = 0;
  bool runEndedByItself = false;  // the window had its result before the driver answered

  ProgramForms program;  // made before the fresh state, whose start values they keep
  FreshRunState state;
  TempDrive drive;
  PlayedSounds sounds;
  BeepCounter beeps;
  TBugReportForm& bugReport = *BugReportForm;
  TForm8& form8 = *Form8;
  TForm4& form4 = *Form4;
  TMD5Form& md5Form = *MD5Form;

 private:
  int Answer(ui::ModalShowing& showing) {
    if (showing.kind == ui::ModalShowing::Kind::MessageBox) boxes.push_back(showing);
    if (showing.form != &form4 && showing.form != &md5Form && otherShowing) {
      const int answer = otherShowing(showing);
      if (answer != kPassOn) return answer;
    }
    if (showing.kind == ui::ModalShowing::Kind::MessageBox) return ui::cmOK;
    if (showing.form == &bugReport) {
      ++bugReports;
      return ui::cmCancel;  // closed without ending the program
    }
    if (showing.form == &form8) {
      details.push_back({form8.Caption(), form8.Label_filesize->Caption(), form8.Label_CRC1->Caption(),
                         form8.Label_CRC2->Caption()});
      return ui::cmOK;
    }
    if (showing.form == &form4) {
      ++runWindows;
      if (duringRun) duringRun();
      PumpUntil([this] { return CRCThread == nullptr || CRCThread->Finished() || form4.ModalResult() != ui::cmNull; });
      runEndedByItself = form4.ModalResult() != ui::cmNull;
      if (!runEndedByItself) atEnd ? atEnd() : form4.BitBtn1->Click();
      return ui::cmNull;
    }
    if (showing.form == &md5Form) {
      ++runWindows;
      atEnd ? atEnd() : md5Form.BitBtn1->Click();
      return ui::cmNull;
    }
    ADD_FAILURE() << "unexpected window " << showing.caption;
    return ui::cmCancel;
  }

  ui::ScopedModalDriver driver_{[this](ui::ModalShowing& showing) { return Answer(showing); }};
};
