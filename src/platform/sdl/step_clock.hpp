#pragma once
// Turns real time into whole steps of the game clock: a fixed step, and after a hitch only a few
// steps are caught up; the rest is dropped. A stall longer than a few seconds (the machine slept,
// the window was held, the clock jumped: a counter that went backwards reads as a huge gap) is a
// pause: no step is run for it, and the game goes on from where it was.
#include <cmath>

namespace ff::sdl {

class StepClock {
 public:
  explicit StepClock(double stepSeconds = 1.0 / 24, int maxCatchUp = 3, double pauseSeconds = 3)
      : step_(stepSeconds), maxCatchUp_(maxCatchUp), pause_(pauseSeconds) {}

  // Adds the real time that passed since the last call; returns how many steps to run now.
  int advance(double elapsedSeconds) {
    if (elapsedSeconds > pause_) {  // also an endless gap
      pending_ = 0;
      return 0;
    }
    if (elapsedSeconds > 0) pending_ += elapsedSeconds;  // a clock that went back adds nothing
    // Counted in floating point, so that no gap can overflow the count.
    double due = std::floor(pending_ / step_);
    if (!(due <= maxCatchUp_)) {
      pending_ = 0;  // a hitch: run a few steps and forget the rest
      return maxCatchUp_;
    }
    pending_ -= due * step_;
    return static_cast<int>(due);
  }

  // Real seconds until the next step is due (0 when it is due now).
  double untilNextStep() const { return pending_ >= step_ ? 0.0 : step_ - pending_; }

 private:
  double step_;
  int maxCatchUp_;
  double pause_;
  double pending_ = 0;
};

}  // namespace ff::sdl
