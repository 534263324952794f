#pragma once
// What the benchmark files share: the in-memory buffers every benchmark of a
// run reads, the pairs (ours against a peer) that the summary compares, and
// the Qt application of the benchmarks that need one.

#include <cstddef>
#include <string>
#include <vector>

constexpr std::size_t OneMiB = std::size_t{1} << 20;
// Buffer sizes every throughput benchmark runs on.
constexpr std::size_t BenchSizes[] = {OneMiB, 64 * OneMiB};

// Random bytes, made once per size and kept for the whole run.
const std::vector<unsigned char>& BenchBuffer(std::size_t bytes);

// Benchmark names without their size argument, e.g. "CRC32/Tarvelo".
struct Comparison {
  std::string label;  // "CRC-32"
  std::string ours;
  std::string peer;
  std::string peerLabel;  // "zlib"
};

// Call from a static initialiser in the file that registers the benchmarks.
bool AddComparison(Comparison comparison);
const std::vector<Comparison>& Comparisons();

// A Qt application on the offscreen platform, made at the first call and kept
// for the whole run (the windows' turns and message boxes need one).
void StartQt();
