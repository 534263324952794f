#!/usr/bin/env bash
# Takes the README's pictures (docs/*.png) from the program itself, on Qt's
# offscreen platform: the main window with a list loaded, and a finished run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build/screenshots -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARVELO_TESTS=OFF -DTARVELO_SCREENSHOTS=ON
cmake --build build/screenshots -j "$(nproc)" --target tarvelo_screenshots
QT_QPA_PLATFORM=offscreen build/screenshots/tarvelo_screenshots docs
