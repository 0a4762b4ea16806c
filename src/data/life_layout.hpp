#pragma once
// Where the parts of the fish life cycle's clips stand and how big they are. Every position is
// the top-left corner of a clip in its parent's coordinates; the farm screen places the day dial
// and the holders (data/farm_layout.hpp).

namespace ff::data {

// The text fields of the life cycle: the day and the clocks' seconds, and the small captions.
inline constexpr double kLifeTextW = 56, kLifeTextH = 24;
inline constexpr double kLifeSmallTextW = 44, kLifeSmallTextH = 22;

// A stage clock: a small face on the left, its seconds beside the face, and its "Hurry!"
// warning at its right (the warning's look rises by kRushRise from where it stands).
inline constexpr double kClockW = 72, kClockH = 24;
inline constexpr double kClockTextX = 26, kClockTextY = 1;
inline constexpr double kClockRushX = kClockW + 2, kClockRushY = 24;  // beside the clock, not over the holder
inline constexpr double kRushW = 54, kRushH = 22, kRushRise = -23;

// The day dial: the day in the middle and the day's clock under it, on a round dial of
// kDialSize; under the dial a tray lists the three ponds' daily gains, one row each.
inline constexpr double kDialSize = 150, kDialH = 254;
inline constexpr double kDialDayX = 50, kDialDayY = 58;
inline constexpr double kDialGainX = 100;
inline constexpr double kDialGainY[] = {181, 205, 229};  // ponds 1, 2 and 3
inline constexpr double kDialClockX = 39, kDialClockY = 90;

// The hunger, water and sickness holders: one panel size with two rows (what the holder is, and
// the unit of its figure), their figure at the right of the second row, and the clock of each
// resting frame under the panel.
inline constexpr double kHolderW = 120, kHolderH = 44;
inline constexpr double kHolderCaptionX = 72, kHolderCaptionY = 22;  // hunger and water
inline constexpr double kDeathRateX = 72, kDeathRateY = 22;  // sickness
inline constexpr double kHolderClockX = 0, kHolderClockY = 46;

}  // namespace ff::data
