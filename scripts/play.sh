#!/usr/bin/env bash
# Installs what playing needs and is missing, builds the desktop game (the game alone, none of
# the tests and benchmarks) and starts it. Without a display it says so and ends at once, before
# installing or building anything; a display that is set but does not answer is found by the
# game itself, which then ends the same way. SDL_VIDEODRIVER, when set, is taken as asked.
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ -z ${DISPLAY:-} && -z ${WAYLAND_DISPLAY:-} && -z ${SDL_VIDEODRIVER:-} ]]; then
  echo "play.sh: no window can be seen: no display is set (neither DISPLAY nor WAYLAND_DISPLAY); run it on a" \
    "desktop (or with ssh -X), or in a virtual display with \`xvfb-run bash scripts/play.sh\` (package xvfb)" >&2
  exit 1
fi
bash scripts/deps.sh play
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
if ! grep -q '^FISHFARM_SDL:BOOL=ON' build/CMakeCache.txt; then
  echo "play.sh: the desktop game is not part of this build (FISHFARM_SDL is off in build/CMakeCache.txt);" \
    "turn it on with: cmake -S . -B build -DFISHFARM_SDL=ON" >&2
  exit 1
fi
cmake --build build --target fishfarm-desktop
exec build/fishfarm "$@"
