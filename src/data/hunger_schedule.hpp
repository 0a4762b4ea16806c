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
    {.frame = 50, .clock = HungerClock::PassThrough, .seconds = 12, .amount = 0},
    {.frame = 100, .clock = HungerClock::PassThrough, .seconds = 12, .amount = 0},
    {.frame = 150, .clock = HungerClock::PassThrough, .seconds = 12, .amount = 0},
    {.frame = 200, .clock = HungerClock::PassThrough, .seconds = 12, .amount = 0},
    {.frame = 201, .clock = HungerClock::WeightLoss, .seconds = 5, .amount = 5},
    {.frame = 202, .clock = HungerClock::WeightLoss, .seconds = 5, .amount = 5},
    {.frame = 203, .clock = HungerClock::WeightLoss, .seconds = 5, .amount = 10},
    {.frame = 204, .clock = HungerClock::FishLoss, .seconds = 5, .amount = 5},
    {.frame = 205, .clock = HungerClock::FishLoss, .seconds = 5, .amount = 5},
    {.frame = 206, .clock = HungerClock::FishLoss, .seconds = 5, .amount = 15},
    {.frame = 207, .clock = HungerClock::FishLoss, .seconds = 5, .amount = 25},
    {.frame = 208, .clock = HungerClock::FishLoss, .seconds = 5, .amount = 50},
    {.frame = 209, .clock = HungerClock::WipeOut, .seconds = 5, .amount = 100},
}};

struct HungerCopy {
  int level;
  int pond;
  bool zeroGainWhenIdle;   // frame 1 also writes 0 into the gain field
  const char* hintAtLastGrowth;  // replayed from its frame 2 at frame 200; "" for none
  bool bankruptcyTest;     // the wipe-out may end the game
};

inline constexpr std::array<HungerCopy, 16> kHungerHolders{{
    {.level = 1, .pond = 1, .zeroGainWhenIdle = false, .hintAtLastGrowth = names::kFeedingHint,
     .bankruptcyTest = false},
    {.level = 2, .pond = 1, .zeroGainWhenIdle = true, .hintAtLastGrowth = "", .bankruptcyTest = true},
    {.level = 2, .pond = 2, .zeroGainWhenIdle = true, .hintAtLastGrowth = "", .bankruptcyTest = true},
    {.level = 2, .pond = 3, .zeroGainWhenIdle = false, .hintAtLastGrowth = "", .bankruptcyTest = true},
    {.level = 3, .pond = 1, .zeroGainWhenIdle = true, .hintAtLastGrowth = "", .bankruptcyTest = true},
    {.level = 3, .pond = 2, .zeroGainWhenIdle = true, .hintAtLastGrowth = "", .bankruptcyTest = true},
    {.level = 3, .pond = 3, .zeroGainWhenIdle = false, .hintAtLastGrowth = "", .bankruptcyTest = true},
    {.level = 4, .pond = 1, .zeroGainWhenIdle = true, .hintAtLastGrowth = "", .bankruptcyTest = true},
    {.level = 4, .pond = 2, .zeroGainWhenIdle = true, .hintAtLastGrowth = "", .bankruptcyTest = true},
    {.level = 4, .pond = 3, .zeroGainWhenIdle = false, .hintAtLastGrowth = "", .bankruptcyTest = true},
    {.level = 5, .pond = 1, .zeroGainWhenIdle = true, .hintAtLastGrowth = "", .bankruptcyTest = true},
    {.level = 5, .pond = 2, .zeroGainWhenIdle = true, .hintAtLastGrowth = "", .bankruptcyTest = true},
    {.level = 5, .pond = 3, .zeroGainWhenIdle = false, .hintAtLastGrowth = "", .bankruptcyTest = true},
    {.level = 6, .pond = 1, .zeroGainWhenIdle = true, .hintAtLastGrowth = "", .bankruptcyTest = true},
    {.level = 6, .pond = 2, .zeroGainWhenIdle = true, .hintAtLastGrowth = "", .bankruptcyTest = true},
    {.level = 6, .pond = 3, .zeroGainWhenIdle = false, .hintAtLastGrowth = "", .bankruptcyTest = true},
}};

}  // namespace ff::data
