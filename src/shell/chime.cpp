// The chime clip of a level-end sequence. It waits until the level-end animation plays it,
// rings, and on its last frame stores the score the level's final result handed on (levels 3
// to 6), silences the game and returns to the main menu. Level 6's chime clip waits on the way
// for its ending animation.
#include <string>

#include "data/kinds.hpp"
#include "data/level_ends.hpp"
#include "data/picture_names.hpp"
#include "data/shell_layout.hpp"
#include "shell/best_scores.hpp"
#include "shell/shell_common.hpp"
#include "shell/shell_kinds.hpp"

namespace ff::shell {

namespace {

void finish(Clip& chime, const data::LevelEnd& row) {
  Clip& root = chime.root();
  // The final result's OK sets the flag; every entry of the play screen clears it, so after Try
  // (or any earlier visit) nothing is stored.
  if (row.storesScore && root.var(handedOnVar(row.level), 0) == 1) {
    if (SlotStore* slots = chime.platform().slots)
      storeBestScore(*slots, slotOfLevel(row.level), root.child(keptScoreName(row.level)).number());
  }
  stopAllSounds(chime);
  root.stopAt(data::kStepMenu);
}

}  // namespace

void registerChimes(KindLibrary& library) {
  for (const auto& row : data::kLevelEnds) {
    KindBuilder b(kinds::levelled(kChimeKind, row.level));
    b.frames(row.chimeLast).look(Look{0, 0, data::kChimeSize, data::kChimeSize, pictures::kCoin, kGold, "", 0});
    b.stopsOn(1);
    b.script(data::kChimeSoundFrame, [](Clip& c) { playSound(c, data::kChimeSound, 1, 1); });
    if (row.chimeWait > 0) {
      b.child("finale", kFinaleKind, row.chimeWait, row.chimeLast, data::kFinaleX, data::kFinaleY);
      b.stopsOn(row.chimeWait);
    }
    b.stopsOn(row.chimeLast, [&row](Clip& c) { finish(c, row); });
    library.add(b.build());
  }
}

}  // namespace ff::shell
