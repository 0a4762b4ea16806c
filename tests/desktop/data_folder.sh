#!/usr/bin/env bash
# Where the desktop keeps best scores: --data (made when missing; a file there is an error), else
# the per-user folder; with none to be had it says so and plays without storing, and never
# reads or writes slots in the folder it was started from.
#   data_folder.sh FISHFARM
source "$(dirname "$0")/checks.sh" "$1"
# Without strace the slots the game opens are not seen: only what it leaves behind is checked.
skipped=""
command -v strace >/dev/null || skipped="whether slots in the start folder are opened (needs strace; bash scripts/deps.sh installs it)"

# play STATUS TEXT ENV... -- ARGUMENT...: plays 480 frames (the main menu reads every slot) from
# a fresh start folder, with the environment changed as given.
play() {
  local want=$1 text=$2
  shift 2
  local env=()
  while [[ $1 != -- ]]; do
    env+=("$1")
    shift
  done
  shift
  rm -rf "$work/start" "$work/calls"
  mkdir "$work/start"
  local trace=()
  # (LeakSanitizer, in a sanitized build, cannot run under strace.)
  command -v strace >/dev/null && trace=(env "ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
    strace -f -qq -o "$work/calls" -e trace=open,openat,mkdir,creat)
  local out code
  out=$(cd "$work/start" && env "${env[@]}" "${trace[@]}" "$game" --frames 480 "$@" 2>&1)
  code=$?
  local what="env ${env[*]} fishfarm --frames 480 $*"
  [[ $code == "$want" ]] || fail "$what: exit status $code, expected $want"$'\n'"$out"
  if [[ -n $text && $out != *"$text"* ]]; then fail "$what: expected the output to hold \"$text\""$'\n'"$out"; fi
  if [[ -z $text && -n $out ]]; then fail "$what: expected nothing on stderr"$'\n'"$out"; fi
  [[ -z $(ls -A "$work/start") ]] || fail "$what: left in the start folder: $(ls -A "$work/start")"
  if [[ -f $work/calls ]] && grep -E '"(\./)?lvl[0-9]\.slot' "$work/calls"; then
    fail "$what: reached slots in the start folder"
  fi
}

touch "$work/plain-file"
mkdir -p "$work/xdg" "$work/home"
play 0 "no folder for best scores (neither HOME nor XDG_DATA_HOME" -u HOME -u XDG_DATA_HOME --
play 0 "no folder for best scores (neither HOME nor XDG_DATA_HOME" HOME=relative XDG_DATA_HOME= --
play 0 "XDG_DATA_HOME ($work/plain-file) is not a folder" XDG_DATA_HOME="$work/plain-file" HOME="$work/home" --
play 0 "$work/plain-file/.local/share/fishfarm/fishfarm: $work/plain-file is not a folder" -u XDG_DATA_HOME HOME="$work/plain-file" --
play 0 "" XDG_DATA_HOME="$work/xdg" --
[[ -d $work/xdg/fishfarm/fishfarm ]] || fail "the per-user folder was not made in XDG_DATA_HOME"
play 0 "" -u XDG_DATA_HOME HOME="$work/home" --
[[ -d $work/home/.local/share/fishfarm/fishfarm ]] || fail "the per-user folder was not made below HOME"
play 0 "" -u HOME -u XDG_DATA_HOME -- --data "$work/given/below"
[[ -d $work/given/below ]] || fail "the --data folder was not made"
# A HOME or XDG_DATA_HOME that is missing is never made; the game's own folders below one that
# is there are, for the user alone whatever the umask.
play 0 "no folder for best scores ($work/no-home/.local/share/fishfarm/fishfarm: $work/no-home is not there" \
  -u XDG_DATA_HOME HOME="$work/no-home" --
play 0 "no folder for best scores ($work/no-xdg/fishfarm/fishfarm: $work/no-xdg is not there" \
  XDG_DATA_HOME="$work/no-xdg" HOME="$work/home" --
[[ ! -e $work/no-home && ! -e $work/no-xdg ]] || fail "a missing HOME or XDG_DATA_HOME was made"
mkdir "$work/open-home"
umask 0
play 0 "" -u XDG_DATA_HOME HOME="$work/open-home" --
play 0 "" -u HOME -u XDG_DATA_HOME -- --data "$work/open/below"
umask 022
for made in open-home/.local open-home/.local/share open-home/.local/share/fishfarm \
  open-home/.local/share/fishfarm/fishfarm open open/below; do
  [[ $(stat -c %a "$work/$made") == 700 ]] || fail "$made was made $(stat -c %a "$work/$made"), not 700"
done
play 2 "cannot use $work/plain-file as the --data folder: it is not a folder" -u HOME -- --data "$work/plain-file"
if ((failures == 0)) && [[ -n $skipped ]]; then
  echo "SKIPPED: $skipped"
  exit 77
fi
exit $((failures > 0))
