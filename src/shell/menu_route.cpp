// The menu route of step 2: a short curtain on the way to the main menu. Entering the step
// silences the game; the animation then moves the root on to the main menu.
#include "data/picture_names.hpp"
#include "data/shell_layout.hpp"
#include "shell/shell_common.hpp"
#include "shell/shell_kinds.hpp"

namespace ff::shell {

void registerMenuRoute(KindLibrary& library) {
  addLookKind(library, "shell.route.caption",
              Look{0, 0, 800, 100, pictures::kTitle, kSand, "Off to the main menu", 56});
  addLookKind(library, "shell.route.coin", Look{0, 0, 80, 80, pictures::kCoin, kGold, "", 0});

  KindBuilder b = rootMovingAnimation("shell.route", data::kRouteFrames);
  b.look(backdrop(kWater));
  b.child("", "shell.route.caption", 1, data::kRouteFrames, 400, 360);
  b.child("", "shell.route.coin", 1, data::kRouteFrames, 760, 500);
  library.add(b.build());
}

}  // namespace ff::shell
