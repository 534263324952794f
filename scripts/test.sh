#!/usr/bin/env bash
# Sets the machine up, builds Tarvelo and runs every test twice: once in a plain
# build, once under AddressSanitizer and UndefinedBehaviorSanitizer. In between it
# fuzzes each fuzz target for half a minute. Last, the run tests under
# ThreadSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug
cmake --build build/test -j "$jobs"
ctest --test-dir build/test --output-on-failure -j "$jobs"

# A short bounded fuzzing run of every target; scripts/fuzz.sh alone runs longer.
bash scripts/fuzz.sh 30

cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTARVELO_SANITIZE=ON
cmake --build build/sanitize -j "$jobs"
# Qt's and fontconfig's caches live for the whole process; leaks are the fuzz targets' business.
ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build/sanitize --output-on-failure -j "$jobs"

# The runs hand their work between the worker and the GUI thread: the run
# tests once more under ThreadSanitizer, in a build of their two test programs.
cmake -S . -B build/tsan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTARVELO_SANITIZE_THREAD=ON
cmake --build build/tsan -j "$jobs" --target test_checking test_ui
TSAN_OPTIONS="halt_on_error=1 suppressions=$PWD/scripts/tsan.supp" \
  ctest --test-dir build/tsan --output-on-failure -j "$jobs" \
  -R '^(CrcRunTest|HeldRunTest|Md5RunTest|Options/AutoClose|WorkerThread|GuiThread)\.'
