// The timer pass's search for lists (ScanFolder) over trees of folders made
// on disk: a chain of folders one inside the other, 500 to 2000 deep
// (TimerScan/Deep), and a bushy tree of N folders with N folders each, N from
// 10 to 316 (TimerScan/Bushy; 316 makes some 100,000 folders).
// "per_folder" is the time per folder, flat when the search grows linearly
// with the number of folders.

#include <benchmark/benchmark.h>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "base/data_store.h"
#include "bench_support.h"
#include "checking/timer_mode.h"
#include "platform/dos/drive_map.h"

namespace {

namespace fs = std::filesystem;

// A folder in $TMPDIR, removed with everything below it at the end. Deep
// chains go through folder handles: their paths outgrow what a path may hold.
class ScanTree {
 public:
  ScanTree() {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/scanXXXXXX";
    path_ = mkdtemp(pattern.data());
  }
  ~ScanTree() { RemoveBelow(AT_FDCWD, path_); }
  ScanTree(const ScanTree&) = delete;
  ScanTree& operator=(const ScanTree&) = delete;

  // levels folders "d", one inside the other, with a list in the lowest.
  void MakeChain(int levels) {
    int folder = open(path_.c_str(), O_RDONLY | O_DIRECTORY);
    for (int i = 0; i < levels; ++i) {
      mkdirat(folder, "d", 0755);
      const int inner = openat(folder, "d", O_RDONLY | O_DIRECTORY);
      close(folder);
      folder = inner;
    }
    const int list = openat(folder, "deep.sfv", O_WRONLY | O_CREAT, 0644);
    close(list);
    close(folder);
  }
  // width folders, each holding width folders with a list in each.
  void MakeBush(int width) {
    for (int i = 0; i < width; ++i) {
      for (int j = 0; j < width; ++j) {
        const fs::path leaf = fs::path(path_) / ("f" + std::to_string(i)) / ("g" + std::to_string(j));
        fs::create_directories(leaf);
        std::ofstream(leaf / "list.md5");
      }
    }
  }
  std::string Os2() const { return dos::Os2PathOfArgument(path_); }

 private:
  static void RemoveBelow(int parent, const std::string& name) {
    const int folder = openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW);
    if (folder < 0) {
      unlinkat(parent, name.c_str(), 0);
      return;
    }
    for (const std::string& entry : Names(folder)) RemoveBelow(folder, entry);
    close(folder);
    unlinkat(parent, name.c_str(), AT_REMOVEDIR);
  }
  static std::vector<std::string> Names(int folder) {
    std::vector<std::string> names;
    const int listing = openat(folder, ".", O_RDONLY | O_DIRECTORY);
    DIR* dir = fdopendir(listing);
    if (dir == nullptr) return names;
    while (const dirent* entry = readdir(dir)) {
      const std::string n = entry->d_name;
      if (n != "." && n != "..") names.push_back(n);
    }
    closedir(dir);
    return names;
  }

  std::string path_;
};

void Scan(benchmark::State& state, ScanTree& tree, int folders, int lists) {
  StartQt();  // the windows' turn during the search is part of what it costs
  const std::string root = tree.Os2();
  for (auto _ : state) {
    InfoData.lbTimerDirs.Clear();
    ScanFolder(root);
  }
  if (InfoData.lbTimerDirs.Count() != lists) state.SkipWithError("lists missed");
  state.counters["per_folder"] =
      benchmark::Counter(static_cast<double>(folders), benchmark::Counter::kIsIterationInvariantRate |
                                                           benchmark::Counter::kInvert);
}

void BM_ScanDeep(benchmark::State& state) {
  const int levels = static_cast<int>(state.range(0));
  ScanTree tree;
  tree.MakeChain(levels);
  Scan(state, tree, levels + 1, 1);
}
BENCHMARK(BM_ScanDeep)->Name("TimerScan/Deep")->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_ScanBushy(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0));
  ScanTree tree;
  tree.MakeBush(width);
  Scan(state, tree, 1 + width + width * width, width * width);
}
BENCHMARK(BM_ScanBushy)->Name("TimerScan/Bushy")->Arg(10)->Arg(30)->Arg(100)->Arg(316)->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
