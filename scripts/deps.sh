#!/usr/bin/env bash
# Installs the Debian packages a command needs, only those that are missing.
#   deps.sh play        building and playing the desktop game
#   deps.sh [test]      and every test: the unit tests, benchmarks, fuzz targets, fault injection
#                       and the format check (the default)
#   deps.sh callgrind   and valgrind (scripts/callgrind.sh)
#   deps.sh bench       and Xvfb for the desktop benchmark (scripts/bench.sh)
set -euo pipefail
group=${1:-test}
packages=(g++ cmake ninja-build pkg-config libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev
  fonts-dejavu-core)
case $group in
  play) ;;
  test | callgrind | bench)
    packages+=(libgtest-dev libgmock-dev libbenchmark-dev)
    packages+=(clang libclang-rt-dev)  # the fuzz targets (scripts/fuzz.sh), with the default clang's libFuzzer
    packages+=(strace)        # fault injection in the storage and command-line tests
    packages+=(clang-format)  # scripts/format.sh --check
    if [[ $group == callgrind ]]; then packages+=(valgrind); fi
    if [[ $group == bench ]]; then packages+=(xvfb); fi
    ;;
  *)
    echo "usage: deps.sh [play|test|callgrind|bench]" >&2
    exit 2
    ;;
esac
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "installing: ${missing[*]}"
  if [[ $(id -u) != 0 ]]; then
    echo "deps.sh: installing needs root: run as root, or: sudo apt-get install ${missing[*]}" >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq "${missing[@]}"
fi
