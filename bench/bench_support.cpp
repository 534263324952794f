/*
 * Holds what the benchmarks share in function-local statics, built at first use, so AddComparison
 * works during static initialisation in whatever file order.
 */
#include "bench_support.h"

#include <QApplication>
#include <QCoreApplication>

#include <cstdlib>
#include <map>
#include <memory>
#include <random>

#include "platform/ui/application.h"

// Seeding with the size gives equal bytes in every run; map nodes never move, so earlier
// references survive new sizes.
const std::vector<unsigned char>& BenchBuffer(std::size_t bytes) {
  static std::map<std::size_t, std::vector<unsigned char>> buffers;
  auto& buffer = buffers[bytes];
  if (buffer.size() != bytes) {
    std::mt19937_64 gen(bytes);
    buffer.resize(bytes);
    for (unsigned char& b : buffer) b = static_cast<unsigned char>(gen());
  }
  return buffer;
}

namespace {
std::vector<Comparison>& ComparisonList() {
  static std::vector<Comparison> list;
  return list;
}
}  // namespace

bool AddComparison(Comparison comparison) {
  ComparisonList().push_back(std::move(comparison));
  return true;
}

const std::vector<Comparison>& Comparisons() { return ComparisonList(); }

void StartQt() {
  if (QCoreApplication::instance() != nullptr) return;
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // QApplication keeps referring to argc and argv, so they are static like it.
  static int argc = 1;
  static char name[] = "tarvelo_bench";
  static char* argv[] = {name, nullptr};
  static std::unique_ptr<QApplication> app = ui::MakeQtApplication(argc, argv);
}
