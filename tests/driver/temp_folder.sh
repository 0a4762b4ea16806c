#!/usr/bin/env bash
# Where a scenario run keeps its slots when no --data is given: a fresh folder in TMPDIR, removed
# on exit; a TMPDIR that is missing or not a folder is an error (status 2, a message naming it),
# and with --data no temporary folder is made at all.
#   temp_folder.sh PROGRAM ARGUMENT...   (a run that stores a slot; --data goes right after PROGRAM)
set -uo pipefail
program=$1
shift
run=("$@")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# expect STATUS TEXT TMPDIR-VALUE [OPTION...]: runs the program with the options, then the run's arguments.
# (A wrapper such as strace may be put in front through the array `wrap`.)
wrap=()
expect() {
  local want=$1 text=$2 tmp=$3
  shift 3
  local out code
  out=$(TMPDIR=$tmp "${wrap[@]}" "$program" "$@" "${run[@]}" 2>&1)
  code=$?
  local what="TMPDIR=$tmp ${wrap[*]} $program $* ${run[*]}"
  if [[ $code != "$want" ]]; then
    echo "FAIL: $what: exit status $code, expected $want"$'\n'"$out"
    failures=$((failures + 1))
  elif [[ -n $text && $out != *"$text"* ]]; then
    echo "FAIL: $what: expected the output to hold \"$text\""$'\n'"$out"
    failures=$((failures + 1))
  fi
}

touch "$work/plain-file"
mkdir "$work/tmp" "$work/data"
expect 2 "$work/missing" "$work/missing"
expect 2 "$work/plain-file" "$work/plain-file"
# A folder that is there is used, and is left as it was found.
expect 0 "" "$work/tmp"
if [[ -n $(ls -A "$work/tmp") ]]; then
  echo "FAIL: the run left behind: $(ls -A "$work/tmp")"
  failures=$((failures + 1))
fi
# A folder in which nothing can be made (as the system refuses it even to root).
skipped=""
if ! command -v strace >/dev/null; then
  skipped="a TMPDIR in which nothing can be made (needs strace; bash scripts/deps.sh installs it)"
else
  # (LeakSanitizer, in a sanitized build, cannot run under strace.)
  wrap=(env "ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
    strace -f -qq -o /dev/null -e trace=mkdir -e inject=mkdir:error=EACCES)
  expect 2 "$work/tmp" "$work/tmp"
  wrap=()
fi
# With --data, TMPDIR is never looked at.
expect 0 "" "$work/missing" --data "$work/data"
expect 0 "" "$work/tmp" --data "$work/data"
if [[ -n $(ls -A "$work/tmp") ]]; then
  echo "FAIL: a temporary folder was made although --data was given: $(ls -A "$work/tmp")"
  failures=$((failures + 1))
fi
# A --data folder that is missing is made.
expect 0 "" "$work/missing" --data "$work/made/below"
[[ -d $work/made/below && -n $(ls -A "$work/made/below") ]] || {
  echo "FAIL: the missing --data folder was not made and used"
  failures=$((failures + 1))
}
# The slots the run stored landed in the --data folder, nowhere else.
if [[ -z $(ls -A "$work/data") ]]; then
  echo "FAIL: nothing was stored in the --data folder"
  failures=$((failures + 1))
fi
if ((failures == 0)) && [[ -n $skipped ]]; then
  echo "SKIPPED: $skipped"
  exit 77
fi
exit $((failures > 0))
