#pragma once
// The game's own files (sounds, the font) opened without ever waiting on them.
#include <SDL.h>

#include <string>

namespace ff::sdl {

// Opens the file for reading when it is a regular file. It is opened non-blocking and checked
// before anything is read, so a pipe, a device or a folder in its place is refused at once.
// Returns null, with the reason in why, when it cannot be had; missing tells that nothing is
// there at all. The SDL_RWops closes the file when it is closed.
SDL_RWops* openPlainFile(const std::string& path, std::string& why, bool& missing);

}  // namespace ff::sdl
