#!/usr/bin/env bash
# Re-makes the golden pictures of the desktop tests from their scenarios, with the software
# renderer as CI uses it. Look at every picture before committing it.
#   scripts/update-goldens.sh [NAME...]     (default: every tests/desktop/golden/*.scn)
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja >/dev/null
cmake --build build --target fishfarm-desktop
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
names=("$@")
if [ ${#names[@]} -eq 0 ]; then
  for f in tests/desktop/golden/*.scn; do names+=("$(basename "$f" .scn)"); done
fi
for name in "${names[@]}"; do
  build/fishfarm --script "tests/desktop/golden/$name.scn" --screenshot "tests/desktop/golden/$name.png"
  echo "made tests/desktop/golden/$name.png"
done
