#pragma once
// What --verbose says about where the time goes: how long each step of the start-up took (any
// step over a second named on a line of its own), and any turn of the play loop that held the
// game still for over a second, with what the loop was doing in it.
#include <SDL.h>

#include <cstdio>
#include <string>

namespace ff::sdl {

// A step this long or longer is named as a stall.
inline constexpr double kStallSeconds = 1.0;

class StartupTimer {
 public:
  explicit StartupTimer(bool on) : on_(on), freq_(double(SDL_GetPerformanceFrequency())) {
    start_ = last_ = SDL_GetPerformanceCounter();
  }
  bool on() const { return on_; }
  // The step just finished: the time since the last one is its own.
  void finished(const char* step) {
    if (!on_ || reported_) return;
    const Uint64 now = SDL_GetPerformanceCounter();
    const double seconds = double(now - last_) / freq_;
    last_ = now;
    char part[96];
    std::snprintf(part, sizeof part, "%s%s %.0f ms", steps_.empty() ? "" : ", ", step, seconds * 1000);
    steps_ += part;
    if (seconds >= kStallSeconds)
      std::fprintf(stderr, "fishfarm: stall: the start-up step \"%s\" took %.1f s\n", step, seconds);
  }
  // The first picture is on screen: one line with every step.
  void report() {
    if (!on_ || reported_) return;
    reported_ = true;
    std::fprintf(stderr, "fishfarm: start-up: %s; first picture after %.0f ms\n", steps_.c_str(),
                 double(last_ - start_) * 1000 / freq_);
  }

 private:
  bool on_;
  bool reported_ = false;
  double freq_;
  Uint64 start_ = 0, last_ = 0;
  std::string steps_;
};

// The parts of one turn of the play loop, timed; a turn that kept the game from stepping for a
// stall's length is told with its parts.
class TurnWatch {
 public:
  enum Part { Waiting, Handling, Stepping, Drawing, kParts };
  explicit TurnWatch(bool on) : on_(on), freq_(double(SDL_GetPerformanceFrequency())) {}
  void beginTurn(double askedWaitSeconds) {
    if (!on_) return;
    asked_ = askedWaitSeconds;
    events_ = 0;
    for (double& s : seconds_) s = 0;
    turnStart_ = partStart_ = SDL_GetPerformanceCounter();
  }
  // The part that has just ended.
  void ended(Part part) {
    if (!on_) return;
    const Uint64 now = SDL_GetPerformanceCounter();
    seconds_[part] += double(now - partStart_) / freq_;
    partStart_ = now;
  }
  void handledEvent() { ++events_; }
  void endTurn() {
    if (!on_) return;
    const double total = double(SDL_GetPerformanceCounter() - turnStart_) / freq_;
    if (total < kStallSeconds) return;
    std::fprintf(stderr,
                 "fishfarm: stall: one turn of the loop took %.1f s: %.1f s waiting for input (%.2f s asked), %.1f s "
                 "handling %d events, %.1f s stepping, %.1f s drawing\n",
                 total, seconds_[Waiting], asked_, seconds_[Handling], events_, seconds_[Stepping], seconds_[Drawing]);
  }

 private:
  bool on_;
  double freq_;
  Uint64 turnStart_ = 0, partStart_ = 0;
  double seconds_[kParts] = {};
  double asked_ = 0;
  int events_ = 0;
};

}  // namespace ff::sdl
