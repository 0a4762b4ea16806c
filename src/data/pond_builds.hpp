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
    {1, 1, true, false, 100, BuildClose::FillHint},
    {2, 1, true, false, 1000, BuildClose::Nothing},
    {2, 2, false, false, 1000, BuildClose::Nothing},  // never built
    {2, 3, true, false, 1000, BuildClose::Nothing},   // never built
    {3, 1, true, false, 1000, BuildClose::Goal},
    {3, 2, true, false, 1000, BuildClose::Goal},      // never built
    {3, 3, true, false, 1000, BuildClose::Goal},      // never built
    // Level 4 parks the build buttons as level 5 does.
    {4, 1, true, true, 1000, BuildClose::GoalThenHomes},
    {4, 2, true, true, 1000, BuildClose::GoalThenHomes},
    {4, 3, true, true, 1000, BuildClose::GoalThenHomes},  // never built
    {5, 1, true, true, 1000, BuildClose::GoalThenHomes},
    {5, 2, true, true, 1000, BuildClose::GoalThenHomes},
    {5, 3, true, true, 1000, BuildClose::GoalThenHomes},
    {6, 1, true, true, 1000, BuildClose::HomesThenGoal},
    {6, 2, true, true, 1000, BuildClose::HomesThenGoal},
    {6, 3, true, true, 1000, BuildClose::HomesThenGoal},
}};

}  // namespace ff::data
