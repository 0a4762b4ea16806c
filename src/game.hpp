#pragma once
// The assembly: the one place that knows all four subsystems.
#include "platform/runtime/kind.hpp"

namespace ff {

// Registers every kind of the game and links the library. With strict, a placement that names
// an unknown kind is an error.
void buildGame(KindLibrary& library, bool strict = true);

}  // namespace ff
