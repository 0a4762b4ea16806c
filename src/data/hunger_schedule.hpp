#pragma once
// The hunger schedule holders: one kind, one row per level and pond.
#include <array>

#include "data/instance_names.hpp"

namespace ff::data {

enum class HungerClock { PassThrough, WeightLoss, FishLoss, WipeOut };

// The four growth stages: the frames of each stage run (resting frame last) and the daily gain
// each writes. The last growth resting frame writes no gain.
struct GrowthStage {
  int first;
  int rest;
  int gain;
};
inline constexpr std::array<GrowthStage, 4> kGrowthStages{{
    {2, 50, 25},
    {51, 100, 20},
    {101, 150, 15},
    {151, 200, 10},
}};
inline constexpr int kLastGrowthRest = 200;  // writes gain 0 and caption "+0"
inline constexpr int kHungerClosing = 210;   // sends the pond's fish sale `jualiikanmc` into its closing entry
inline constexpr int kFishSaleClosingEntry = 35;
inline constexpr int kHintFirstFrame = 2;

// The clock on each resting frame: its kind, seconds and amount (weight) or share (percent of
// the fish; the wipe-out takes them all). The pass-through clocks take nothing.
struct HungerRest {
  int frame;
  HungerClock clock;
  int seconds;
  int amount;
};
inline constexpr std::array<HungerRest, 13> kHungerRests{{
    {50, HungerClock::PassThrough, 12, 0},
    {100, HungerClock::PassThrough, 12, 0},
    {150, HungerClock::PassThrough, 12, 0},
    {200, HungerClock::PassThrough, 12, 0},
    {201, HungerClock::WeightLoss, 5, 5},
    {202, HungerClock::WeightLoss, 5, 5},
    {203, HungerClock::WeightLoss, 5, 10},
    {204, HungerClock::FishLoss, 5, 5},
    {205, HungerClock::FishLoss, 5, 5},
    {206, HungerClock::FishLoss, 5, 15},
    {207, HungerClock::FishLoss, 5, 25},
    {208, HungerClock::FishLoss, 5, 50},
    {209, HungerClock::WipeOut, 5, 100},
}};

struct HungerCopy {
  int level;
  int pond;
  bool zeroGainWhenIdle;   // frame 1 also writes 0 into the gain field
  const char* hintAtLastGrowth;  // replayed from its frame 2 at frame 200; "" for none
  bool bankruptcyTest;     // the wipe-out may end the game
};

inline constexpr std::array<HungerCopy, 16> kHungerHolders{{
    {1, 1, false, names::kFeedingHint, false},
    {2, 1, true, "", true},
    {2, 2, true, "", true},
    {2, 3, false, "", true},
    {3, 1, true, "", true},
    {3, 2, true, "", true},
    {3, 3, false, "", true},
    {4, 1, true, "", true},
    {4, 2, true, "", true},
    {4, 3, false, "", true},
    {5, 1, true, "", true},
    {5, 2, true, "", true},
    {5, 3, false, "", true},
    {6, 1, true, "", true},
    {6, 2, true, "", true},
    {6, 3, false, "", true},
}};

}  // namespace ff::data
