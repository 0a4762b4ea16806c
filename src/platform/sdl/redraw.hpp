#pragma once
// When the window draws the stage again: only when what it would show differs from what it
// shows, and never while nobody can see it.
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace ff::sdl {

// A drawing is made again at least this often while the window is seen, whatever else happens
// (a window manager that lost the picture without saying so).
constexpr double kSafetyRedrawSeconds = 1.0;

// What the window's picture was drawn from: the stage's shown revision, the button lit under
// the pointer (and whether the mouse is held on it), and whether the ad strip shows.
struct ShownState {
  uint64_t revision = 0;
  const void* lit = nullptr;
  bool held = false;
  bool banner = false;
  bool operator==(const ShownState&) const = default;
};

struct RedrawMoment {
  bool unseen = false;     // the window is hidden or minimised
  bool exposed = false;    // it lost its picture or changed its size since the last drawing
  bool motionDue = false;  // a picture that moves with the time has reached its next look
  double sinceDrawn = 0;   // real seconds since the last drawing
};

inline bool needsDrawing(const ShownState& drawn, const ShownState& now, const RedrawMoment& m) {
  if (m.unseen) return false;
  return m.exposed || m.motionDue || !(drawn == now) || !(m.sinceDrawn < kSafetyRedrawSeconds);
}

// How long the loop may wait for input before it has something to do: the next step of the
// clock, or the safety redraw while the window is seen. Never negative.
inline double secondsToWait(double untilStep, double sinceDrawn, bool unseen) {
  double wait = untilStep;
  if (!unseen) wait = std::min(wait, kSafetyRedrawSeconds - sinceDrawn);
  return std::isnan(wait) ? 0.0 : std::max(0.0, wait);
}

// The next stage time (seconds) at which a picture that changes its look every `stepSeconds`
// of the stage time shows a new look, seen at `seconds`; endless for one that never does.
inline double nextLookAt(double seconds, double stepSeconds) {
  if (!(stepSeconds > 0)) return INFINITY;
  return (std::floor(seconds / stepSeconds) + 1) * stepSeconds;
}

}  // namespace ff::sdl
