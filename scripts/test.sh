#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test. FISHFARM_WERROR=ON (as CI
# sets it) makes every compiler warning an error, in all three builds.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFISHFARM_WERROR="${FISHFARM_WERROR:-OFF}"
cmake --build build
ctest --test-dir build --output-on-failure -j "$(nproc)"
# The same tests under AddressSanitizer and UndefinedBehaviorSanitizer, then the fuzz targets.
bash scripts/test-sanitize.sh
bash scripts/fuzz.sh
