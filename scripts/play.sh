#!/usr/bin/env bash
# Installs what is missing, builds the desktop game (the game alone, none of the tests and
# benchmarks) and starts it. Where no display is to be had, it says so first and, once built,
# runs the main menu in the headless driver instead.
set -euo pipefail
cd "$(dirname "$0")/.."
window=yes
if [[ -z ${DISPLAY:-} && -z ${WAYLAND_DISPLAY:-} ]]; then
  window=no
  echo "No display here (neither DISPLAY nor WAYLAND_DISPLAY is set), so no window can open: once built," \
    "the main menu runs in the headless driver instead, its effects printed as they happen." >&2
fi
bash scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
if [[ $window == yes ]] && grep -q '^FISHFARM_SDL:BOOL=ON' build/CMakeCache.txt; then
  cmake --build build --target fishfarm-desktop
  exec build/fishfarm "$@"
fi
[[ $window == yes ]] && echo "The desktop game is not part of this build (FISHFARM_SDL is off); running the main menu in the headless driver." >&2
cmake --build build --target fishfarm-script
exec build/tools/fishfarm-script --trace tests/scenarios/shell/launch_to_menu.scn
