#include "platform/sdl/script_run.hpp"

#include <cstdio>

namespace ff::sdl {

int runScript(const std::string& file, const DesktopOptions& options) {
  (void)options;
  std::fprintf(stderr, "fishfarm: scenario runs are not available in this build (%s)\n", file.c_str());
  return 2;
}

}  // namespace ff::sdl
