// The start-up animation of step 1: the title while a fish swims across, then on to the menu
// route.
#include "data/picture_names.hpp"
#include "data/shell_layout.hpp"
#include "shell/shell_common.hpp"
#include "shell/shell_kinds.hpp"

namespace ff::shell {

// Registers the part kinds and then the animation that places them. The ids given to the children
// must match the ones registered here.
void registerStartup(KindLibrary& library) {
  addLookKind(library, kSwimmingFishKind,
              Look{0, 0, data::kSwimmingFishW, data::kSwimmingFishH, pictures::kFish, kGold, "", 0});
  addLookKind(library, "shell.startup.title",
              Look{0, 0, data::kStartupTitleW, data::kStartupTitleH, pictures::kTitle, kSand, "Fish Farm", 104});
  addLookKind(library, "shell.startup.loading",
              words(data::kStartupLoadingW, data::kStartupLoadingH, "Filling the ponds...", 30, kSand));

  KindBuilder b = rootMovingAnimation(kStartupKind, data::kStartupFrames);
  b.look(backdrop(kDeepWater));
  // Title and loading words span frame 1 to the last, so both stay up for the whole animation. The
  // same frame constant sizes the animation and the fish's swim, which keeps them in step if it
  // changes.
  b.child("", "shell.startup.title", 1, data::kStartupFrames, data::kStartupTitleX, data::kStartupTitleY);
  b.child("", "shell.startup.loading", 1, data::kStartupFrames, data::kStartupLoadingX, data::kStartupLoadingY);
  addSwimmingFish(b, data::kStartupFrames, data::kStartupFishY);
  library.add(b.build());
}

}  // namespace ff::shell
