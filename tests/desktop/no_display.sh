#!/usr/bin/env bash
# Without a display that answers, the watched game never runs in a window nobody sees: it ends at
# once, non-zero, with one line naming the display and how to get one. A run that ends on its own
# (a scenario, N frames and their picture) and a driver asked for by name still go. The play
# command refuses the same way, before it installs or builds anything.
#   no_display.sh FISHFARM SOURCE_DIR
source "$(dirname "$0")/checks.sh" "$1"
source_dir=$(realpath "$2")
# A display number nobody serves: no socket for it, and DISPLAY pointing at it.
number=9871
while [ -e "/tmp/.X11-unix/X$number" ]; do number=$((number + 1)); done
# Without a named driver SDL starts its D-Bus connection, which libdbus keeps for the life of the
# process: not a leak of the game's.
printf 'leak:libdbus-1.so\n' >"$work/lsan.supp"
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$work/lsan.supp:print_suppressions=0"
stale=(env -u SDL_VIDEODRIVER -u WAYLAND_DISPLAY DISPLAY=":$number" SDL_AUDIODRIVER=dummy)
unset_all=(env -u SDL_VIDEODRIVER -u WAYLAND_DISPLAY -u DISPLAY SDL_AUDIODRIVER=dummy)

# refused WHAT TEXT COMMAND...: ends within the time, non-zero, with one line holding TEXT and
# the way to a display, and nothing on stdout.
refused() {
  local what=$1 text=$2
  shift 2
  local out err code
  out=$(timeout -s KILL 20 "$@" 2>"$work/err")
  code=$?
  err=$(cat "$work/err")
  [[ $code != 0 && $code != 137 ]] || fail "$what: exit status $code (137: it ran on, unseen)"
  [[ $(wc -l <"$work/err") == 1 ]] || fail "$what: not one line: $err"
  [[ $err == *"$text"*"xvfb-run"* ]] || fail "$what: expected \"$text\" and xvfb-run: $err"
  [[ -z $out ]] || fail "$what: printed on stdout: $out"
}
# goes WHAT COMMAND...: ends with status 0.
goes() {
  local what=$1
  shift
  local out code
  out=$(timeout -s KILL 60 "$@" 2>&1)
  code=$?
  [[ $code == 0 ]] || fail "$what: exit status $code: $out"
}

refused "a stale DISPLAY" "DISPLAY=:$number cannot be reached" "${stale[@]}" "$game" --data "$work/data"
refused "no DISPLAY" "neither DISPLAY nor WAYLAND_DISPLAY" "${unset_all[@]}" "$game" --data "$work/data"
refused "a stale DISPLAY, the gallery" "DISPLAY=:$number" "${stale[@]}" "$game" --gallery
refused "a stale DISPLAY, a watched game's screenshot" "DISPLAY=:$number" "${stale[@]}" "$game" --data "$work/data" \
  --screenshot "$work/watched.png"
goes "the gallery's picture" "${stale[@]}" "$game" --gallery --screenshot "$work/gallery.png"
goes "a screenshot" "${stale[@]}" "$game" --frames 2 --data "$work/data" --screenshot "$work/shot.png"
[[ -s $work/shot.png ]] || fail "a screenshot: no picture written"
goes "a scenario" "${stale[@]}" "$game" --script "$(dirname "$0")/round_trip.scn"
# Asked for by name, the offscreen driver plays until the game is stopped.
timeout 3 "${stale[@]}" SDL_VIDEODRIVER=offscreen "$game" --data "$work/data" >/dev/null 2>"$work/err"
code=$?
[[ $code == 124 ]] || fail "the offscreen driver by name: exit status $code, not stopped by the time: $(cat "$work/err")"
# The play command says so before installing or building anything (it never reaches them here:
# a build would outlast the time).
refused "scripts/play.sh, no DISPLAY" "neither DISPLAY nor WAYLAND_DISPLAY" "${unset_all[@]}" bash "$source_dir/scripts/play.sh"

[[ $failures == 0 ]]
