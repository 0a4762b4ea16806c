#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds everything and runs every test: the
# plain build (about a minute), the same tests under the sanitizers, then the fuzz targets
# (about 7 minutes in all). FISHFARM_WERROR=ON (as CI sets it) makes every compiler warning an
# error, in all three builds. The quick path, once built: ctest --test-dir build -j 8.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
bash scripts/format.sh --check
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFISHFARM_TESTS=ON -DFISHFARM_WERROR="${FISHFARM_WERROR:-OFF}"
cmake --build build
ctest --test-dir build --output-on-failure -j "$(nproc)"
# The same tests under AddressSanitizer and UndefinedBehaviorSanitizer, then the fuzz targets.
bash scripts/test-sanitize.sh
bash scripts/fuzz.sh
