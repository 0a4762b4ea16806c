// A level's level-end animation: it plays through once, stops on its last frame and plays the
// chime clip beside it.
#include "data/kinds.hpp"
#include "data/level_ends.hpp"
#include "data/picture_names.hpp"
#include "shell/shell_common.hpp"
#include "shell/shell_kinds.hpp"

namespace ff::shell {

void registerLevelEnds(KindLibrary& library) {
  for (const auto& row : data::kLevelEnds) {
    std::string title = kinds::levelled("shell.ending.title", row.level);
    addLookKind(library, title, Look{0, 0, data::kEndTitleW, data::kEndTitleH, pictures::kTitle, kSand, row.title, 96});

    KindBuilder b(kinds::levelled(kEndingKind, row.level));
    b.frames(row.endingFrames).look(backdrop(kDeepWater));
    b.child("", title, 1, row.endingFrames, data::kEndTitleX, data::kEndTitleY);
    addSwimmingFish(b, row.endingFrames, data::kEndFishY);
    b.stopsOn(row.endingFrames, [chime = row.chime](Clip& c) { c.parent().child(chime).play(); });
    library.add(b.build());
  }
}

}  // namespace ff::shell
