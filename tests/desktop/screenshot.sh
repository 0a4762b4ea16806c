#!/usr/bin/env bash
# A screenshot that cannot be written is an error (a status other than 0 and a message naming the
# file), and never leaves a truncated picture: a target that is there and is not a regular file
# is refused; otherwise the picture goes to a temporary file beside the target, renamed over it
# only once every write and the close succeeded.
#   screenshot.sh FISHFARM
source "$(dirname "$0")/checks.sh" "$1"

# shot TARGET [LIMIT-KB]: one frame, its picture written to TARGET, files limited to LIMIT-KB
# (a full disk: writes past it fail). Sets code and out.
shot() {
  local target=$1 limit=${2:-unlimited}
  out=$(cd "$work" && trap '' XFSZ && ulimit -f "$limit" &&
    timeout -s KILL 30 "$game" --frames 1 --data "$work/data" --screenshot "$target" 2>&1)
  code=$?
}
refused() {
  local target=$1 text=$2
  if [[ $code == 0 || $code == 137 ]]; then fail "--screenshot $target: exit status $code"; fi
  [[ $out == *"$target"*"$text"* ]] || fail "--screenshot $target: expected a message naming it and \"$text\": $out"
}
leftovers() { find "$work" -maxdepth 1 -name "$1?*" | grep . && fail "temporary files left beside $1"; }

shot /dev/full
refused /dev/full "not a regular file"
mkdir "$work/folder.png"
shot "$work/folder.png"
refused "$work/folder.png" "not a regular file"
mkfifo "$work/pipe.png"
shot "$work/pipe.png"
refused "$work/pipe.png" "not a regular file"
shot "$work/missing/shot.png"
refused "$work/missing/shot.png" "No such file or directory"

# A full disk: the old picture stays as it was and no temporary file is left.
echo "the old picture" >"$work/old.png"
shot "$work/old.png" 16
refused "$work/old.png" "File too large"
[[ $(cat "$work/old.png") == "the old picture" ]] || fail "the old picture was overwritten"
leftovers old.png

# Otherwise the picture replaces the old one whole.
shot "$work/old.png"
[[ $code == 0 && -z $out ]] || fail "--screenshot old.png: exit status $code: $out"
[[ $(head -c 8 "$work/old.png" | od -An -tx1 | tr -d ' ') == 89504e470d0a1a0a ]] || fail "old.png is not a PNG"
leftovers old.png

# The picture board asked for its picture alone ends by itself once it is written.
out=$(cd "$work" && timeout -s KILL 30 "$game" --gallery --screenshot "$work/board.png" 2>&1)
code=$?
[[ $code == 0 ]] || fail "--gallery --screenshot: exit status $code (137: it did not end by itself): $out"
[[ $(head -c 8 "$work/board.png" 2>/dev/null | od -An -tx1 | tr -d ' ') == 89504e470d0a1a0a ]] ||
  fail "board.png is not a PNG"
exit $((failures > 0))
