// Level 6's ending animation, shown once the chime clip waits for it; at its last frame it
// plays the chime clip on.
#include "data/level_ends.hpp"
#include "data/picture_names.hpp"
#include "shell/shell_common.hpp"
#include "shell/shell_kinds.hpp"

namespace ff::shell {

void registerFinale(KindLibrary& library) {
  addLookKind(library, "shell.finale.title", Look{0, 0, 1000, 140, pictures::kTitle, kSand, "The End", 88});
  addLookKind(library, "shell.finale.thanks", words(800, 48, "Thank you for playing Fish Farm.", 34, kSand));

  KindBuilder b("shell.finale");
  b.frames(data::kFinaleFrames).look(backdrop(kWater));
  b.child("", "shell.finale.title", 1, data::kFinaleFrames, 300, 260);
  b.child("", "shell.finale.thanks", 1, data::kFinaleFrames, 400, 460);
  addSwimmingFish(b, data::kFinaleFrames, 600);
  b.stopAt(data::kFinaleFrames, [](Clip& c) { c.parent().play(); });
  library.add(b.build());
}

}  // namespace ff::shell
