#!/usr/bin/env bash
# Without a sound device the game says in one line that it plays silently, and the sound
# library's own complaints stay out of sight. ALSA is pointed at an empty configuration, so that
# no device opens on any machine.
#   silent_sound.sh FISHFARM
source "$(dirname "$0")/checks.sh" "$1"
out=$(SDL_AUDIODRIVER=alsa ALSA_CONFIG_PATH=/dev/null timeout -s KILL 30 "$game" --frames 1 --data "$work/data" 2>&1)
code=$?
[[ $code == 0 ]] || fail "exit status $code: $out"
lines=$(printf '%s\n' "$out" | grep -c .)
[[ $lines == 1 && $out == "fishfarm: no sound device ("*"); the game plays silently" ]] ||
  fail "expected one line saying the game plays silently, saw $lines: $out"
exit $((failures > 0))
