// Level 6's ending animation, shown once the chime clip waits for it; at its last frame it
// plays the chime clip on.
#include "data/level_ends.hpp"
#include "data/picture_names.hpp"
#include "shell/shell_common.hpp"
#include "shell/shell_kinds.hpp"

namespace ff::shell {

void registerFinale(KindLibrary& library) {
  addLookKind(library, "shell.finale.title",
              Look{0, 0, data::kFinaleTitleW, data::kFinaleTitleH, pictures::kTitle, kSand, "The End", 88});
  addLookKind(library, "shell.finale.thanks",
              words(data::kFinaleThanksW, data::kFinaleThanksH, "Thank you for playing Fish Farm.", 34, kSand));

  KindBuilder b(kFinaleKind);
  b.frames(data::kFinaleFrames).look(backdrop(kWater));
  b.child("", "shell.finale.title", 1, data::kFinaleFrames, data::kFinaleTitleX, data::kFinaleTitleY);
  b.child("", "shell.finale.thanks", 1, data::kFinaleFrames, data::kFinaleThanksX, data::kFinaleThanksY);
  addSwimmingFish(b, data::kFinaleFrames, data::kFinaleFishY);
  b.stopsOn(data::kFinaleFrames, [](Clip& c) { c.parent().play(); });
  library.add(b.build());
}

}  // namespace ff::shell
