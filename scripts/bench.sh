#!/usr/bin/env bash
# Installs what the benchmarks need, builds them in Release and runs them:
# the CRC-32 engine against zlib, the MD5 engine against OpenSSL, with a
# summary in MB/s at the end. Arguments go to the benchmark program
# (for example --benchmark_filter=CRC32 or --benchmark_repetitions=5).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh libbenchmark-dev libssl-dev
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARVELO_BENCH=ON -DTARVELO_TESTS=OFF
cmake --build build/bench -j "$(nproc)" --target tarvelo_bench
build/bench/bench/tarvelo_bench "$@"
