# Shared by the desktop's shell tests: the game's path made absolute, a scratch folder removed on
# exit, and a count of failures (the test's exit status).
#   source checks.sh FISHFARM
set -uo pipefail
game=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
