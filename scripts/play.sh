#!/usr/bin/env bash
# Installs what is missing, builds the desktop game and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build
if [ -x build/fishfarm ]; then
  exec build/fishfarm "$@"
else
  echo "The desktop game is not built yet; running the main menu in the headless driver." >&2
  exec build/tools/fishfarm-script --trace tests/scenarios/shell/launch_to_menu.scn
fi
