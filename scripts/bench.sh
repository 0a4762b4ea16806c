#!/usr/bin/env bash
# Builds in release mode and runs the benchmarks: the frame advance of each level's busiest
# farm, whole-level playthroughs, and (when the desktop build is there) drawing, start-up and the
# load of the game in an X window (bench/desktop_load.sh, under Xvfb or FISHFARM_BENCH_DISPLAY).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh bench
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DFISHFARM_TESTS=ON > /dev/null
cmake --build build-release
build-release/bench/bench-frame
build-release/bench/bench-level
if [[ -x build-release/bench/bench-draw ]]; then
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy build-release/bench/bench-draw
  bash bench/startup.sh build-release
  if command -v Xvfb >/dev/null || [[ -n ${FISHFARM_BENCH_DISPLAY:-} ]]; then
    bash bench/desktop_load.sh build-release ${FISHFARM_BENCH_DISPLAY:+--display "$FISHFARM_BENCH_DISPLAY"}
  else
    echo "bench.sh: the desktop load in an X window is left out: no Xvfb (package xvfb) and no" \
      "FISHFARM_BENCH_DISPLAY naming a display" >&2
  fi
else
  echo "bench.sh: drawing, start-up and the desktop load are left out: the desktop game is not part" \
    "of this build (FISHFARM_SDL is off)" >&2
fi
