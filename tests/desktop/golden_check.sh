#!/usr/bin/env bash
# One golden picture: run its scenario through the desktop build with the software renderer
# and compare the last frame with the stored picture.
#   golden_check.sh FISHFARM PNGDIFF NAME OUTDIR
set -euo pipefail
game=$1 pngdiff=$2 name=$3 out=$4
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$out"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
"$game" --script "$here/golden/$name.scn" --screenshot "$out/$name.png"
"$pngdiff" "$here/golden/$name.png" "$out/$name.png" "$out/$name.diff.png"
