#pragma once
// The intro shown before each level's play screen. It moves the root on to the play screen
// when it reaches its last frame.
#include <array>

namespace ff::data {

struct LevelIntro {
  int level;
  int frames;
  const char* title;
  const char* line;
};

inline constexpr std::array<LevelIntro, 6> kLevelIntros{{
    {1, 100, "Level 1", "Build a pond, fill it, stock fish, feed them and sell them."},
    {2, 100, "Level 2", "Sick fish die: buy medicine and keep them healthy."},
    {3, 200, "Level 3", "Goals: build a pond and keep a profit of 500."},
    {4, 200, "Level 4", "Goals: build a pond and keep a profit of 1500."},
    {5, 200, "Level 5", "Goals: build a pond and keep a profit of 3000."},
    {6, 200, "Level 6", "Goals: build a pond before day 30 and keep a profit of 10000."},
}};

// Where the intro's title, its line and its swimming fish stand.
inline constexpr double kIntroTitleX = 400, kIntroTitleY = 260, kIntroTitleW = 800, kIntroTitleH = 140;
inline constexpr double kIntroLineX = 200, kIntroLineY = 460, kIntroLineW = 1200, kIntroLineH = 48;
inline constexpr double kIntroFishY = 620;

}  // namespace ff::data
