#!/usr/bin/env bash
# The scripts say when what they need is missing or fails, and never end as if all went well:
# the format check without clang-format, the instruction count with a valgrind that fails, and
# the fault injection run without its programs.
#   failures_said.sh SOURCE_DIR BUILD_DIR
set -uo pipefail
source_dir=$(realpath "$1")
build=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
# run COMMAND...: sets code and out (stdout and stderr).
run() {
  out=$(timeout -s KILL 120 "$@" 2>&1)
  code=$?
}

# A PATH with the shell and git but no clang-format.
mkdir "$work/bin"
for tool in bash dirname git; do ln -s "$(command -v "$tool")" "$work/bin/$tool"; done
run env PATH="$work/bin" bash "$source_dir/scripts/format.sh" --check
[[ $code == 1 && $out == *"clang-format is missing"*"deps.sh"* ]] ||
  fail "format.sh --check without clang-format: status $code: $out"

# A valgrind that fails: no count of 0 is reported.
mkdir "$work/broken"
printf '#!/bin/sh\necho "valgrind: cannot start" >&2\nexit 1\n' >"$work/broken/valgrind"
chmod +x "$work/broken/valgrind"
if [[ -x $build/bench/bench-advance-count ]]; then
  run env PATH="$work/broken:$PATH" bash "$source_dir/scripts/callgrind.sh" "$build"
  [[ $code != 0 && $out != *"instructions per advance"* && $out == *"valgrind"*"failed"* ]] ||
    fail "callgrind.sh with a failing valgrind: status $code: $out"
fi

run bash "$source_dir/tests/storage/injected_faults.sh"
[[ $code == 2 && $out == "usage: injected_faults.sh DRIVER"* ]] || fail "injected_faults.sh run bare: status $code: $out"

[[ $failures == 0 ]]
