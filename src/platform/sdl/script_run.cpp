#include "platform/sdl/script_run.hpp"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "platform/sdl/renderer.hpp"

#ifdef FISHFARM_WITH_SCENARIO
#include "scenario/runner.hpp"
#endif

namespace ff::sdl {

#ifdef FISHFARM_WITH_SCENARIO
int runScript(const std::string& file, const DesktopOptions& options) {
  DesktopWindow win(true, options.fullscreen);
  if (!win.ok()) return 2;
  // The scenario runs as fast as it can; the window shows it up to 30 times a second, and never
  // spends more than a fifth of the time drawing, so that a person can watch a run and a long
  // run stays quick. With no display (the dummy driver) it draws twice a second.
  Uint64 freq = SDL_GetPerformanceFrequency();
  Uint64 lastDrawn = 0, gap = freq / 30;
  if (std::string_view(SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "") == "dummy") gap = freq / 2;
  bool closed = false;
  scenario::RunOptions run;
  run.dataFolder = options.dataFolder;
  run.afterStep = [&](Stage& stage) {
    SDL_Event e;
    while (SDL_PollEvent(&e))
      if (e.type == SDL_QUIT) closed = true;
    Uint64 now = SDL_GetPerformanceCounter();
    if (closed || now - lastDrawn < gap) return;
    win.present(stage, false);
    lastDrawn = SDL_GetPerformanceCounter();
    gap = std::max(gap, (lastDrawn - now) * 4);
  };
  bool shotFailed = false;
  run.atEnd = [&](Stage& stage) {
    win.present(stage, false);
    if (!options.screenshot.empty() && !win.scene().screenshot(stage, false, options.screenshot)) {
      std::fprintf(stderr, "fishfarm: could not write %s: %s\n", options.screenshot.c_str(), SDL_GetError());
      shotFailed = true;
    }
  };
  int status = scenario::runScenarioFile(file, run);
  return status == 0 && shotFailed ? 1 : status;
}
#else
int runScript(const std::string& file, const DesktopOptions&) {
  std::fprintf(stderr, "fishfarm: scenario runs need the scenario driver library (%s)\n", file.c_str());
  return 2;
}
#endif

}  // namespace ff::sdl
