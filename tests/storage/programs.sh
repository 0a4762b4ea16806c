# Sourced by the storage scripts: the programs under test (the driver, and the desktop when
# given), a work folder removed on exit, and the helpers every case uses.
#   source programs.sh DRIVER [DESKTOP]
if [ $# -lt 1 ] || [ $# -gt 2 ] || [ -z "$1" ]; then
  echo "usage: $(basename "$0") DRIVER [DESKTOP]   (e.g. build/tools/fishfarm-script build/fishfarm)" >&2
  exit 2
fi
programs=("$1")
[ -n "${2:-}" ] && programs+=("$2")
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
  echo "FAIL [$case_name, $(basename "$program")]: $*"
  failures=$((failures + 1))
}

# fresh_folder [LVL4]: a data folder with level 3 open and LVL4 stored for it (none when empty).
fresh_folder() {
  data=$work/data-$RANDOM$RANDOM
  mkdir "$data"
  printf 'l2 30\n' >"$data/lvl2.slot"
  printf 'l3 60\n' >"$data/lvl3.slot"
  [ -n "${1:-}" ] && printf 'l4 %s\n' "$1" >"$data/lvl4.slot"
}
