// Renaming a run's bad files (RenameBadFiles) in a big folder: 1,000 bad
// files among 10,000 and among 100,000 files (RenameBadFiles/N). The rest are
// ordinary files, a few of them beside a twin whose name differs only in the
// case of its letters. "per_file" is the time per bad file; a rename itself
// should cost the same in both folders, so the 100,000-file folder should
// take at most twice as long. Between iterations, untimed, the renamed files
// get their names back.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "base/data_store.h"
#include "base/run_state.h"
#include "bench_support.h"
#include "checking/bad_files_window.h"
#include "platform/dos/drive_map.h"
#include "platform/dos/file_system.h"
#include "platform/ui/modal.h"

namespace {

namespace fs = std::filesystem;

constexpr int kBadFiles = 1000;
constexpr int kTwins = 10;  // ordinary files with a twin in other letters' case

// A folder of empty files in $TMPDIR, removed at the end: "F000000.DAT" on,
// every (files / kBadFiles)th of them bad, and kTwins twins "f000001.dat".
class BadFilesFolder {
 public:
  explicit BadFilesFolder(int files) {
    path_ = fs::temp_directory_path() / ("tarvelo-rename-bench-" + std::to_string(std::random_device{}()));
    fs::create_directories(path_);
    const int step = (files - kTwins) / kBadFiles;
    char name[32];
    for (int i = 0; i + kTwins < files; ++i) {
      std::snprintf(name, sizeof name, "F%06d.DAT", i);
      Make(name);
      if (i % step == 0 && static_cast<int>(bad_.size()) < kBadFiles) bad_.push_back(name);
      if (i % step == 1 && twins_ < kTwins) {
        std::snprintf(name, sizeof name, "f%06d.dat", i);
        Make(name);
        ++twins_;
      }
    }
  }
  ~BadFilesFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  BadFilesFolder(const BadFilesFolder&) = delete;
  BadFilesFolder& operator=(const BadFilesFolder&) = delete;

  const std::vector<std::string>& Bad() const { return bad_; }
  std::string Os2() const { return dos::Os2PathOfArgument(path_.string()); }
  // Every bad file back under its own name; false when one was not renamed.
  bool RenameBack() const {
    bool all = true;
    for (const std::string& name : bad_) {
      const fs::path renamed = path_ / (name + ".BAD");
      all = std::rename(renamed.c_str(), (path_ / name).c_str()) == 0 && all;
    }
    return all;
  }

 private:
  void Make(const char* name) const {
    const int fd = open((path_ / name).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd >= 0) close(fd);
  }

  fs::path path_;
  std::vector<std::string> bad_;
  int twins_ = 0;
};

void BM_RenameBadFiles(benchmark::State& state) {
  StartQt();  // an error box, should one come, needs it
  const int files = static_cast<int>(state.range(0));
  const BadFilesFolder folder(files);
  InfoData.lbBadFiles.Clear();
  for (const std::string& name : folder.Bad()) InfoData.lbBadFiles.Add(name);
  dos::ChangeDir(folder.Os2());
  CurrentFolder = dos::CurrentDir();
  std::string failure;
  const ui::ScopedModalDriver driver([&](ui::ModalShowing& showing) {
    if (failure.empty()) failure = showing.text;
    return static_cast<int>(ui::cmOK);
  });
  for (auto _ : state) {
    RenameBadFiles();
    state.PauseTiming();
    if (!folder.RenameBack() && failure.empty()) failure = "a bad file was not renamed";
    state.ResumeTiming();
  }
  if (!failure.empty()) state.SkipWithError(failure.c_str());
  state.counters["per_file"] = benchmark::Counter(
      kBadFiles, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  InfoData.lbBadFiles.Clear();
  dos::ChangeDir(dos::Os2PathOfArgument(fs::temp_directory_path().string()));
}
BENCHMARK(BM_RenameBadFiles)
    ->Name("RenameBadFiles")
    ->Arg(10000)
    ->Arg(100000)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
