// The menu route of step 2: a short curtain on the way to the main menu. Entering the step
// silences the game; the animation then moves the root on to the main menu.
#include "data/picture_names.hpp"
#include "data/shell_layout.hpp"
#include "shell/shell_common.hpp"
#include "shell/shell_kinds.hpp"

namespace ff::shell {

void registerMenuRoute(KindLibrary& library) {
  addLookKind(
      library, "shell.route.caption",
      Look{0, 0, data::kRouteCaptionW, data::kRouteCaptionH, pictures::kTitle, kSand, "Off to the main menu", 56});
  addLookKind(library, "shell.route.coin",
              Look{0, 0, data::kRouteCoinSize, data::kRouteCoinSize, pictures::kCoin, kGold, "", 0});

  KindBuilder b = rootMovingAnimation(kRouteKind, data::kRouteFrames);
  b.look(backdrop(kWater));
  b.child("", "shell.route.caption", 1, data::kRouteFrames, data::kRouteCaptionX, data::kRouteCaptionY);
  b.child("", "shell.route.coin", 1, data::kRouteFrames, data::kRouteCoinX, data::kRouteCoinY);
  library.add(b.build());
}

}  // namespace ff::shell
