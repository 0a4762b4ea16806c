#!/usr/bin/env bash
# The desktop game's load in a real X window: the share of one core it takes and its peak memory,
# on the still main menu and on the busiest level-6 farm (bench/busy_level6.scn, played at full
# speed by `fishfarm --start` before the measuring begins).
#   bench/desktop_load.sh [BUILD_DIR] [--display :N] [--warmup S] [--window S]
# BUILD_DIR defaults to build-release (it needs FISHFARM_SDL ON). Without --display an Xvfb of
# its own is started on a free display and stopped at the end. CPU is read from /proc/PID/stat
# (user + system time) over the window, after the warm-up; peak memory is VmHWM. Each case is
# measured in the game's own window (1280 x 720) and again after the window is resized to
# 1920 x 1080 (a full-screen 1080p display; needs xdotool).
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-release
display=""
warmup=4
window=6
while (($#)); do
  case $1 in
    --display) display=$2; shift 2 ;;
    --warmup) warmup=$2; shift 2 ;;
    --window) window=$2; shift 2 ;;
    *) build=$1; shift ;;
  esac
done
game=$build/fishfarm
if [[ ! -x $game ]]; then
  echo "no desktop game at $game (build it with -DFISHFARM_SDL=ON)" >&2
  exit 2
fi
work=$(mktemp -d)
xvfb_pid=""
game_pid=""
cleanup() {
  if [[ -n $game_pid ]]; then kill "$game_pid" 2>/dev/null || true; fi
  if [[ -n $xvfb_pid ]]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

if [[ -z $display ]]; then
  command -v Xvfb >/dev/null || { echo "no Xvfb to start (install xvfb, or pass --display)" >&2; exit 2; }
  for n in $(seq 90 140); do
    [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]] && continue
    Xvfb ":$n" -screen 0 1920x1080x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 50); do
      [[ -e /tmp/.X11-unix/X$n ]] && break
      sleep 0.1
    done
    if [[ -e /tmp/.X11-unix/X$n ]] && kill -0 "$xvfb_pid" 2>/dev/null; then
      display=":$n"
      break
    fi
    kill "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=""
  done
  [[ -n $display ]] || { echo "could not start an Xvfb on a free display" >&2; exit 2; }
fi

ticks=$(getconf CLK_TCK)
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

# measure NAME EXTRA_WARMUP SIZE ARGS...: prints one line with the CPU share and the peak memory.
# SIZE is "-" for the game's own window size, or WxH to resize the window to once it shows.
measure() {
  local name=$1 extra=$2 size=$3
  shift 3
  rm -rf "$work/data"
  DISPLAY=$display "$game" --data "$work/data" "$@" >"$work/$name.log" 2>&1 &
  game_pid=$!
  if [[ $size != - ]]; then
    command -v xdotool >/dev/null || { echo "$name: needs xdotool to resize the window" >&2; exit 2; }
    local win_id=""
    for _ in $(seq 100); do
      win_id=$(DISPLAY=$display xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null | head -1) || true
      [[ -n $win_id ]] && break
      sleep 0.1
    done
    [[ -n $win_id ]] || { echo "$name: no window to resize" >&2; exit 1; }
    DISPLAY=$display xdotool windowsize "$win_id" "${size%x*}" "${size#*x}"
  fi
  sleep "$((warmup + extra))"
  if ! kill -0 "$game_pid" 2>/dev/null; then
    echo "$name: the game ended early:" >&2
    cat "$work/$name.log" >&2
    exit 1
  fi
  local t0 c0 t1 c1
  t0=$EPOCHREALTIME
  c0=$(cpu_ticks "$game_pid")
  sleep "$window"
  c1=$(cpu_ticks "$game_pid")
  t1=$EPOCHREALTIME
  local hwm
  hwm=$(awk '/^VmHWM:/ { print $2 }' "/proc/$game_pid/status")
  kill "$game_pid"
  wait "$game_pid" 2>/dev/null || true
  game_pid=""
  awk -v n="$name" -v c="$((c1 - c0))" -v hz="$ticks" -v t0="$t0" -v t1="$t1" -v kb="$hwm" \
    'BEGIN { printf "  %-18s CPU %5.1f %% of a core over %.1f s, peak memory %.0f MB\n", n, 100 * c / hz / (t1 - t0), t1 - t0, kb / 1024 }'
  grep -E '^fishfarm: (renderer|frames|stall)' "$work/$name.log" | sed 's/^/    /' || true
}

echo "desktop load on $display ($game), after ${warmup} s of warm-up:"
# The main menu is still once its opening has played (about 9 s).
measure still-menu 8 - --verbose
measure busy-level6 0 - --verbose --start bench/busy_level6.scn
measure still-menu-1080p 8 1920x1080 --verbose
measure busy-level6-1080p 0 1920x1080 --verbose --start bench/busy_level6.scn
