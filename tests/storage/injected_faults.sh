#!/usr/bin/env bash
# Slot files meet a failing machine: faults injected with strace into the real programs (the
# driver, and the desktop's scenario runs when given), each while level 3 is won twice, at 600
# and at 550.
#  - a write that fails at any step (full disk, no inodes, read-only folder, fsync, close,
#    rename): one line per failed store names the file and the reason, the old file stays as it
#    is, no temporary file is left, and once the fault is gone the next store writes the best;
#  - a slot file that cannot be opened or read is never written over (a stored 900 stays 900)
#    and is said once; once it can be read, the next store weighs the best against it;
#  - a FIFO in place of the slot file is refused at once, never waited on.
# Usage: injected_faults.sh DRIVER [DESKTOP]
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
scenario=$here/level3_won_twice.scn
if [ $# -lt 1 ] || [ $# -gt 2 ] || [ -z "$1" ]; then
  echo "usage: injected_faults.sh DRIVER [DESKTOP]   (e.g. build/tools/fishfarm-script build/fishfarm)" >&2
  exit 2
fi
programs=("$1")
[ -n "${2:-}" ] && programs+=("$2")
if ! command -v strace >/dev/null; then
  echo "strace is missing (bash scripts/deps.sh installs it)"
  exit 77
fi
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"  # LeakSanitizer cannot run traced
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
  echo "FAIL [$case_name, $(basename "$program")]: $*"
  failures=$((failures + 1))
}

# fresh_folder [LVL4]: a data folder with level 3 open and LVL4 (500) stored for it.
fresh_folder() {
  data=$work/data-$RANDOM$RANDOM
  mkdir "$data"
  printf 'l2 30\n' >"$data/lvl2.slot"
  printf 'l3 60\n' >"$data/lvl3.slot"
  printf 'l4 %s\n' "${1:-500}" >"$data/lvl4.slot"
}

# run [strace arguments...]: runs the scenario on $data; sets status and said (its stderr).
run() {
  local prefix=(timeout 120)
  [ $# -gt 0 ] && prefix+=(strace -f -qq -o /dev/null "$@")
  if [ "$program" = "${programs[0]}" ]; then
    "${prefix[@]}" "$program" --data "$data" "$scenario" >"$work/out" 2>"$work/err"
  else
    "${prefix[@]}" "$program" --script "$scenario" --data "$data" >"$work/out" 2>"$work/err"
  fi
  status=$?
  said=$(cat "$work/err")
}

lines_with() { grep -cF -- "$1" <<<"$said"; }

expect_slot() {
  local content
  content=$(cat "$data/lvl4.slot" 2>/dev/null)
  [ "$content" = "$1" ] || fail "$2: lvl4.slot holds '$content', not '$1'"
  [ ! -e "$data/lvl4.slot.tmp" ] || fail "$2: lvl4.slot.tmp was left behind"
}

# fault write|read NAME SYSCALLS ERROR TEXT: SYSCALLS on the temporary file (write) or on the
# slot file (read) fail with ERROR, for the whole run, then only the first time.
fault() {
  local kind=$1 calls=$3 error=$4 text=$5 when says traced first
  case_name=$2
  for when in lasting once; do
    # An unreadable 900 must not become 600.
    if [ "$kind" = read ] && [ "$when" = lasting ]; then fresh_folder 900; else fresh_folder; fi
    traced=$data/lvl4.slot says="cannot read $data/lvl4.slot: $text" first=""
    [ "$kind" = write ] && traced=$data/lvl4.slot.tmp says="could not store $data/lvl4.slot: $text"
    [ "$when" = once ] && first=":when=1"
    run -P "$traced" -e trace="$calls" -e inject="$calls:error=$error$first"
    [ "$status" = 0 ] || fail "the fault $when: exit status $status: $said"
    if [ "$when" = once ]; then
      [ "$(lines_with "$says")" = 1 ] || fail "the fault once: not said once: '$says': $said"
      expect_slot "l4 600" "the fault once, then the next store"
    elif [ "$kind" = write ]; then
      [ "$(lines_with "$says")" = 2 ] || fail "the fault lasting: not said at each store: '$says': $said"
      expect_slot "l4 500" "the fault lasting"
    else
      [ "$(lines_with "$says")" = 1 ] || fail "the fault lasting: not said once: '$says': $said"
      [ "$(lines_with "could not store")" = 0 ] || fail "the fault lasting: a store was tried: $said"
      expect_slot "l4 900" "the fault lasting"
    fi
  done
}

for program in "${programs[@]}"; do
  fault write "full disk" write ENOSPC "writing lvl4.slot.tmp: No space left on device"
  fault write "no inodes" openat ENOSPC "creating lvl4.slot.tmp: No space left on device"
  fault write "read-only folder" openat EROFS "creating lvl4.slot.tmp: Read-only file system"
  fault write "fsync" fsync EIO "syncing lvl4.slot.tmp: Input/output error"
  fault write "close" close EIO "closing lvl4.slot.tmp: Input/output error"
  fault write "rename" rename,renameat,renameat2 EIO "renaming lvl4.slot.tmp to lvl4.slot: Input/output error"
  fault read "open for reading" openat EACCES "Permission denied"
  fault read "read" read EIO "Input/output error"

  case_name="FIFO in place of the slot file"
  fresh_folder
  rm "$data/lvl4.slot"
  mkfifo "$data/lvl4.slot"
  run
  [ "$status" = 0 ] || fail "exit status $status (124: it waited on the FIFO): $said"
  [ -p "$data/lvl4.slot" ] || fail "the FIFO was replaced"
  [ "$(lines_with "cannot read $data/lvl4.slot: it is a FIFO, not a file")" = 1 ] || fail "not said once: $said"
done

[ "$failures" = 0 ] && echo "every injected fault was handled"
[ "$failures" = 0 ]
