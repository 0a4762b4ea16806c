#pragma once
// The result panels of each farm screen. On levels 1 and 2 the farm's `sukses` is the level's
// final result; on levels 3 to 6 `sukses` is the harvest report of one pond and `sukses2` the
// final result, opened by the goal watcher.
#include <array>
#include <string_view>

#include "data/instance_names.hpp"

namespace ff::data {

// One final result: how its score is judged and where OK puts it.
struct FinalResultCopy {
  int level;
  std::string_view scoreField;  // "tscore" in `sukses`, "tscore2" in `sukses2`
  double failBelow;             // a score below this fails the level
  double passLow, passHigh;     // the pass band, both ends included
  double moneyLine;             // a failed level with this much money left offers Keep
  bool storesAtOk;              // levels 1-2 store the best score at OK; 3-6 hand it on to the level end
};

inline constexpr std::array<FinalResultCopy, 6> kFinalResults{{
    {.level = 1, .scoreField = names::kReportScore, .failBelow = 1, .passLow = 1, .passHigh = 50, .moneyLine = 160,
     .storesAtOk = true},
    {.level = 2, .scoreField = names::kReportScore, .failBelow = 50, .passLow = 50, .passHigh = 100, .moneyLine = 160,
     .storesAtOk = true},
    {.level = 3, .scoreField = names::kSecondReportScore, .failBelow = 0, .passLow = 500, .passHigh = 600,
     .moneyLine = 160, .storesAtOk = false},
    {.level = 4, .scoreField = names::kSecondReportScore, .failBelow = 0, .passLow = 1500, .passHigh = 2000,
     .moneyLine = 150, .storesAtOk = false},
    {.level = 5, .scoreField = names::kSecondReportScore, .failBelow = 0, .passLow = 3000, .passHigh = 3500,
     .moneyLine = 150, .storesAtOk = false},
    {.level = 6, .scoreField = names::kSecondReportScore, .failBelow = 0, .passLow = 10000, .passHigh = 11000,
     .moneyLine = 150, .storesAtOk = false},
}};

// Levels 3 to 6 close each pond cycle with a harvest report in `sukses`.
inline constexpr bool hasHarvestReport(int level) { return level >= 3 && level <= 6; }

// One outcome row of a final result: the button it offers and its two pictures.
enum class ResultButton { Ok, Keep, Try };
struct Outcome {
  ResultButton button;
  int starFrame;  // `starmc`: 1 and 2 a failed level, 3 and 4 a passed one
  int moodFrame;  // `catt`
};

inline constexpr Outcome kFailedWithMoney{ResultButton::Keep, 2, 2};
inline constexpr Outcome kFailedBroke{ResultButton::Try, 1, 4};
inline constexpr Outcome kPassed{ResultButton::Ok, 3, 3};
inline constexpr Outcome kBeyondBand{ResultButton::Ok, 4, 3};

// Harvest report pictures: a profit (or a score that is not a number) and a loss.
inline constexpr int kReportProfitStar = 2;
inline constexpr int kReportProfitMood = 5;
inline constexpr int kReportLossMood = 6;

// Where the score field stands while a panel is open, and where a kept report puts it.
inline constexpr double kScoreOpenX = 180, kScoreOpenY = -120;
inline constexpr double kScoreKeptX = 550, kScoreKeptY = -550;

// A panel is drawn around its origin; its parts stand in those coordinates. Labels and figures
// are drawn centred on their line (the rise lifts the box above the line).
inline constexpr double kResultPanelW = 560, kResultPanelH = 400;
inline constexpr double kResultPanelLeft = -kResultPanelW / 2, kResultPanelTop = -kResultPanelH / 2;
inline constexpr double kResultTitleX = -260, kResultTitleY = -165;
inline constexpr double kResultTitleW = 520, kResultTitleH = 48, kResultTitleRise = -24;
inline constexpr double kResultStarsX = -260, kResultStarsY = -125, kResultStarsW = 240, kResultStarsH = 90;
inline constexpr double kResultMoodX = -230, kResultMoodY = -20, kResultMoodSize = 150;
inline constexpr double kResultLabelX = 10, kResultLabelW = 160, kResultLabelH = 36, kResultLabelRise = -18;
inline constexpr double kResultFigureW = 100, kResultFigureH = 40, kResultFigureRise = -20;  // at kScoreOpenX
inline constexpr double kResultFirstMoneyY = -55, kResultSecondMoneyY = 10;  // the score's line is kScoreOpenY
inline constexpr double kResultButtonX = -45, kResultButtonY = 115;
inline constexpr double kResultButtonW = 90, kResultButtonH = 60;

}  // namespace ff::data
