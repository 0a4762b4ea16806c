#!/usr/bin/env bash
# A run that Ctrl-C, SIGTERM, SIGHUP or SIGQUIT stops before its end stops at once, as the signal
# says (status 128 + its number), and leaves no temporary folder behind; with --data it stops as
# well. A driver whose output pipe closes (`fishfarm-script --trace x.scn | head`) leaves none
# either.
#   stopped_run.sh PROGRAM [OPTION...]   (the options go before the endless run's own arguments:
#                                         `--script` for the desktop, nothing for the driver)
source "$(dirname "$0")/../desktop/checks.sh" "$1"
shift
# A scenario that would run for hours.
printf 'launch\nuntil step == 999 max 2000000000\n' >"$work/endless.scn"
set -m  # the runs go in the background with Ctrl-C left as it is, not ignored

# stop SIGNAL WHAT ARGUMENT...: starts the run, sends SIGNAL once it has begun, and checks the end.
stop() {
  local signal=$1 what=$2
  shift 2
  rm -rf "$work/tmp" && mkdir "$work/tmp"
  TMPDIR=$work/tmp "$game" "$@" >"$work/out" 2>&1 &
  local pid=$! waited=0
  # Begun: its temporary folder is there (with --data, none ever is: it is given a moment).
  until [[ -n $(ls -A "$work/tmp") ]] || ((waited == 600)) || [[ $* == *--data* && $waited == 20 ]]; do
    sleep 0.05
    waited=$((waited + 1))
  done
  kill -s "$signal" "$pid"
  waited=0
  while kill -0 "$pid" 2>/dev/null && ((waited < 600)); do
    sleep 0.05
    waited=$((waited + 1))
  done
  if kill -0 "$pid" 2>/dev/null; then
    fail "$what: still running 30 seconds after SIG$signal"
    kill -s KILL "$pid"
  fi
  wait "$pid"
  local code=$? want=$((128 + $(kill -l "$signal")))
  [[ $code == "$want" ]] || fail "$what: exit status $code after SIG$signal, expected $want: $(cat "$work/out")"
  [[ -z $(ls -A "$work/tmp") ]] || fail "$what: SIG$signal left in TMPDIR: $(ls -A "$work/tmp")"
}

for signal in INT TERM HUP QUIT; do
  stop "$signal" "a scenario" "$@" "$work/endless.scn"
  stop "$signal" "a scenario with --data" "$@" "$work/endless.scn" --data "$work/data"
done
# Random play, and a closed output pipe, in the driver only.
if [[ $# == 0 ]]; then
  { printf 'launch\n'; for ((i = 0; i < 2000; i++)); do printf 'dump\n'; done; } >"$work/dumps.scn"
  rm -rf "$work/tmp" && mkdir "$work/tmp"
  TMPDIR=$work/tmp "$game" --trace "$work/dumps.scn" 2>"$work/out" | head -n 2 >/dev/null
  codes=("${PIPESTATUS[@]}")
  [[ ${codes[0]} == 141 ]] || fail "a closed pipe: exit status ${codes[0]}, expected 141: $(cat "$work/out")"
  [[ -z $(ls -A "$work/tmp") ]] || fail "a closed pipe left in TMPDIR: $(ls -A "$work/tmp")"
  for signal in INT TERM; do stop "$signal" "random play" --monkey 1 --events 2000000000; done
fi
exit $((failures > 0))
