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
    {.level = 1, .endingFrames = 95, .chime = "lvl2mc", .chimeLast = 50, .chimeWait = 0, .storesScore = false,
     .title = "Level 1 finished"},
    {.level = 2, .endingFrames = 95, .chime = "lvl3mc", .chimeLast = 50, .chimeWait = 0, .storesScore = false,
     .title = "Level 2 finished"},
    {.level = 3, .endingFrames = 95, .chime = "lvl4mc", .chimeLast = 50, .chimeWait = 0, .storesScore = true,
     .title = "Level 3 finished"},
    {.level = 4, .endingFrames = 95, .chime = "lvl5mc", .chimeLast = 50, .chimeWait = 0, .storesScore = true,
     .title = "Level 4 finished"},
    {.level = 5, .endingFrames = 95, .chime = "lvl6mc", .chimeLast = 50, .chimeWait = 0, .storesScore = true,
     .title = "Level 5 finished"},
    {.level = 6, .endingFrames = 35, .chime = "lvl6mc", .chimeLast = 31, .chimeWait = 30, .storesScore = true,
     .title = "Level 6 finished"},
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
