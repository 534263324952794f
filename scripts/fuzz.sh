#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang and runs each one for the
# given number of seconds (60 by default), starting from its seed corpus in
# fuzz/corpus/<target>. Any crash, hang (10 s for one input), sanitizer report,
# leak or use of more than 2 GiB fails the run. What the fuzzer learns is kept
# in build/fuzz/corpus/<target>, a failing input in build/fuzz/findings/<target>.
#   bash scripts/fuzz.sh          # one minute each
#   bash scripts/fuzz.sh 3600     # a longer hunt
# JOBS=N sets the build's parallel jobs; TARVELO_WERROR=ON makes warnings errors.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
bash scripts/setup.sh clang libclang-rt-dev

export CC=clang CXX=clang++
cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DCMAKE_CXX_FLAGS=-O1 \
  -DTARVELO_TESTS=OFF -DTARVELO_FUZZ=ON -DTARVELO_WERROR="${TARVELO_WERROR:-OFF}"
cmake --build build/fuzz -j "${JOBS:-$(nproc)}" --target tarvelo_fuzz

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:symbolize=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS="suppressions=$PWD/fuzz/lsan.supp:print_suppressions=0"

# Absolute paths: the targets change their working directory.
failed=()
for seeds in "$PWD"/fuzz/corpus/*/; do
  target=$(basename "$seeds")
  corpus=$PWD/build/fuzz/corpus/$target
  findings=$PWD/build/fuzz/findings/$target
  mkdir -p "$corpus" "$findings"
  echo "== $target: ${seconds} s"
  if ! "build/fuzz/fuzz/${target}_fuzz" "$corpus" "$seeds" \
      -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -artifact_prefix="$findings/" -print_final_stats=1 >"build/fuzz/$target.log" 2>&1; then
    tail -n 60 "build/fuzz/$target.log"
    failed+=("$target")
  else
    grep -E "^(stat::number_of_executed_units|stat::new_units_added)" "build/fuzz/$target.log" || true
  fi
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzzing found faults in: ${failed[*]} (inputs in build/fuzz/findings)"
  exit 1
fi
echo "fuzzing found nothing"
