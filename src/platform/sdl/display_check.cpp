#include "platform/sdl/display_check.hpp"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace ff::sdl {

namespace {

// The display variables as they stand, for the message: "DISPLAY=:1", or both when both are set.
std::string displayNamed() {
  std::string named;
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(name);
    if (!value || !*value) continue;
    if (!named.empty()) named += " and ";
    named += std::string(name) + "=" + value;
  }
  return named;
}

// SDL's own drivers in its own order, less those that draw in memory only (SDL falls back to
// them when no display answers) and Wayland where it cannot connect (no runtime folder for its
// socket), which would only add the Wayland library's own complaint to the message.
std::string displayDrivers() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  const bool waylandPossible = (runtime && *runtime) || (wayland && *wayland == '/');
  std::string list;
  for (int i = 0, n = SDL_GetNumVideoDrivers(); i < n; ++i) {
    const std::string_view name = SDL_GetVideoDriver(i);
    if (name == "offscreen" || name == "dummy" || name == "evdev" || (name == "wayland" && !waylandPossible)) continue;
    if (!list.empty()) list += ',';
    list += name;
  }
  return list;
}

}  // namespace

bool windowCanBeSeen(const std::string& program) {
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  if (asked && *asked) return true;
  const std::string drivers = displayDrivers();
  bool started = false;
  if (!drivers.empty()) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
    started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  }
  if (started) return true;
  const std::string named = displayNamed();
  const std::string where = named.empty() ? "no display is set (neither DISPLAY nor WAYLAND_DISPLAY)"
                                          : "the display " + named + " cannot be reached";
  std::fprintf(stderr,
               "fishfarm: no window can be seen: %s; run it on a desktop (or with ssh -X), or in a virtual "
               "display with `xvfb-run %s` (package xvfb)\n",
               where.c_str(), program.c_str());
  return false;
}

}  // namespace ff::sdl
