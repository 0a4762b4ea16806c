#include "platform/sdl/script_run.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <streambuf>
#include <string_view>

#include "platform/sdl/adapters.hpp"
#include "platform/sdl/renderer.hpp"

#ifdef FISHFARM_WITH_SCENARIO
#include "scenario/runner.hpp"
#endif

namespace ff::sdl {

#ifdef FISHFARM_WITH_SCENARIO
namespace {

// Hands each line written to it to a function: the run's trace of effects, read as it happens.
class LineSink : public std::streambuf {
 public:
  explicit LineSink(std::function<void(const std::string&)> onLine) : onLine_(std::move(onLine)) {}

 protected:
  int overflow(int c) override {
    if (c == '\n') {
      onLine_(line_);
      line_.clear();
    } else if (c != EOF) {
      line_ += char(c);
    }
    return c;
  }

 private:
  std::function<void(const std::string&)> onLine_;
  std::string line_;
};

}  // namespace

int runScript(const std::string& file, const DesktopOptions& options) {
  DesktopWindow win(true, options.fullscreen);
  if (!win.ok()) return 2;
  // The scenario runs on the driver's own recorded platform; its effects are carried out here
  // as well, so that a watched run sounds like the game and shows the banner once asked for.
  MixerSound sound(soundFolders());
  bool banner = false;
  LineSink sink([&](const std::string& line) {
    std::istringstream words(line);
    std::string what, name, loops, volume;
    words >> what >> name >> loops >> volume;
    if (what == "ad.banner") banner = true;
    if (what == "sound.stopall") sound.stopAll();
    if (what == "sound.play" && loops.rfind("loops=", 0) == 0 && volume.rfind("volume=", 0) == 0)
      sound.play(name, std::atoi(loops.c_str() + 6), std::atof(volume.c_str() + 7));
  });
  std::ostream effects(&sink);
  // The scenario runs as fast as it can; the window shows it up to 30 times a second, and never
  // spends more than a fifth of the time drawing, so that a person can watch a run and a long
  // run stays quick. With no display (the dummy driver) it draws twice a second.
  Uint64 freq = SDL_GetPerformanceFrequency();
  Uint64 lastDrawn = 0, gap = freq / 30;
  if (std::string_view(SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "") == "dummy") gap = freq / 2;
  bool closed = false;
  scenario::RunOptions run;
  run.dataFolder = options.dataFolder;
  run.trace = &effects;
  run.afterStep = [&](Stage& stage) {
    SDL_Event e;
    while (SDL_PollEvent(&e))
      if (e.type == SDL_QUIT) closed = true;
    Uint64 now = SDL_GetPerformanceCounter();
    if (closed || now - lastDrawn < gap) return;
    win.present(stage, banner);
    lastDrawn = SDL_GetPerformanceCounter();
    gap = std::max(gap, (lastDrawn - now) * 4);
  };
  bool shotFailed = false;
  run.atEnd = [&](Stage& stage) {
    win.present(stage, banner);
    if (!options.screenshot.empty() && !win.scene().screenshot(stage, banner, options.screenshot)) {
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
