#pragma once
// Layout of the root sequence and the main menu: steps, animation lengths and positions.
// Every position is the top-left corner of a clip in its parent's coordinates; the stage is
// 1600 x 900.
#include <array>

namespace ff::data {

// The root sequence: step 1 start-up, step 2 menu route, step 3 main menu, and for level N the
// intro (3N+1), the play screen (3N+2) and the level-end sequence (3N+3).
inline constexpr int kRootSteps = 21;
inline constexpr int kStepStartup = 1;
inline constexpr int kStepRoute = 2;
inline constexpr int kStepMenu = 3;
inline constexpr int kLevels = 6;
constexpr int introStep(int level) { return 3 * level + 1; }
constexpr int playStep(int level) { return 3 * level + 2; }
constexpr int levelEndStep(int level) { return 3 * level + 3; }
// Level of a step from 4 on (0 for steps 1 to 3).
constexpr int levelOfStep(int step) { return step >= 4 ? (step - 1) / 3 : 0; }

// The animations that move the root on by themselves.
inline constexpr int kStartupFrames = 180;
inline constexpr int kRouteFrames = 41;

// Music.
inline constexpr const char* kMenuMusic = "mainmenu.mp3";
inline constexpr double kMenuVolume = 0.5;
inline constexpr const char* kLevelMusic = "lvl2.mp3";  // the one track of all six levels
inline constexpr double kLevelVolume = 0.4;
inline constexpr int kMusicLoops = 99;

// Main menu: one column per level, its button, "New" marker and best-score display.
struct MenuColumn {
  double x;  // left edge of the column's button
};
inline constexpr std::array<MenuColumn, kLevels> kMenuColumns{{{252}, {452}, {652}, {852}, {1052}, {1252}}};
inline constexpr double kLevelButtonY = 400;
inline constexpr double kLevelButtonSize = 96;
inline constexpr double kMarkerDx = 8, kMarkerY = 354;      // "New" above the button
inline constexpr double kScoreDisplayDx = -22, kScoreDisplayY = 512;  // under the button
inline constexpr double kScoreDisplayW = 140, kScoreDisplayH = 92;
inline constexpr double kStarSize = 36;
inline constexpr std::array<double, 3> kStarX{{12, 52, 92}};  // inside the display
inline constexpr double kStarY = 48;

}  // namespace ff::data
