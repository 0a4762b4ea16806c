#pragma once
#include "platform/runtime/kind.hpp"

namespace ff::shell {
// Adds every clip kind of this subsystem to the library.
void registerKinds(KindLibrary& library);
}  // namespace ff::shell
