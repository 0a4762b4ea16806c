#pragma once
// Pictures written as PNG files.
#include <SDL.h>

#include <string>

namespace ff::sdl {

// Writes the picture to path, never leaving a truncated one: a path that is there and is not a
// regular file (a folder, a device, a pipe) is refused; otherwise the PNG goes to a fresh file
// beside it, which replaces the old one only once every write and the close succeeded. Returns
// false, with the reason in why and no temporary file left, when it could not be written.
bool writePng(SDL_Surface* picture, const std::string& path, std::string& why);

}  // namespace ff::sdl
