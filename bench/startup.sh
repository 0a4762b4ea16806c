#!/usr/bin/env bash
# Start-up of the desktop build: time from starting the process to its first frame on screen,
# and the peak memory, with the dummy video and audio drivers (no display needed).
#   bench/startup.sh [BUILD_DIR]     (default build-release; needs FISHFARM_SDL ON)
set -euo pipefail
build=${1:-build-release}
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
echo "to the first frame (best of 5):"
best=""
for _ in 1 2 3 4 5; do
  line=$("$build/bench/bench-first-frame" "$data" "$EPOCHREALTIME")
  ms=${line#first frame after }
  ms=${ms%% ms*}
  if [[ -z $best ]] || awk -v a="$ms" -v b="${best%% *}" 'BEGIN { exit !(a < b) }'; then best="$ms ms: $line"; fi
done
echo "  ${best#* ms: }"
echo "the game itself, one step and its picture written (fishfarm --frames 1 --screenshot):"
if [[ -x /usr/bin/time ]]; then
  /usr/bin/time -f "  %e s wall, peak memory %M KB" "$build/fishfarm" --frames 1 --screenshot "$data/first.png" --data "$data"
else
  echo "  (install GNU time for this figure)"
fi
