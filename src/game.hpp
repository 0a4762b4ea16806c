#pragma once
// The assembly: the one place that knows all four subsystems.
#include <string>
#include <vector>

#include "platform/runtime/kind.hpp"
#include "platform/runtime/platform.hpp"

namespace ff {

// Registers every kind of the game and links the library. With strict, a placement that names
// an unknown kind is an error.
void buildGame(KindLibrary& library, bool strict = true);

// When the game quits: every best score the run could not store is tried once more. Returns a
// line for each one still not saved, naming the level and the score ("level 3's best score 600
// is not saved").
std::vector<std::string> storeUnsavedScoresAtQuit(SlotStore& slots);

}  // namespace ff
