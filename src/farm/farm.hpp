#pragma once
#include "platform/runtime/kind.hpp"

namespace ff::farm {
// Adds every clip kind of this subsystem to the library.
void registerKinds(KindLibrary& library);
}  // namespace ff::farm
