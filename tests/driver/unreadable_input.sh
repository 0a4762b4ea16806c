#!/usr/bin/env bash
# Scenario input that cannot be read whole, given to the driver and, when built, to the
# desktop's --script and --start:
#  - an endless file (/dev/zero) or one over the size limit is refused with status 2, at once;
#  - out of memory is said, with status 2, and the temporary folder is removed;
#  - a read that fails (an error injected with strace at the first read or half-way, and
#    /proc/self/mem, which cannot be read from its start) is status 2 naming the file, never a
#    pass or a silently shortened run.
# Usage: unreadable_input.sh DRIVER [DESKTOP]   (status 77 when strace is missing for a part)
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
driver=$1
desktop=${2:-}
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/tmp"
failures=0

# The address space is capped (so that a program that reads without end fails soon), except
# under AddressSanitizer, which reserves far more address space than any such cap.
cap=1000000
[[ -n ${FISHFARM_SANITIZED:-} ]] && cap=unlimited

# expect STATUS TEXT COMMAND...: runs the command (memory capped, 60 s at most).
expect() {
  local want=$1 text=$2 out code
  shift 2
  out=$(ulimit -v $cap; TMPDIR=$work/tmp timeout 60 "$@" 2>&1 >/dev/null)
  code=$?
  if [[ $code != "$want" ]]; then
    echo "FAIL: $*: exit status $code, expected $want"$'\n'"$out"
    failures=$((failures + 1))
  elif [[ $out != *"$text"* ]]; then
    echo "FAIL: $*: expected the output to hold \"$text\""$'\n'"$out"
    failures=$((failures + 1))
  fi
  if [[ -n $(ls -A "$work/tmp") ]]; then
    echo "FAIL: $*: left in TMPDIR: $(ls -A "$work/tmp")"
    rm -rf "${work:?}/tmp/"*
    failures=$((failures + 1))
  fi
}

runs=("$driver")
[ -n "$desktop" ] && runs+=("$desktop --script" "$desktop --start")
too_large="is larger than 64 MiB, the most a scenario may be"
for run in "${runs[@]}"; do
  # shellcheck disable=SC2086
  expect 2 "/dev/zero" $run /dev/zero
  expect 2 "$too_large" $run /dev/zero
done
# Just over the limit, in lines that each make a command.
head -c $((64 * 1024 * 1024 + 1)) /dev/zero | tr '\0' '\n' >"$work/large.scn"
expect 2 "large.scn: error: the file $too_large" "$driver" "$work/large.scn"

# Out of memory: a file within the limit whose commands do not fit in 200 MB (not under
# AddressSanitizer).
if [[ -z ${FISHFARM_SANITIZED:-} ]]; then
  yes mark | head -c $((60 * 1024 * 1024)) >"$work/many.scn"
  out=$(ulimit -v 200000; TMPDIR=$work/tmp "$driver" "$work/many.scn" 2>&1)
  code=$?
  [[ $code == 2 && $out == *"out of memory"* ]] || {
    echo "FAIL: out of memory: exit status $code: $out"
    failures=$((failures + 1))
  }
  [[ -z $(ls -A "$work/tmp") ]] || {
    echo "FAIL: out of memory: left in TMPDIR: $(ls -A "$work/tmp")"
    failures=$((failures + 1))
  }
fi

# /proc/self/mem cannot be read from its start.
expect 2 "/proc/self/mem: error: cannot read the file: Input/output error" "$driver" /proc/self/mem

if ! command -v strace >/dev/null; then
  echo "SKIPPED: read errors injected with strace (bash scripts/deps.sh installs it)"
  exit 77
fi
# A failing check behind the error: a run that read nothing, or half the file, would pass.
failing=$here/failed_check.scn
cp "$failing" "$work/half.scn"
{
  for ((i = 0; i < 20000; i++)); do echo "# a comment that makes the file longer than one read"; done
  cat "$failing"
} >"$work/half.scn"
eio="error: cannot read the file: Input/output error"
for when in 1 2; do
  for file in "$failing" "$work/half.scn"; do
    [[ $when == 2 && $file == "$failing" ]] && continue  # read whole at the first read
    expect 2 "$(basename "$file"): $eio" strace -f -qq -o /dev/null -P "$file" -e trace=read \
      -e inject=read:error=EIO:when=$when "$driver" "$file"
    [ -n "$desktop" ] && expect 2 "$(basename "$file"): $eio" strace -f -qq -o /dev/null -P "$file" \
      -e trace=read -e inject=read:error=EIO:when=$when "$desktop" --script "$file"
  done
done
[ "$failures" = 0 ] && echo "every unreadable input was refused"
[ "$failures" = 0 ]
