#!/usr/bin/env bash
# Renders one golden picture with the dummy video and audio drivers.
#   render_golden.sh FISHFARM NAME OUT.png
set -euo pipefail
game=$1 name=$2 out=$3
dir=$(cd "$(dirname "$0")" && pwd)/golden
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
if [ -f "$dir/$name.scn" ]; then
  "$game" --script "$dir/$name.scn" --screenshot "$out"
else
  read -r -a args < "$dir/$name.args"
  "$game" "${args[@]}" --screenshot "$out"
fi
