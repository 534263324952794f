#!/usr/bin/env bash
# Sets the machine up, builds Tarvelo and starts it. Arguments go to the program
# (an SFV or MD5 list to verify).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARVELO_TESTS=OFF
cmake --build build/release
exec build/release/tarvelo "$@"
