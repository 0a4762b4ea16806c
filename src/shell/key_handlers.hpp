#pragma once
// The hardware keys. Every step from the main menu on registers its own handler, which stays
// for the rest of the run and keeps Back, Menu and Home from the system.
#include "platform/runtime/runtime.hpp"

namespace ff::shell {

// Registers the handler of a root step, from the main menu up to level 6's level-end
// sequence, under the step's own name. Registering it again changes nothing.
void registerStepKeyHandler(Clip& root, int step);

}  // namespace ff::shell
