#pragma once
// The game as the desktop shows it: the renderer's questions (platform/sdl/scene_look.hpp)
// answered from the picture routines and the farm view.
#include "platform/sdl/scene_look.hpp"

namespace ff::desktop {

const sdl::SceneLook& gameLook();

}  // namespace ff::desktop
