#pragma once
#include "platform/runtime/kind.hpp"

namespace ff::shell {
// The goal displays, the goal ticks and the goal watcher of levels 3 to 6.
void registerGoals(KindLibrary& library);
}  // namespace ff::shell
