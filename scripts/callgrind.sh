#!/usr/bin/env bash
# Instructions per frame advance of the busiest farm (level 6, every pond stocked), counted by
# callgrind: the difference between two runs that differ only in their number of advances, so
# start-up and set-up cancel out. Repeatable from run to run for the same build.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build build-release --target bench-advance-count > /dev/null
count() {
  local out
  out=$(mktemp)
  valgrind --tool=callgrind --callgrind-out-file="$out" build-release/bench/bench-advance-count 6 "$1" 2>/dev/null
  awk '/^summary:/ {print $2}' "$out"
  rm -f "$out"
}
short=240
long=2640
a=$(count $short)
b=$(count $long)
echo "instructions per advance (level 6, busiest farm): $(( (b - a) / (long - short) ))"
