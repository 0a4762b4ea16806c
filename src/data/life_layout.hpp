#pragma once
// Where the parts of the fish life cycle's clips stand and how big they are. Every position is
// the top-left corner of a clip in its parent's coordinates; the farm screen places the day dial
// and the holders (data/farm_layout.hpp).

namespace ff::data {

// The text fields of the life cycle: the day and the clocks' seconds, and the small captions.
inline constexpr double kLifeTextW = 56, kLifeTextH = 24;
inline constexpr double kLifeSmallTextW = 40, kLifeSmallTextH = 18;

// A stage clock: its seconds, and its "Hurry!" warning drawn just above it.
inline constexpr double kClockW = 48, kClockH = 24;
inline constexpr double kClockTextX = 4, kClockTextY = 3;
inline constexpr double kClockRushX = 0, kClockRushY = 0;
inline constexpr double kRushW = 60, kRushH = 20, kRushRise = -22;

// The day dial: the day in the middle, the three ponds' daily gains along the bottom, and the
// day's clock under the day.
inline constexpr double kDialSize = 150;
inline constexpr double kDialDayX = 50, kDialDayY = 58;
inline constexpr double kDialGainY = 124;
inline constexpr double kDialGainX[] = {8, 55, 102};  // ponds 1, 2 and 3
inline constexpr double kDialClockX = 50, kDialClockY = 90;

// The hunger, water and sickness holders: one panel size, their caption field on the panel and
// the clock of each resting frame under it.
inline constexpr double kHolderW = 120, kHolderH = 30;
inline constexpr double kHolderCaptionX = 74, kHolderCaptionY = 6;  // hunger and water
inline constexpr double kDeathRateX = 80, kDeathRateY = 6;  // sickness
inline constexpr double kHolderClockX = 0, kHolderClockY = 34;

}  // namespace ff::data
