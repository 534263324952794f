// Whole checking runs through the real run windows, offscreen and without
// sound, as the main window starts them: the list is read into the store,
// every stored name is selected, and the run verifies the files in the list's
// folder. The verify run ends by itself (the summary option), as it does
// before the summary window.
//
// - Run/CRC32 and Run/MD5 verify 64 files of 16 MiB, read from the page
//   cache. scripts/run_bench.sh makes that folder with cksfv and md5sum, times
//   the usual tools on it and prints the ratios; without TARVELO_RUN_FOLDER
//   the benchmark makes the same folder itself, with zlib's and OpenSSL's lists.
// - SmallFiles/load, SmallFiles/select and SmallFiles/verify: a list of many
//   small files read into the store, its files selected in the main window,
//   and verified; the time per entry ("per_entry") should stay flat from
//   25,000 to 100,000 entries.

#include <QCoreApplication>
#include <QEventLoop>
#include <benchmark/benchmark.h>
#include <openssl/evp.h>
#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "base/data_store.h"
#include "base/run_state.h"
#include "checking/checking_window.h"
#include "checking/crc_worker.h"
#include "checking/main_window.h"
#include "checking/md5_window.h"
#include "filebox/file_open_dialog.h"
#include "lists/list_files.h"
#include "platform/dos/drive_map.h"
#include "platform/dos/file_system.h"
#include "platform/ui/application.h"
#include "platform/ui/modal.h"
#include "program/program_root.h"
#include "settings/option_file.h"

namespace {

namespace fs = std::filesystem;

constexpr int kBigFiles = 64;
constexpr std::size_t kBigFileBytes = std::size_t{16} << 20;
constexpr std::size_t kSmallFileBytes = 1000;

// The program with its automatically created forms on the offscreen platform,
// made at the first run. It is never taken down: the process ends with it.
void StartProgram() {
  static const bool started = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char name[] = "tarvelo_bench";
    static char* argv[] = {name, nullptr};
    auto* root = new TProgramRoot(argc, argv);
    root->CreateForms();
    return true;
  }();
  (void)started;
}

std::string Hex(const unsigned char* bytes, std::size_t count) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  for (std::size_t i = 0; i < count; ++i) {
    text += kDigits[bytes[i] >> 4];
    text += kDigits[bytes[i] & 0xF];
  }
  return text;
}

// A folder of files with an SFV list "CHECK.SFV" and an MD5 list "CHECK.MD5"
// of them, made by the peers' libraries. Removed again unless it was given.
class RunFolder {
 public:
  // An existing folder with both lists in it.
  explicit RunFolder(fs::path given) : path_(std::move(given)), owned_(false) {}

  RunFolder(const std::string& tag, int files, std::size_t bytes) : owned_(true) {
    path_ = fs::temp_directory_path() / ("tarvelo-run-bench-" + tag + "-" + std::to_string(std::random_device{}()));
    fs::create_directories(path_);
    std::ofstream sfv(path_ / "CHECK.SFV", std::ios::binary);
    std::ofstream md5(path_ / "CHECK.MD5", std::ios::binary);
    std::vector<unsigned char> data(bytes);
    std::mt19937_64 gen(static_cast<std::uint64_t>(files) * bytes);
    char name[32];
    char crc[16];
    for (int i = 0; i < files; ++i) {
      for (std::size_t k = 0; k + 8 <= data.size(); k += 8) {
        const std::uint64_t word = gen();
        std::memcpy(&data[k], &word, 8);
      }
      std::snprintf(name, sizeof name, "F%06d.DAT", i);
      std::ofstream(path_ / name, std::ios::binary).write(reinterpret_cast<const char*>(data.data()),
                                                          static_cast<std::streamsize>(data.size()));
      std::snprintf(crc, sizeof crc, "%08lX", crc32(0, data.data(), static_cast<uInt>(data.size())));
      sfv << name << ' ' << crc << "\r\n";
      unsigned char digest[EVP_MAX_MD_SIZE];
      unsigned int length = 0;
      EVP_Digest(data.data(), data.size(), digest, &length, EVP_md5(), nullptr);
      md5 << Hex(digest, length) << "  " << name << '\n';
    }
  }
  ~RunFolder() {
    std::error_code ignored;
    if (owned_) fs::remove_all(path_, ignored);
  }
  RunFolder(const RunFolder&) = delete;
  RunFolder& operator=(const RunFolder&) = delete;

  std::string Os2() const { return dos::Os2PathOfArgument(path_.string()); }
  std::string List(const char* name) const { return dos::Os2PathOfArgument((path_ / name).string()); }
  std::int64_t Bytes() const {
    std::int64_t total = 0;
    for (const auto& entry : fs::directory_iterator(path_))
      if (entry.path().extension() == ".DAT" || entry.path().extension() == ".dat")
        total += static_cast<std::int64_t>(entry.file_size());
    return total;
  }

 private:
  fs::path path_;
  bool owned_;
};

// The big folder: the script's, or one made here at first use.
const RunFolder& BigFolder() {
  static const std::unique_ptr<RunFolder> folder = [] {
    if (const char* given = std::getenv("TARVELO_RUN_FOLDER"); given != nullptr && *given != '\0')
      return std::make_unique<RunFolder>(fs::path(given));
    return std::make_unique<RunFolder>("big", kBigFiles, kBigFileBytes);
  }();
  return *folder;
}

// The folder of the whole small-file jobs: the script's, or 100,000 files made here.
const RunFolder& JobFolder();

// A folder of small files per length of list, made once.
const RunFolder& SmallFolder(int files) {
  static std::map<int, std::unique_ptr<RunFolder>> folders;
  auto& folder = folders[files];
  if (!folder) folder = std::make_unique<RunFolder>("small", files, kSmallFileBytes);
  return *folder;
}

// The options and run state of a verify run started from the main window:
// sound off, no marker folder, the window closing itself at the end.
void VerifyState(int checksumMode) {
  OptionRecord.SoundEnabled = false;
  OptionRecord.CreateDirMessage = false;
  OptionRecord.ShowStatistic = true;
  OptionRecord.TimerEnabled = false;
  OptionRecord.ErrorMode = 3;
  VerifyMode = 1;
  CreateMode = 0;
  CheckFileSize = 0;
  ChecksumMode = static_cast<std::uint8_t>(checksumMode);
}

// Reads the list of the folder, made current, into an empty store; false when that fails.
bool LoadList(const RunFolder& folder, const char* list) {
  InfoData.ClearData();
  dos::ChangeDir(folder.Os2());
  return ReadChecksumFile(folder.List(list));
}

// Every stored name selected, as the main window's "select all" leaves it.
void SelectAll() {
  InfoData.lbSelectedFiles.Clear();
  for (const std::string& name : InfoData.lbPreStoredFilename.Items()) InfoData.lbSelectedFiles.Add(name);
}

// Answers what a run shows: the CRC-32 window is left to end by itself (the
// events it waits for are handled meanwhile); anything else is a failure of
// the run, noted and answered so that the run goes on.
class RunDriver {
 public:
  std::string failure;

 private:
  int Answer(ui::ModalShowing& showing) {
    if (showing.form == Form4) {
      while (Form4->ModalResult() == ui::cmNull && CRCThread != nullptr && !CRCThread->Finished())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
      return ui::cmNull;
    }
    if (failure.empty()) failure = "the run showed \"" + showing.caption + "\": " + showing.text;
    return showing.kind == ui::ModalShowing::Kind::MessageBox ? ui::cmOK : ui::cmCancel;
  }

  ui::ScopedModalDriver driver_{[this](ui::ModalShowing& showing) { return Answer(showing); }};
};

// One verify run through the window of the list's kind; an empty text when
// every selected file was good.
std::string VerifyRun(int checksumMode) {
  RunDriver driver;
  if (checksumMode == 1)
    Form4->RunCheck();
  else
    MD5Form->RunCheck();
  if (!driver.failure.empty()) return driver.failure;
  if (GoodCount + 1 != InfoData.lbSelectedFiles.Count())
    return std::to_string(GoodCount + 1) + " of " + std::to_string(InfoData.lbSelectedFiles.Count()) +
           " files were good";
  return {};
}

void PerEntry(benchmark::State& state, int entries) {
  state.counters["per_entry"] = benchmark::Counter(
      static_cast<double>(entries), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Verify runs over the folder's list, every listed file selected, one per
// iteration; false when the list could not be read or a run failed.
bool VerifyRuns(benchmark::State& state, const RunFolder& folder, int checksumMode) {
  VerifyState(checksumMode);
  if (!LoadList(folder, checksumMode == 1 ? "CHECK.SFV" : "CHECK.MD5")) {
    state.SkipWithError("the list could not be read");
    return false;
  }
  SelectAll();
  for (auto _ : state) {
    if (const std::string failure = VerifyRun(checksumMode); !failure.empty()) {
      state.SkipWithError(failure.c_str());
      return false;
    }
  }
  return true;
}

// The big folder verified; checksumMode 1 is the CRC-32 run with its SFV list, 0 the MD5 run.
void BigVerify(benchmark::State& state, int checksumMode) {
  StartProgram();
  const RunFolder& folder = BigFolder();
  if (VerifyRuns(state, folder, checksumMode)) {
    state.SetBytesProcessed(state.iterations() * folder.Bytes());
    state.counters["files"] = InfoData.lbSelectedFiles.Count();
  }
  InfoData.ClearData();
}

void SmallLoad(benchmark::State& state) {
  StartProgram();
  const int files = static_cast<int>(state.range(0));
  const RunFolder& folder = SmallFolder(files);
  VerifyState(1);
  for (auto _ : state) {
    if (!LoadList(folder, "CHECK.SFV")) state.SkipWithError("the list could not be read");
  }
  if (InfoData.lbPreStoredFilename.Count() != files) state.SkipWithError("entries went missing");
  PerEntry(state, files);
  InfoData.ClearData();
}

// The main window's part after a list was chosen in the file-open dialog: the
// list's folder goes into its file list, every file the list names is
// selected there (SelectFileBoxItems), and Next copies the selection for the
// run. The list is read before, untimed (SmallFiles/load measures that).
void SmallSelect(benchmark::State& state) {
  StartProgram();
  const int files = static_cast<int>(state.range(0));
  const RunFolder& folder = SmallFolder(files);
  VerifyState(1);
  const ui::NoPause noPause;  // the full bar's lingering is left out
  for (auto _ : state) {
    state.PauseTiming();
    Form1->CLEARALL();
    if (!LoadList(folder, "CHECK.SFV")) state.SkipWithError("the list could not be read");
    MyFileOpenDialog->FileName = folder.List("CHECK.SFV");
    state.ResumeTiming();
    Form1->COMMONFORMOUTPUT(1);
    Form1->SelectFileBoxItems();
    Form1->CopySelectedFiles();
  }
  if (InfoData.lbSelectedFiles.Count() != files || InfoData.lbFileNotFound.Count() != 0)
    state.SkipWithError("not every listed file was selected");
  PerEntry(state, files);
  Form1->CLEARALL();
  MyFileOpenDialog->FileName.clear();
}

void SmallVerify(benchmark::State& state, int checksumMode) {
  StartProgram();
  const int files = static_cast<int>(state.range(0));
  if (VerifyRuns(state, SmallFolder(files), checksumMode)) PerEntry(state, files);
  InfoData.ClearData();
}

const RunFolder& JobFolder() {
  static const std::unique_ptr<RunFolder> folder = [] {
    if (const char* given = std::getenv("TARVELO_SMALL_FOLDER"); given != nullptr && *given != '\0')
      return std::make_unique<RunFolder>(fs::path(given));
    return std::unique_ptr<RunFolder>();
  }();
  return folder ? *folder : SmallFolder(100000);
}

// The whole verify job as a user does it, what the command-line tools do in
// one go: the list read, its files selected in the main window and handed to
// the run, and the run. The main window's waits are left out.
void SmallJob(benchmark::State& state, int checksumMode) {
  StartProgram();
  const RunFolder& folder = JobFolder();
  const char* list = checksumMode == 1 ? "CHECK.SFV" : "CHECK.MD5";
  VerifyState(checksumMode);
  const ui::NoPause noPause;  // the full bar's lingering is left out
  int files = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Form1->CLEARALL();  // the window as it stands before a list is chosen
    state.ResumeTiming();
    if (!LoadList(folder, list)) {
      state.SkipWithError("the list could not be read");
      break;
    }
    MyFileOpenDialog->FileName = folder.List(list);
    Form1->COMMONFORMOUTPUT(1);
    Form1->SelectFileBoxItems();
    Form1->CopySelectedFiles();
    files = InfoData.lbSelectedFiles.Count();
    if (const std::string failure = VerifyRun(checksumMode); !failure.empty()) {
      state.SkipWithError(failure.c_str());
      break;
    }
  }
  state.counters["files"] = files;
  PerEntry(state, files);
  Form1->CLEARALL();
  MyFileOpenDialog->FileName.clear();
}

// Real time: the CRC-32 run reads in its worker while the GUI thread waits.
BENCHMARK_CAPTURE(BigVerify, CRC32, 1)->Name("Run/CRC32")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BigVerify, MD5, 0)->Name("Run/MD5")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(SmallLoad)
    ->Name("SmallFiles/load")
    ->Arg(25000)
    ->Arg(50000)
    ->Arg(100000)
    ->MinTime(1.0)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(SmallSelect)
    ->Name("SmallFiles/select")
    ->Arg(25000)
    ->Arg(50000)
    ->Arg(100000)
    ->MinTime(1.0)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SmallVerify, CRC32, 1)
    ->Name("SmallFiles/verify/CRC32")
    ->Arg(25000)
    ->Arg(50000)
    ->Arg(100000)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SmallVerify, MD5, 0)
    ->Name("SmallFiles/verify/MD5")
    ->Arg(25000)
    ->Arg(50000)
    ->Arg(100000)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SmallJob, CRC32, 1)->Name("SmallFiles/job/CRC32")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SmallJob, MD5, 0)->Name("SmallFiles/job/MD5")->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
