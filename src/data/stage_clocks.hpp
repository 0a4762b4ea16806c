#pragma once
// Constants shared by every stage clock.
namespace ff::data {

inline constexpr double kClockTickMs = 1000;
inline constexpr int kCountdownSeconds = 10;
inline constexpr int kRushFrames = 12;        // the countdown's warning animation

}  // namespace ff::data
