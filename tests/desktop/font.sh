#!/usr/bin/env bash
# Without a usable font the desktop does not start: a missing, broken or empty font, or a pipe,
# device or folder in its place (refused at once, never waited on), stops it with a message that
# names the font file and the package that provides it.
#   font.sh FISHFARM
source "$(dirname "$0")/checks.sh" "$1"
real=""
for dir in /usr/share/fonts/truetype/dejavu /usr/share/fonts/dejavu /usr/share/fonts/TTF /usr/local/share/fonts; do
  [[ -f $dir/DejaVuSans.ttf ]] && real=$dir/DejaVuSans.ttf && break
done

# start NAME STATUS TEXT ARGUMENT...: starts the game with FISHFARM_FONT_DIR=$work/NAME.
start() {
  local name=$1 want=$2 text=$3
  shift 3
  local out code
  out=$(FISHFARM_FONT_DIR=$work/$name timeout -s KILL 30 "$game" --data "$work/data" "$@" 2>&1)
  code=$?
  [[ $code == "$want" ]] || fail "font $name, $*: exit status $code, expected $want"$'\n'"$out"
  if [[ -n $text && $out != *"$text"*"fonts-dejavu-core"* ]]; then
    fail "font $name, $*: expected the output to hold \"$text\" and the package"$'\n'"$out"
  fi
}

mkdir -p "$work"/{missing,pipe,folder,device,broken,empty,real}
mkfifo "$work/pipe/DejaVuSans.ttf"
mkdir "$work/folder/DejaVuSans.ttf"
ln -s /dev/zero "$work/device/DejaVuSans.ttf"
head -c 4096 /dev/urandom >"$work/broken/DejaVuSans.ttf"
: >"$work/empty/DejaVuSans.ttf"
for run in "1 --frames 1" "2 --script $(dirname "$0")/round_trip.scn"; do
  read -r status args <<<"$run"
  start missing "$status" "$work/missing/DejaVuSans.ttf: missing" $args
  start pipe "$status" "$work/pipe/DejaVuSans.ttf: not a regular file" $args
  start folder "$status" "$work/folder/DejaVuSans.ttf: not a regular file" $args
  start device "$status" "$work/device/DejaVuSans.ttf: not a regular file" $args
  start broken "$status" "$work/broken/DejaVuSans.ttf: not a font it can use" $args
  start empty "$status" "$work/empty/DejaVuSans.ttf: empty" $args
done
# The font itself, alone in the folder, is all it needs (bold falls back to it).
if [[ -n $real ]]; then
  cp "$real" "$work/real/"
  start real 0 "" --frames 1
fi
exit $((failures > 0))
