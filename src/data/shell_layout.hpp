#pragma once
// Layout of the root sequence and the main menu: steps, animation lengths and positions.
// Every position is the top-left corner of a clip in its parent's coordinates; the stage is
// 1600 x 900.
#include <array>

#include "data/rows.hpp"

namespace ff::data {

// The root sequence: step 1 start-up, step 2 menu route, step 3 main menu, and for level N the
// intro (3N+1), the play screen (3N+2) and the level-end sequence (3N+3).
inline constexpr int kRootSteps = 3 * kLevels + 3;  // the last level's level-end step
inline constexpr int kStepStartup = 1;
inline constexpr int kStepRoute = 2;
inline constexpr int kStepMenu = 3;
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
inline constexpr double kBestScoreX = 0, kBestScoreY = 4, kBestScoreH = 40;  // the score inside the display

// The rest of the main menu: title, tagline, the shelf behind the level buttons, the locked
// covers of levels 2 to 6 (on the buttons' places), the "New" marker and the keys line.
inline constexpr double kMenuTitleX = 350, kMenuTitleY = 120, kMenuTitleW = 900, kMenuTitleH = 120;
inline constexpr double kMenuTaglineX = 350, kMenuTaglineY = 250, kMenuTaglineW = 900, kMenuTaglineH = 40;
inline constexpr double kMenuShelfX = 180, kMenuShelfY = 330, kMenuShelfW = 1240, kMenuShelfH = 330;
inline constexpr double kLockedSize = 96;
inline constexpr double kMarkerW = 80, kMarkerH = 36;
inline constexpr double kMenuKeysX = 350, kMenuKeysY = 820, kMenuKeysW = 900, kMenuKeysH = 36;

// The start-up animation: title, loading line and the fish swimming across.
inline constexpr double kStartupTitleX = 350, kStartupTitleY = 280, kStartupTitleW = 900, kStartupTitleH = 140;
inline constexpr double kStartupLoadingX = 500, kStartupLoadingY = 600;
inline constexpr double kStartupLoadingW = 600, kStartupLoadingH = 40;
inline constexpr double kStartupFishY = 480;

// The menu route animation: its caption and coin.
inline constexpr double kRouteCaptionX = 400, kRouteCaptionY = 360, kRouteCaptionW = 800, kRouteCaptionH = 100;
inline constexpr double kRouteCoinX = 760, kRouteCoinY = 500, kRouteCoinSize = 80;

// The fish that swims across the start-up, intro, level-end and ending screens.
inline constexpr double kSwimmingFishW = 120, kSwimmingFishH = 60;

// The root's hidden fields that keep the final results' scores.
inline constexpr double kKeptScoreW = 200, kKeptScoreH = 40;

}  // namespace ff::data
