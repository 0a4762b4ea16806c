// A level's intro: its title and what the level asks of the player, then on to the play
// screen when the animation ends.
#include "data/kinds.hpp"
#include "data/level_intros.hpp"
#include "data/picture_names.hpp"
#include "shell/shell_common.hpp"
#include "shell/shell_kinds.hpp"

namespace ff::shell {

void registerLevelIntros(KindLibrary& library) {
  for (const auto& row : data::kLevelIntros) {
    std::string title = kinds::levelled("shell.intro.title", row.level);
    std::string line = kinds::levelled("shell.intro.line", row.level);
    addLookKind(library, title,
                Look{0, 0, data::kIntroTitleW, data::kIntroTitleH, pictures::kTitle, kSand, row.title, 110});
    addLookKind(library, line, words(data::kIntroLineW, data::kIntroLineH, row.line, 34, kSand));

    KindBuilder b = rootMovingAnimation(kinds::levelled(kIntroKind, row.level), row.frames);
    b.look(backdrop(kWater));
    b.child("", title, 1, row.frames, data::kIntroTitleX, data::kIntroTitleY);
    b.child("", line, 1, row.frames, data::kIntroLineX, data::kIntroLineY);
    addSwimmingFish(b, row.frames, data::kIntroFishY);
    library.add(b.build());
  }
}

}  // namespace ff::shell
