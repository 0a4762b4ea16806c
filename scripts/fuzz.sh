#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz and runs each for a bounded time
# (FUZZ_SECONDS, 20 by default; FUZZ_SEED, 1 by default) from its seed corpus in tests/fuzz/corpus. New inputs found on
# the way go to a scratch folder, never into the repository. A crash, a hang or a broken check
# fails the run and leaves the input in build-fuzz/findings.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
seconds="${FUZZ_SECONDS:-20}"
seed="${FUZZ_SEED:-1}"  # fixed by default so that a CI run can be repeated; FUZZ_SEED=0 picks one
CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFISHFARM_FUZZ=ON \
  -DFISHFARM_SDL=OFF -DFISHFARM_BENCH=OFF -DFISHFARM_WERROR="${FISHFARM_WERROR:-OFF}"
cmake --build build-fuzz --target fuzz-slot-file fuzz-scenario-parser fuzz-scene
mkdir -p build-fuzz/findings
status=0
for pair in "fuzz-slot-file slot_file" "fuzz-scenario-parser scenario" "fuzz-scene scene"; do
  set -- $pair
  scratch="$(mktemp -d)"
  echo "== $1: ${seconds} s from tests/fuzz/corpus/$2"
  log="build-fuzz/findings/$1.log"
  if ! build-fuzz/tests/fuzz/"$1" "$scratch" "tests/fuzz/corpus/$2" -max_total_time="$seconds" -seed="$seed" \
      -timeout=10 -rss_limit_mb=2048 -max_len=8192 -print_final_stats=1 \
      -artifact_prefix=build-fuzz/findings/"$1"- >"$log" 2>&1; then
    status=1
    tail -n 60 "$log"
  else
    grep -E '^(Done|stat::(number_of_executed_units|new_units_added|peak_rss_mb))' "$log" || true
  fi
  rm -rf "$scratch"
done
[ "$status" -eq 0 ] && echo "fuzz: 3 passed, 0 failed" || echo "fuzz: failed"
exit "$status"
