#pragma once
// Whether the game's window would be seen at all, asked before a watched game opens it.
#include <string>

namespace ff::sdl {

// Where SDL finds no display (DISPLAY or WAYLAND_DISPLAY unset, or naming one nobody answers
// on) it quietly falls back to a driver that draws in memory, and the game would run in a
// window nobody sees. True when the window would be seen, or when SDL_VIDEODRIVER names a
// driver (whichever it is, it was asked for). Otherwise prints one line naming the display and
// how to get one (`program` is how the game was started) and returns false.
bool windowCanBeSeen(const std::string& program);

}  // namespace ff::sdl
