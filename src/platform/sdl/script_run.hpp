#pragma once
// A scenario run through the desktop build: the driver's commands and checks, with the real
// window and renderer showing every step.
#include <string>

#include "platform/sdl/app.hpp"

namespace ff::sdl {

// Returns the driver's exit status (0 all checks held, 1 a check failed, 2 a malformed file).
int runScript(const std::string& file, const DesktopOptions& options);

}  // namespace ff::sdl
