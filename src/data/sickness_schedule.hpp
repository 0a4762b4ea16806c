#pragma once
// The sickness schedule holders: five stages, two series of clocks, one row per level and pond
// (the tutorial farm has none).
#include <array>

namespace ff::data {

inline constexpr int kSicknessFirst = 2;         // sets the death rate to 1
inline constexpr int kSicknessLoopFrame = 1301;  // goes back to the first frame of stage 5
inline constexpr int kSicknessLoopTarget = 961;
inline constexpr std::array<int, 5> kSicknessRests{241, 481, 721, 960, 1300};
inline constexpr const char* kDeathRateStart = "1";

// The clock of each stage: its seconds and how much it raises the death rate.
struct SicknessClock {
  int seconds;
  int raise;
};
struct SicknessSeries {
  const char* name;
  std::array<SicknessClock, 5> stages;
};
inline constexpr SicknessSeries kSicknessR1{"R1", {{{32, 1}, {28, 1}, {24, 5}, {20, 5}, {16, 0}}}};
inline constexpr SicknessSeries kSicknessR2{"R2", {{{24, 1}, {20, 1}, {16, 5}, {16, 5}, {16, 0}}}};

struct SicknessCopy {
  int level;
  int pond;
  const SicknessSeries* series;
};

inline constexpr std::array<SicknessCopy, 15> kSicknessHolders{{
    {2, 1, &kSicknessR1}, {2, 2, &kSicknessR1}, {2, 3, &kSicknessR1},
    {3, 1, &kSicknessR1}, {3, 2, &kSicknessR1}, {3, 3, &kSicknessR1},
    {4, 1, &kSicknessR1}, {4, 2, &kSicknessR1}, {4, 3, &kSicknessR1},
    {5, 1, &kSicknessR1}, {5, 2, &kSicknessR1}, {5, 3, &kSicknessR1},
    {6, 1, &kSicknessR2}, {6, 2, &kSicknessR2}, {6, 3, &kSicknessR2},
}};

}  // namespace ff::data
