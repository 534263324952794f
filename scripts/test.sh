#!/usr/bin/env bash
# Sets the machine up, builds Tarvelo with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs every test there. Then it fuzzes each fuzz
# target for half a minute, and last runs the thread tests (CTest label
# "threads") under ThreadSanitizer. Warnings are errors here. JOBS=N sets the
# number of parallel jobs (default: the processors this process may use).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs=${JOBS:-$(nproc)}
export JOBS=$jobs TARVELO_WERROR=ON
export QT_QPA_PLATFORM=offscreen

# Each test binary is one CTest test here, and line tables are all the debug
# information the sanitizers' reports need: both save much time on a small machine.
checks=(-G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DTARVELO_WERROR=ON -DTARVELO_TESTS_PER_BINARY=ON)

# The sanitizer pass runs every test; a plain build would check nothing more.
cmake -S . -B build/sanitize "${checks[@]}" -DTARVELO_SANITIZE=ON
cmake --build build/sanitize -j "$jobs"
# Qt's and fontconfig's caches live for the whole process; leaks are the fuzz targets' business.
# The Wayland window tests (label "wayland") start a headless weston of their own.
ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build/sanitize --output-on-failure -j "$jobs"

# A short bounded fuzzing run of every target; scripts/fuzz.sh alone runs longer.
bash scripts/fuzz.sh 30

# The runs hand their work between the worker and the GUI thread: the thread
# tests once more under ThreadSanitizer, in a build of their test program alone.
cmake -S . -B build/tsan "${checks[@]}" -DTARVELO_SANITIZE_THREAD=ON
cmake --build build/tsan -j "$jobs" --target test_threads
TSAN_OPTIONS="halt_on_error=1 suppressions=$PWD/scripts/tsan.supp" \
  ctest --test-dir build/tsan --output-on-failure -j "$jobs" -L '^threads$' --no-tests=error
