#include "platform/sdl/watched_run.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <streambuf>
#include <string_view>

#include "platform/sdl/renderer.hpp"

namespace ff::sdl {

// Hands each line written to it to a function: the run's trace of effects, read as it happens.
class WatchedRun::LineSink : public std::streambuf {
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

namespace {

// A scripted run stops at Ctrl-C or SIGTERM as any command does: SDL, left to itself, would turn
// them into a quit event, which only stops the drawing, and the run would go on to its end.
const DesktopOptions& withOwnSignals(const DesktopOptions& options) {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  return options;
}

}  // namespace

WatchedRun::WatchedRun(const SceneLook& look, const DesktopOptions& options)
    : options_(withOwnSignals(options)),
      win_(look, true, options.fullscreen),
      sound_(soundFolders()),
      sink_(std::make_unique<LineSink>([this](const std::string& line) { carryOut(line); })),
      effects_(sink_.get()) {
  // The run goes as fast as it can; the window shows it up to 30 times a second, and never
  // spends more than a fifth of the time drawing, so that a person can watch a run and a long
  // run stays quick. With no display (the dummy driver) it draws twice a second.
  Uint64 freq = SDL_GetPerformanceFrequency();
  gap_ = freq / 30;
  if (std::string_view(SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "") == "dummy") gap_ = freq / 2;
}

WatchedRun::~WatchedRun() = default;

void WatchedRun::carryOut(const std::string& line) {
  std::istringstream words(line);
  std::string what, name, loops, volume;
  words >> what >> name >> loops >> volume;
  if (what == "ad.banner") banner_ = true;
  if (what == "sound.stopall") sound_.stopAll();
  if (what == "sound.play" && loops.rfind("loops=", 0) == 0 && volume.rfind("volume=", 0) == 0)
    sound_.play(name, std::atoi(loops.c_str() + 6), std::atof(volume.c_str() + 7));
}

void WatchedRun::afterStep(const Stage& stage) {
  SDL_Event e;
  while (SDL_PollEvent(&e))
    if (e.type == SDL_QUIT) closed_ = true;
  Uint64 now = SDL_GetPerformanceCounter();
  if (closed_ || now - lastDrawn_ < gap_) return;
  win_.present(stage, banner_);
  lastDrawn_ = SDL_GetPerformanceCounter();
  gap_ = std::max(gap_, (lastDrawn_ - now) * 4);
}

bool WatchedRun::finish(const Stage& stage) {
  win_.present(stage, banner_);
  if (options_.screenshot.empty() ||
      win_.scene().screenshot(stage, banner_, options_.screenshot, options_.shotW, options_.shotH))
    return true;
  std::fprintf(stderr, "fishfarm: could not write %s: %s\n", options_.screenshot.c_str(), SDL_GetError());
  return false;
}

}  // namespace ff::sdl
