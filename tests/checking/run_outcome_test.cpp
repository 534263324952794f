// Both runs over a folder with two files whose names differ only in case and
// a file that turns into a pipe: each row reads exactly the file it names,
// and a run that could not confirm every name of the list takes an empty
// marker folder away, unless the user cancelled it, and says so when it
// cannot.

#include "support/run_harness.h"
#include "run_rows.h"

#include "base/data_store.h"
#include "base/error_text.h"
#include "base/run_state.h"
#include "platform/dos/result_codes.h"
#include "platform/ui/application.h"
#include "support/bind_mount.h"
#include "support/faulty_file_system.h"

#include <QCryptographicHash>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

std::string Crc(const std::string& bytes) {
  char text[9];
  std::snprintf(text, sizeof text, "%08lX",
                crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
  return text;
}

std::string Md5(const std::string& bytes) {
  return QCryptographicHash::hash(QByteArray::fromStdString(bytes), QCryptographicHash::Md5).toHex().toStdString();
}

// Each file opened, as the run named it, with the bytes read from it:
// "name=bytes", in the order the files were closed.
class ReadRecorder final : public FaultyFileSystem {
 public:
  int Open(const std::string& path, dos::Access access, bool create, int& handle) override {
    const int rc = FaultyFileSystem::Open(path, access, create, handle);
    return Opened(path, rc, handle);
  }
  int OpenExact(const std::string& path, int& handle) override {
    const int rc = FaultyFileSystem::OpenExact(path, handle);
    return Opened(path, rc, handle);
  }
  int Read(int handle, void* buffer, std::size_t count, std::size_t& got) override {
    const int rc = FaultyFileSystem::Read(handle, buffer, count, got);
    std::lock_guard lock(mutex_);
    if (auto file = open_.find(handle); file != open_.end()) file->second.append(static_cast<const char*>(buffer), got);
    return rc;
  }
  int Close(int handle) override {
    {
      std::lock_guard lock(mutex_);
      if (auto file = open_.find(handle); file != open_.end()) {
        reads_ += (reads_.empty() ? "" : " ") + file->second;
        open_.erase(file);
      }
    }
    return FaultyFileSystem::Close(handle);
  }
  std::string Reads() const {
    std::lock_guard lock(mutex_);
    return reads_;
  }

 private:
  int Opened(const std::string& path, int rc, int handle) {
    if (rc == dos::NO_ERROR) {
      std::lock_guard lock(mutex_);
      open_[handle] = path.substr(path.rfind('\\') + 1) + "=";
    }
    return rc;
  }

  mutable std::mutex mutex_;
  std::map<int, std::string> open_;
  std::string reads_;
};

// "name:outcome" for each row of the symbol list; an I/O error row's caption
// carries the system's text after a carriage return.
std::string Rows(const ui::TListView& view) {
  const Texts captions = RowCaptions(view);
  const std::vector<CheckStatus> statuses = RowStatuses(view);
  std::string text;
  for (std::size_t i = 0; i < captions.size() && i < statuses.size(); ++i) {
    const CheckStatus s = statuses[i];
    text += (text.empty() ? "" : " ") + captions[i].substr(0, captions[i].find('\r')) + ":" +
            (s == csGood       ? "good"
             : s == csBad      ? "bad"
             : s == csNotFound ? "missing"
             : s == csIOError  ? "io"
                               : "other");
  }
  return text;
}

// The folder: a.bin and A.BIN, c.bin and p.bin, all four listed with their
// checksums and selected; an empty marker folder is there before the run.
// Then, between the selection and the run or while c.bin is read:
enum class Then {
  Nothing,
  LowerGone,    // a.bin deleted
  PipeInPlace,  // p.bin replaced by a pipe
  Unreadable,   // c.bin cannot be opened
  UserCancels,  // Cancel pressed while c.bin is read
};

TEST(RunOutcome, EachRowReadsExactlyItsFileAndOnlyARunThatConfirmedEveryNameKeepsTheMarker) {
  const std::string canceled = "Operation canceled";
  const std::string aGone = ErrorCodeText(dos::ERROR_FILE_NOT_FOUND) + "\ra.bin";
  const std::string pRefused = ErrorCodeText(dos::ERROR_ACCESS_DENIED) + "\rp.bin";
  const std::string cRefused = ErrorCodeText(dos::ERROR_ACCESS_DENIED) + "\rc.bin";
  struct Case {
    const char* what;
    std::uint8_t mode;  // 1 SFV, 0 MD5
    const char* upper;  // A.BIN's bytes; a.bin holds "abc"
    Then then;
    std::string rows;
    std::string reads;
    Texts boxes;
    bool marker;
  };
  const Case cases[] = {
      {"SFV, all good",
       1,
       "abc",
       Then::Nothing,
       "A.BIN:good a.bin:good c.bin:good p.bin:good",
       "A.BIN=abc a.bin=abc c.bin=c p.bin=p",
       {},
       true},
      {"SFV, a.bin gone, its twin the same",
       1,
       "abc",
       Then::LowerGone,
       "A.BIN:good a.bin:missing c.bin:good p.bin:good",
       "A.BIN=abc c.bin=c p.bin=p",
       {},
       false},
      {"SFV, a.bin gone, its twin other bytes",
       1,
       "ABC",
       Then::LowerGone,
       "A.BIN:good a.bin:missing c.bin:good p.bin:good",
       "A.BIN=ABC c.bin=c p.bin=p",
       {},
       false},
      {"SFV, a pipe in place of p.bin",
       1,
       "abc",
       Then::PipeInPlace,
       "A.BIN:good a.bin:good c.bin:good p.bin:io",
       "A.BIN=abc a.bin=abc c.bin=c",
       {},
       false},
      {"SFV, c.bin unreadable",
       1,
       "abc",
       Then::Unreadable,
       "A.BIN:good a.bin:good c.bin:io p.bin:good",
       "A.BIN=abc a.bin=abc p.bin=p",
       {},
       false},
      {"SFV, cancelled by the user",
       1,
       "abc",
       Then::UserCancels,
       "A.BIN:good a.bin:good",
       "A.BIN=abc a.bin=abc c.bin=c",
       {},
       true},
      {"MD5, all good",
       0,
       "abc",
       Then::Nothing,
       "A.BIN:good a.bin:good c.bin:good p.bin:good",
       "A.BIN=abc a.bin=abc c.bin=c p.bin=p",
       {},
       true},
      {"MD5, a.bin gone, its twin the same",
       0,
       "abc",
       Then::LowerGone,
       "A.BIN:good",
       "A.BIN=abc",
       {aGone, canceled},
       false},
      {"MD5, a.bin gone, its twin other bytes",
       0,
       "ABC",
       Then::LowerGone,
       "A.BIN:good",
       "A.BIN=ABC",
       {aGone, canceled},
       false},
      {"MD5, a pipe in place of p.bin",
       0,
       "abc",
       Then::PipeInPlace,
       "A.BIN:good a.bin:good c.bin:good",
       "A.BIN=abc a.bin=abc c.bin=c",
       {pRefused, canceled},
       false},
      {"MD5, c.bin unreadable",
       0,
       "abc",
       Then::Unreadable,
       "A.BIN:good a.bin:good",
       "A.BIN=abc a.bin=abc",
       {cRefused, canceled},
       false},
      {"MD5, cancelled by the user",
       0,
       "abc",
       Then::UserCancels,
       "A.BIN:good a.bin:good",
       "A.BIN=abc a.bin=abc c.bin=c",
       {canceled},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RunHarness h;
    ChecksumMode = c.mode;
    OptionRecord.CreateDirMessage = true;
    OptionRecord.DirMessage = "ALL_OK";
    std::filesystem::create_directory(h.drive.Linux("ALL_OK"));
    const std::vector<std::pair<std::string, std::string>> files = {
        {"a.bin", "abc"}, {"A.BIN", c.upper}, {"c.bin", "c"}, {"p.bin", "p"}};
    for (const auto& [name, bytes] : files) {
      h.drive.WriteFile(name, bytes);
      InfoData.lbPreStoredFilename.Add(name);
      InfoData.lbPreStoredChecksum.Add(c.mode == 1 ? Crc(bytes) : Md5(bytes));
    }
    for (const char* name : {"A.BIN", "a.bin", "c.bin", "p.bin"}) InfoData.lbSelectedFiles.Add(name);

    ReadRecorder recorder;
    if (c.then == Then::LowerGone) std::filesystem::remove(h.drive.Linux("a.bin"));
    if (c.then == Then::PipeInPlace) {
      std::filesystem::remove(h.drive.Linux("p.bin"));
      ASSERT_EQ(mkfifo(h.drive.Linux("p.bin").c_str(), 0600), 0);
    }
    if (c.then == Then::Unreadable) recorder.Fail(FaultyFileSystem::Op::Open, "c.bin", dos::ERROR_ACCESS_DENIED);
    if (c.then == Then::UserCancels) {
      // The CRC-32 worker waits on the GUI thread's click; the MD5 run clicks itself.
      recorder.BeforeRead("c.bin", [&h, mode = c.mode] {
        ui::RunOnGuiThread([&h, mode] { (mode == 1 ? h.form4.BitBtn1 : h.md5Form.BitBtn1)->Click(); });
      });
    }

    if (c.mode == 1)
      h.form4.RunCheck();
    else
      h.md5Form.RunCheck();

    EXPECT_EQ(Rows(c.mode == 1 ? *h.form4.ListView1 : *h.md5Form.ListView1), c.rows);
    EXPECT_EQ(recorder.Reads(), c.reads);
    Texts boxes;
    for (const ui::ModalShowing& box : h.boxes) boxes.push_back(box.text);
    EXPECT_EQ(boxes, c.boxes);
    EXPECT_EQ(h.drive.Exists("ALL_OK"), c.marker);
  }
}

// A run over good.bin and bad.bin (its stored checksum wrong) in the current
// folder, with a marker folder ALL_OK left from an earlier good run.
class StaleMarker {
 public:
  explicit StaleMarker(std::uint8_t mode) {
    ChecksumMode = mode;
    OptionRecord.CreateDirMessage = true;
    OptionRecord.DirMessage = "ALL_OK";
    h.drive.WriteFile("good.bin", "good");
    h.drive.WriteFile("bad.bin", "bad");
    for (const auto& [name, stored] : {std::pair{"good.bin", "good"}, std::pair{"bad.bin", "not bad"}}) {
      InfoData.lbPreStoredFilename.Add(name);
      InfoData.lbPreStoredChecksum.Add(mode == 1 ? Crc(stored) : Md5(stored));
      InfoData.lbSelectedFiles.Add(name);
    }
  }
  // The marker, empty or holding the file named.
  void Marker(const char* inside) {
    std::filesystem::create_directory(h.drive.Linux("ALL_OK"));
    if (*inside != '\0') h.drive.WriteFile(std::string("ALL_OK/") + inside, "");
  }
  Texts Run() {
    if (ChecksumMode == 1)
      h.form4.RunCheck();
    else
      h.md5Form.RunCheck();
    EXPECT_EQ(BadCount, 0);
    Texts boxes;
    for (const ui::ModalShowing& box : h.boxes) boxes.push_back(box.text);
    return boxes;
  }
  std::string Refused(const std::string& reason) const {
    return "Unable to remove Directory :" + h.drive.Os2("ALL_OK") + "\r" + reason;
  }

  RunHarness h;
};

// A folder that refuses the marker's removal (a read-only mount, no write
// permission): an empty marker stays, and the user is told in one error box;
// one that holds anything is the user's and stays silently, as does a
// missing one.
TEST(RunOutcome, AStaleEmptyMarkerThatCannotBeRemovedIsTold) {
  const std::string readOnly = "Error Code :150 The media is write protected.";
  const std::string denied = "Error Code :5 Access is denied.";
  struct Case {
    const char* what;
    std::uint8_t mode;
    int refusal;
    const char* marker;  // nullptr: none, "": an empty folder, else a file in it
    std::string box;     // the reason told, if any
  };
  const Case cases[] = {
      {"SFV, read-only, empty", 1, dos::ERROR_WRITE_PROTECT, "", readOnly},
      {"SFV, not writable, empty", 1, dos::ERROR_ACCESS_DENIED, "", denied},
      {"SFV, read-only, holds a file", 1, dos::ERROR_WRITE_PROTECT, "note.txt", {}},
      {"SFV, read-only, holds a hidden file", 1, dos::ERROR_WRITE_PROTECT, ".keep", {}},
      {"SFV, read-only, no marker", 1, dos::ERROR_WRITE_PROTECT, nullptr, {}},
      {"MD5, read-only, empty", 0, dos::ERROR_WRITE_PROTECT, "", readOnly},
      {"MD5, not writable, holds a file", 0, dos::ERROR_ACCESS_DENIED, "note.txt", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StaleMarker run(c.mode);
    if (c.marker != nullptr) run.Marker(c.marker);
    FaultyFileSystem faults;
    faults.Fail(FaultyFileSystem::Op::RemoveDir, "ALL_OK", c.refusal);

    const Texts boxes = run.Run();

    EXPECT_EQ(faults.Calls(FaultyFileSystem::Op::RemoveDir, "ALL_OK"), 1);
    EXPECT_EQ(boxes, c.box.empty() ? Texts{} : Texts{run.Refused(c.box)});
    for (const ui::ModalShowing& box : run.h.boxes) EXPECT_EQ(box.boxKind, ui::BoxKind::Error);
    EXPECT_EQ(run.h.drive.Exists("ALL_OK"), c.marker != nullptr);
  }
}

// The same on a real read-only mount, where the system says why.
TEST(RunOutcome, AStaleMarkerOnAReadOnlyMountIsTold) {
  StaleMarker run(1);
  run.Marker("");
  const BindMount mount(run.h.drive.Root(), run.h.drive.Root(), true);
  if (!mount.Made()) GTEST_SKIP() << "no mount can be made here";

  EXPECT_EQ(run.Run(), Texts{run.Refused("Error Code :150 The media is write protected.")});
  EXPECT_TRUE(run.h.drive.Exists("ALL_OK"));
}

}  // namespace
