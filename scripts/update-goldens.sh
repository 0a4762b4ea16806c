#!/usr/bin/env bash
# Re-makes the golden pictures of the desktop tests, with the software renderer as CI uses it.
# Look at every picture before committing it.
#   scripts/update-goldens.sh [NAME...]   (default: every tests/desktop/golden/*.scn and *.args)
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DFISHFARM_SDL=ON >/dev/null
cmake --build build --target fishfarm-desktop
names=("$@")
if [ ${#names[@]} -eq 0 ]; then
  for f in tests/desktop/golden/*.scn tests/desktop/golden/*.args; do
    [ -e "$f" ] && names+=("$(basename "${f%.*}")")
  done
fi
for name in "${names[@]}"; do
  bash tests/desktop/render_golden.sh build/fishfarm "$name" "tests/desktop/golden/$name.png"
  echo "made tests/desktop/golden/$name.png"
done
