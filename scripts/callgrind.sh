#!/usr/bin/env bash
# Instructions per frame advance of the busiest farm (level 6, every pond stocked), counted by
# callgrind: the difference between two runs that differ only in their number of advances, so
# start-up and set-up cancel out. Repeatable from run to run for the same build.
#   callgrind.sh             installs what is missing and counts in build-release (made here)
#   callgrind.sh BUILD_DIR   counts with BUILD_DIR/bench/bench-advance-count as it is
set -euo pipefail
shopt -s inherit_errexit
cd "$(dirname "$0")/.."
if [[ $# -eq 0 ]]; then
  bash scripts/deps.sh callgrind
  cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DFISHFARM_TESTS=ON > /dev/null
  cmake --build build-release --target bench-advance-count > /dev/null
fi
program=${1:-build-release}/bench/bench-advance-count
if [[ ! -x $program ]]; then
  echo "callgrind.sh: no $program (built with the benchmarks)" >&2
  exit 2
fi
if ! command -v valgrind >/dev/null; then
  echo "callgrind.sh: valgrind is missing (bash scripts/deps.sh callgrind installs it)" >&2
  exit 1
fi
# count ADVANCES: the instructions of one run, or the run's own words and a failure.
count() {
  local out log summary
  out=$(mktemp)
  log=$(mktemp)
  if ! valgrind --tool=callgrind --callgrind-out-file="$out" "$program" 6 "$1" 2>"$log"; then
    echo "callgrind.sh: the run of $1 advances under valgrind failed:" >&2
    tail -n 20 "$log" >&2
    rm -f "$out" "$log"
    return 1
  fi
  summary=$(awk '/^summary:/ {print $2}' "$out")
  rm -f "$out" "$log"
  if [[ ! $summary =~ ^[0-9]+$ ]]; then
    echo "callgrind.sh: no instruction count in callgrind's output for $1 advances" >&2
    return 1
  fi
  echo "$summary"
}
short=240
long=2640
a=$(count $short)
b=$(count $long)
echo "instructions per advance (level 6, busiest farm): $(( (b - a) / (long - short) ))"
