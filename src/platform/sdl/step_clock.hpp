#pragma once
// Turns real time into whole steps of the game clock: a fixed step, and after a stall (the
// window was dragged, the machine slept) only a few steps are caught up; the rest is dropped.

namespace ff::sdl {

class StepClock {
 public:
  explicit StepClock(double stepSeconds = 1.0 / 24, int maxCatchUp = 3) : step_(stepSeconds), maxCatchUp_(maxCatchUp) {}

  // Adds the real time that passed since the last call; returns how many steps to run now.
  int advance(double elapsedSeconds) {
    if (elapsedSeconds > 0) pending_ += elapsedSeconds;
    int due = int(pending_ / step_);
    if (due > maxCatchUp_) {
      pending_ = 0;  // a stall: run a few steps and forget the rest
      return maxCatchUp_;
    }
    pending_ -= due * step_;
    return due;
  }

 private:
  double step_;
  int maxCatchUp_;
  double pending_ = 0;
};

}  // namespace ff::sdl
