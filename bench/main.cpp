// Runs every registered benchmark, then prints each comparison in MB/s
// (10^6 bytes per second) with the ratio to the peer.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

#include "bench_support.h"

namespace {

// A benchmark's name with its size argument, as the library reports it.
std::string NameAt(const std::string& base, std::size_t size) {
  std::string name = base;
  name += '/';
  name += std::to_string(size);
  return name;
}

// Shows the runs as the console reporter does and keeps each one's bytes per
// second; with repetitions the median stands for the benchmark.
class SummaryReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& reports) override {
    ConsoleReporter::ReportRuns(reports);
    for (const Run& run : reports) Keep(run);
  }

  void PrintSummary() const {
    std::printf("\nSummary (MB/s = 10^6 bytes per second)\n");
    for (const Comparison& c : Comparisons()) {
      for (std::size_t size : BenchSizes) {
        const double ours = Rate(NameAt(c.ours, size));
        const double peer = Rate(NameAt(c.peer, size));
        if (ours <= 0 || peer <= 0) continue;
        std::printf("%s, %zu MiB: %.0f MB/s, %s %.0f MB/s, ratio %.2f\n", c.label.c_str(), size / OneMiB,
                    ours / 1e6, c.peerLabel.c_str(), peer / 1e6, ours / peer);
      }
    }
  }

 private:
  void Keep(const Run& run) {
    const auto rate = run.counters.find("bytes_per_second");
    if (run.error_occurred || rate == run.counters.end()) return;
    const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
    const std::string name = run.run_name.str();
    if (median || (run.run_type == Run::RT_Iteration && !medians_.count(name))) rates_[name] = rate->second.value;
    if (median) medians_[name] = true;
  }

  double Rate(const std::string& name) const {
    const auto it = rates_.find(name);
    return it == rates_.end() ? 0 : it->second;
  }

  std::map<std::string, double> rates_;
  std::map<std::string, bool> medians_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  SummaryReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintSummary();
  benchmark::Shutdown();
  return 0;
}
