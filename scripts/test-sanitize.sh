#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer in build-asan and runs
# every test there. Any report of either sanitizer fails the test that raised it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFISHFARM_SANITIZE=ON -DFISHFARM_TESTS=ON -DFISHFARM_BENCH=OFF -DFISHFARM_WERROR="${FISHFARM_WERROR:-OFF}"
cmake --build build-asan
# detect_stack_use_after_return is left out by default: it doubles the time of the long random
# play run; set ASAN_OPTIONS to turn it on for a deeper look.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:strict_string_checks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
ctest --test-dir build-asan --output-on-failure -j "$(nproc)"
