#!/usr/bin/env bash
# A slot file that is a symbolic link, met by the real programs (the driver, and the desktop's
# scenario runs when given) while level 3 is won at 600:
#  - a link that leads nowhere (a drive not mounted, say) is unreadable: said once, and the link
#    is never replaced by a file of its own;
#  - a link to a file is stored through: the target, in its own folder, gets the new score and
#    the link stays as it was.
# Usage: links.sh DRIVER [DESKTOP]
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
scenario=$here/level3_won_once.scn
source "$here/programs.sh" "$@"
# (fresh_folder leaves lvl4.slot to each case; elsewhere is a folder beside it.)

run() {
  if [ "$program" = "${programs[0]}" ]; then
    timeout 120 "$program" --data "$data" "$scenario" >/dev/null 2>"$work/err"
  else
    timeout 120 "$program" --script "$scenario" --data "$data" >/dev/null 2>"$work/err"
  fi
  status=$?
  said=$(cat "$work/err")
}

for program in "${programs[@]}"; do
  case_name="a link that leads nowhere"
  fresh_folder
  elsewhere=$work/elsewhere-$RANDOM$RANDOM
  mkdir "$elsewhere"
  ln -s "$elsewhere/unmounted/lvl4.slot" "$data/lvl4.slot"
  run
  [ "$status" = 0 ] || fail "exit status $status: $said"
  [ "$(readlink "$data/lvl4.slot")" = "$elsewhere/unmounted/lvl4.slot" ] || fail "the link was replaced"
  [ ! -e "$elsewhere/unmounted" ] || fail "something was made where the link leads"
  [ "$(grep -cF "cannot read $data/lvl4.slot: it is a link to something that is not there" <<<"$said")" = 1 ] ||
    fail "not said once: $said"
  [ "$(ls -A "$data" | grep -vc '^lvl[234]\.slot$')" = 0 ] || fail "left in the folder: $(ls -A "$data")"

  case_name="a link to a file"
  fresh_folder
  elsewhere=$work/elsewhere-$RANDOM$RANDOM
  mkdir "$elsewhere"
  printf 'l4 500\n' >"$elsewhere/best4"
  ln -s "$elsewhere/best4" "$data/lvl4.slot"
  run
  [ "$status" = 0 ] || fail "exit status $status: $said"
  [ -z "$said" ] || fail "something was said: $said"
  [ "$(readlink "$data/lvl4.slot")" = "$elsewhere/best4" ] || fail "the link was replaced"
  [ "$(cat "$elsewhere/best4")" = "l4 600" ] || fail "the target holds '$(cat "$elsewhere/best4")', not 'l4 600'"
  [ "$(ls -A "$elsewhere")" = best4 ] || fail "left beside the target: $(ls -A "$elsewhere")"
  [ "$(ls -A "$data" | grep -vc '^lvl[234]\.slot$')" = 0 ] || fail "left in the folder: $(ls -A "$data")"
done

[ "$failures" = 0 ] && echo "both links were handled"
[ "$failures" = 0 ]
