#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build
ctest --test-dir build --output-on-failure -j "$(nproc)"
# The same tests under AddressSanitizer and UndefinedBehaviorSanitizer, then the fuzz targets.
bash scripts/test-sanitize.sh
bash scripts/fuzz.sh
