#pragma once
// The water actions of a pond (first fill, refill, drain: 60 frames each) and the pond fill
// pictures (the water rising, 30 frames and a short tail).
#include <array>
#include <optional>

namespace ff::data {

inline constexpr int kWaterFrames = 60;
inline constexpr int kWaterStarts = 2;
inline constexpr int kWaterActs = 40;
inline constexpr const char* kWaterSound = "waterisi.mp3";
inline constexpr double kWaterPrice = 10;
inline constexpr double kWaterRewind = 500;

inline constexpr int kFillPictureFrames = 32;
inline constexpr int kFillPictureStarts = 2;
inline constexpr int kFillPictureEnds = 30;

enum class WaterRole { FirstFill, Refill, Drain };

// One copy of a water action; the copies differ only in these steps.
struct WaterCopy {
  WaterRole role;
  bool tutorial;    // first fill of the tutorial farm: no button hidden, ends by opening the fish truck
  bool counts;      // adds 1 to pond 1's water fills `airx1`
  bool rewinds;     // refill: moves the pond's water holder back
  bool relief;      // refill: lowers the death rate of the pond's own sickness holder
};

inline constexpr WaterCopy kTutorialFirstFill{.role = WaterRole::FirstFill, .tutorial = true, .counts = false,
                                              .rewinds = false, .relief = false};
inline constexpr WaterCopy kPlainFirstFill{.role = WaterRole::FirstFill, .tutorial = false, .counts = false,
                                           .rewinds = false, .relief = false};
inline constexpr WaterCopy kCountingFirstFill{.role = WaterRole::FirstFill, .tutorial = false, .counts = true,
                                              .rewinds = false, .relief = false};
inline constexpr WaterCopy kPlainRefill{.role = WaterRole::Refill, .tutorial = false, .counts = false, .rewinds = true,
                                        .relief = false};
inline constexpr WaterCopy kCountingRefill{.role = WaterRole::Refill, .tutorial = false, .counts = true,
                                           .rewinds = true, .relief = false};
inline constexpr WaterCopy kLevel2Refill{.role = WaterRole::Refill, .tutorial = false, .counts = false,
                                         .rewinds = false, .relief = false};
inline constexpr WaterCopy kReliefRefill{.role = WaterRole::Refill, .tutorial = false, .counts = false, .rewinds = true,
                                         .relief = true};
inline constexpr WaterCopy kDrain{.role = WaterRole::Drain, .tutorial = false, .counts = false, .rewinds = false,
                                  .relief = false};

// Which copies pond 1 uses on each level; ponds 2 and 3 use the plain first fill, the relief
// refill and the drain everywhere. Levels 4 to 6 count pond 1's fills, which the harvest report
// prices.
struct LevelWater {
  int level;
  WaterCopy pond1FirstFill;
  std::optional<WaterCopy> pond1Refill;  // none on the tutorial farm, which has only the first fill
};

inline constexpr std::array<LevelWater, 6> kLevelWater{{
    {1, kTutorialFirstFill, std::nullopt},
    {2, kPlainFirstFill, kLevel2Refill},
    {3, kPlainFirstFill, kPlainRefill},
    {4, kCountingFirstFill, kCountingRefill},
    {5, kCountingFirstFill, kCountingRefill},
    {6, kCountingFirstFill, kCountingRefill},
}};

// The death-rate relief of a refill: a rate above 3 and at most 10 goes down by 1, above 10 and
// at most 50 by 2; any other stays.
inline constexpr double kReliefSmallAbove = 3, kReliefSmallUpTo = 10, kReliefLargeUpTo = 50;

}  // namespace ff::data
