#pragma once
// The pond build clips: a 27-frame animation per pond that hides the build button, builds the
// pond and at its end shows the built pond and its fill button and takes the price.
#include <array>

namespace ff::data {

inline constexpr int kBuildFrames = 27;
inline constexpr int kBuildStarts = 2;
inline constexpr const char* kBuildSound = "build.mp3";

// What a build does after the charge.
enum class BuildClose {
  Nothing,
  FillHint,           // plays the tutorial hint that asks for the first fill
  Goal,               // plays the goal-1 display
  GoalThenHomes,      // plays the goal-1 display, then puts the build buttons back home
  HomesThenGoal,      // puts the build buttons back home, then plays the goal-1 display
};

struct PondBuild {
  int level;
  int pond;
  bool sound;
  bool parks;          // moves all three build buttons off stage while it builds
  double price;
  BuildClose close;
};

// Rows marked "never built" belong to ponds past the level's `buildable` (data/farm_layout.hpp):
// their build clip stands on the farm, but its button stays hidden all the level.
inline constexpr std::array<PondBuild, 16> kPondBuilds{{
    {.level = 1, .pond = 1, .sound = true, .parks = false, .price = 100, .close = BuildClose::FillHint},
    {.level = 2, .pond = 1, .sound = true, .parks = false, .price = 1000, .close = BuildClose::Nothing},
    {.level = 2, .pond = 2, .sound = false, .parks = false, .price = 1000,
     .close = BuildClose::Nothing},  // never built
    {.level = 2, .pond = 3, .sound = true, .parks = false, .price = 1000,
     .close = BuildClose::Nothing},   // never built
    {.level = 3, .pond = 1, .sound = true, .parks = false, .price = 1000, .close = BuildClose::Goal},
    {.level = 3, .pond = 2, .sound = true, .parks = false, .price = 1000,
     .close = BuildClose::Goal},      // never built
    {.level = 3, .pond = 3, .sound = true, .parks = false, .price = 1000,
     .close = BuildClose::Goal},      // never built
    // Level 4 parks the build buttons as level 5 does.
    {.level = 4, .pond = 1, .sound = true, .parks = true, .price = 1000, .close = BuildClose::GoalThenHomes},
    {.level = 4, .pond = 2, .sound = true, .parks = true, .price = 1000, .close = BuildClose::GoalThenHomes},
    {.level = 4, .pond = 3, .sound = true, .parks = true, .price = 1000,
     .close = BuildClose::GoalThenHomes},  // never built
    {.level = 5, .pond = 1, .sound = true, .parks = true, .price = 1000, .close = BuildClose::GoalThenHomes},
    {.level = 5, .pond = 2, .sound = true, .parks = true, .price = 1000, .close = BuildClose::GoalThenHomes},
    {.level = 5, .pond = 3, .sound = true, .parks = true, .price = 1000, .close = BuildClose::GoalThenHomes},
    {.level = 6, .pond = 1, .sound = true, .parks = true, .price = 1000, .close = BuildClose::HomesThenGoal},
    {.level = 6, .pond = 2, .sound = true, .parks = true, .price = 1000, .close = BuildClose::HomesThenGoal},
    {.level = 6, .pond = 3, .sound = true, .parks = true, .price = 1000, .close = BuildClose::HomesThenGoal},
}};

}  // namespace ff::data
