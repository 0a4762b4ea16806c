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
  # An argument @FILE names a file of the golden folder (a scenario drawn at another size).
  read -r -a args < "$dir/$name.args"
  for i in "${!args[@]}"; do
    [[ ${args[$i]} == @* ]] && args[$i]="$dir/${args[$i]#@}"
  done
  "$game" "${args[@]}" --screenshot "$out"
fi
