#pragma once
// A board with every picture the renderer knows, for looking at the drawing routines (and for
// a golden picture that guards them).
#include "platform/runtime/kind.hpp"

namespace ff::desktop {

// Registers the board's kinds; its root kind is "gallery".
void buildGallery(KindLibrary& library);

}  // namespace ff::desktop
