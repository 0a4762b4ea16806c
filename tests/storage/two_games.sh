#!/usr/bin/env bash
# Two games on one data folder: level 3 is won at 1200 by one and at 1500 by the other at the
# same moment, with 900 stored for it before, again and again. Whatever the order, the slot ends
# at 1500 (a best score never goes down), no temporary file is left, and neither program says
# that the old file is kept when it is not.
# Usage: two_games.sh DRIVER [DESKTOP] [PAIRS]   (the desktop, when given, races the driver)
set -uo pipefail
driver=$1
desktop=${2:-}
pairs=${3:-20}
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# win SCORE: a scenario that wins level 3 at SCORE once.
win() {
  cat <<SCN
launch
until step == 3
click mainmenu/level3btn
until step == 11
set farm/goal2/cprofit text "$1"
set farm/goal1t text "1"
set farm/goal2t text "1"
until farm/sukses2 frame == 2 max 6
click farm/sukses2/okbtn
until step == 3 max 400
SCN
}
win 1200 >"$work/win1200.scn"
win 1500 >"$work/win1500.scn"

# play PROGRAM SCENARIO ERR: one game on $data, its stderr in ERR.
play() {
  if [ "$1" = "$driver" ]; then
    "$1" --data "$data" "$2" >/dev/null 2>"$3"
  else
    "$1" --script "$2" --data "$data" >/dev/null 2>"$3"
  fi
}

race() {
  local first=$1 second=$2 below=0 pair
  for ((pair = 1; pair <= pairs; pair++)); do
    data=$work/data-$pair
    mkdir -p "$data"
    printf 'l2 30\n' >"$data/lvl2.slot"
    printf 'l3 60\n' >"$data/lvl3.slot"
    printf 'l4 900\n' >"$data/lvl4.slot"
    play "$first" "$work/win1200.scn" "$work/err1" &
    local one=$!
    play "$second" "$work/win1500.scn" "$work/err2" &
    local two=$!
    wait $one
    local s1=$?
    wait $two
    local s2=$?
    local content
    content=$(cat "$data/lvl4.slot" 2>/dev/null)
    if [ "$content" != "l4 1500" ]; then
      below=$((below + 1))
      echo "FAIL [$(basename "$first") and $(basename "$second"), pair $pair]: lvl4.slot holds '$content', not 'l4 1500'"
    fi
    [ "$s1$s2" = 00 ] || echo "FAIL [pair $pair]: exit statuses $s1 and $s2: $(cat "$work/err1" "$work/err2")"
    [ "$s1$s2" = 00 ] || failures=$((failures + 1))
    if grep -q "old file is kept" "$work/err1" "$work/err2"; then
      echo "FAIL [pair $pair]: a program said the old file is kept: $(cat "$work/err1" "$work/err2")"
      failures=$((failures + 1))
    fi
    local left
    left=$(ls -A "$data" | grep -v '^lvl[234]\.slot$')
    if [ -n "$left" ]; then
      echo "FAIL [pair $pair]: left in the folder: $left"
      failures=$((failures + 1))
    fi
    rm -rf "$data"
  done
  echo "$(basename "$first") and $(basename "$second"): $below of $pairs pairs ended below 1500"
  failures=$((failures + below))
}

race "$driver" "$driver"
[ -n "$desktop" ] && race "$desktop" "$driver"
[ "$failures" = 0 ]
