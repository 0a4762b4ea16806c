#pragma once
// The level-end sequence of each level: the level-end animation, the chime clip beside it and,
// on level 6, the ending animation the chime clip waits for.
#include <array>

namespace ff::data {

struct LevelEnd {
  int level;
  int endingFrames;     // the level-end animation stops on its last frame and plays the chime
  const char* chime;    // instance name of the chime clip
  int chimeLast;        // the chime clip's last frame: store, silence, back to the main menu
  int chimeWait;        // frame on which the chime clip waits for the ending animation (0: none)
  bool storesScore;     // levels 3 to 6 store the score their final result handed on
  const char* title;
};

inline constexpr std::array<LevelEnd, 6> kLevelEnds{{
    {1, 95, "lvl2mc", 50, 0, false, "Level 1 finished"},
    {2, 95, "lvl3mc", 50, 0, false, "Level 2 finished"},
    {3, 95, "lvl4mc", 50, 0, true, "Level 3 finished"},
    {4, 95, "lvl5mc", 50, 0, true, "Level 4 finished"},
    {5, 95, "lvl6mc", 50, 0, true, "Level 5 finished"},
    {6, 35, "lvl6mc", 31, 30, true, "Level 6 finished"},
}};

// Where the level-end animation's title and its swimming fish stand.
inline constexpr double kEndTitleX = 350, kEndTitleY = 300, kEndTitleW = 900, kEndTitleH = 140;
inline constexpr double kEndFishY = 500;

// Where the chime clip stands on the level-end screen (top-left corner of its box).
inline constexpr double kChimeX = 740, kChimeY = 620, kChimeSize = 120;

inline constexpr const char* kChimeSound = "cring.mp3";
inline constexpr int kChimeSoundFrame = 2;
// Level 6's ending animation: placed on the chime clip's waiting frame, it plays the chime
// clip on when it reaches its last frame.
inline constexpr int kFinaleFrames = 250;
// The ending animation covers the stage: on the chime clip it stands at the stage's origin.
inline constexpr double kFinaleX = -kChimeX, kFinaleY = -kChimeY;
inline constexpr double kFinaleTitleX = 300, kFinaleTitleY = 260, kFinaleTitleW = 1000, kFinaleTitleH = 140;
inline constexpr double kFinaleThanksX = 400, kFinaleThanksY = 460, kFinaleThanksW = 800, kFinaleThanksH = 48;
inline constexpr double kFinaleFishY = 600;

}  // namespace ff::data
