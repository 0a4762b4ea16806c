#!/usr/bin/env bash
# One golden picture: render it through the desktop build with the software renderer and
# compare it with the stored picture. NAME.scn is a scenario whose last frame is the picture;
# NAME.args holds the game's arguments that make it instead (the picture board, or a scenario of
# the folder, @NAME.scn, drawn at another window size).
#   golden_check.sh FISHFARM PNGDIFF NAME OUTDIR
set -euo pipefail
game=$1 pngdiff=$2 name=$3 out=$4
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$out"
bash "$here/render_golden.sh" "$game" "$name" "$out/$name.png"
"$pngdiff" "$here/golden/$name.png" "$out/$name.png" "$out/$name.diff.png"
