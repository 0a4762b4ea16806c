#pragma once
// The main menu and its unlock rule.
#include "platform/runtime/runtime.hpp"

namespace ff::shell {

// Shows the level buttons, the "New" marker and the best-score displays that the stored best
// scores unlock, and hides the others. Each stored score unlocks the next level, but only
// while the scores stand in an unbroken run from level 1; any other combination unlocks
// nothing beyond level 1.
void applyUnlockRule(Clip& menu, SlotStore* slots);

}  // namespace ff::shell
