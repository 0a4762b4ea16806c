#pragma once
// The farm screens of the six levels: what each level's farm holds, its starting texts, and
// where everything stands on the 1600 x 900 stage. Every position is the top-left corner of a
// clip in the farm screen's coordinates unless said otherwise.
//
// Rules the layout keeps: buttons stay under 100 units; no drop zone lies over a handle's home;
// the handles never overlap; hints and notices lie over no drop zone and no handle's home; the
// centre of every drop zone is free of buttons, pictures and displays; the build, fill and drain
// buttons lie clear of the market dialogs' drop zone and truck, so they stay pressable during a visit.
#include <array>

#include "data/rows.hpp"

namespace ff::data {

struct FarmPos {
  double x;
  double y;
};


// Buttons: one size for all.
inline constexpr double kButtonW = 90, kButtonH = 56;

// Text fields: the farm's field (money, stocks, fish figures) and its small field.
inline constexpr double kFieldW = 120, kFieldH = 32;
inline constexpr double kSmallFieldW = 90, kSmallFieldH = 24;

// Home positions of the farm's buttons: the layout puts them here at start, and every clip that
// parks a button puts it back here.
inline constexpr FarmPos kBuyFeedHome{1350, 115};
inline constexpr FarmPos kBuyMedicineHome{1230, 290};
inline constexpr FarmPos kParkedByBuild{-500, -500};

// Pond sites: the pond pictures fill the site; the drop zones of the pond tools lie inside it.
inline constexpr double kSiteW = 380, kSiteH = 220;
inline constexpr double kZoneInset = 10;  // a drop zone is the site less this margin all round

// Clips inside a pond site, from the site's top-left corner; the fish fields inside the status.
inline constexpr FarmPos kTopWeightMarkerAt{kSiteW - 100, 8};
inline constexpr double kTopWeightMarkerW = 90, kTopWeightMarkerH = 26;
inline constexpr FarmPos kBuildClipAt{140, 20};
inline constexpr double kBuildClipW = 100, kBuildClipH = 80;
inline constexpr FarmPos kWaterClipAt{10, 140};  // the first fill, the refill and the drain
inline constexpr double kWaterClipW = 70, kWaterClipH = 60;
inline constexpr FarmPos kFishCountAt{-4, 2}, kFishWeightAt{-4, 36};  // their row labels stand at the right

// One pond's names and places. Ponds 1, 2 and 3 add their suffix (data/pond_fields.hpp) to most
// names and their number to the cycle counters (data::cycleCounter); the build button, build clip
// and built-pond picture number the pond otherwise.
struct PondLayout {
  int pond;
  const char* buildButton;
  const char* buildClip;
  const char* builtPicture;
  FarmPos buildHome;
  FarmPos buyFishHome;
  FarmPos sellHome;
  FarmPos fillButton;
  FarmPos drainButton;
  FarmPos site;
  FarmPos status;      // status panel: background, fish count, fish weight
  FarmPos popUps;      // fish gained, fish lost, weight gained, weight lost, two by two
  FarmPos holders;     // the hunger holder; the water and sickness holders follow it
  FarmPos holderStep;  // from one holder to the next: a row, or a column
};

// Each pond's own readouts (its status panel, holders with their clocks, pop-up counters) stand
// beside its own site, clear of every market dialog's truck, drop zone and items: pond 1's
// holders in a column on its left (pond 2's fish crate waits under pond 1), pond 3's in a row
// above it and its status panel under it (the truck stands at its lower left).
inline constexpr std::array<PondLayout, kMaxPonds> kPondLayouts{{
    {.pond = 1,
     .buildButton = "build1btn",
     .buildClip = "build1",
     .builtPicture = "kolam0",
     .buildHome = {666, 235},
     .buyFishHome = {1020, 115},
     .sellHome = {1020, 195},
     .fillButton = {850, 130},
     .drainButton = {850, 195},
     .site = {450, 125},
     .status = {850, 262},
     .popUps = {700, 70},
     .holders = {320, 130},
     .holderStep = {0, 74}},
    {.pond = 2,
     .buildButton = "build2btn",
     .buildClip = "build2",
     .builtPicture = "kolam02",
     .buildHome = {435, 450},
     .buyFishHome = {735, 540},
     .sellHome = {733, 620},
     .fillButton = {635, 565},
     .drainButton = {540, 565},
     .site = {150, 420},
     .status = {550, 430},
     .popUps = {550, 504},
     .holders = {150, 650},
     .holderStep = {130, 0}},
    {.pond = 3,
     .buildButton = "build3btn",
     .buildClip = "build3",
     .builtPicture = "kolam03",
     .buildHome = {1100, 490},
     .buyFishHome = {1350, 375},
     .sellHome = {1350, 455},
     .fillButton = {1350, 535},
     .drainButton = {1350, 615},
     .site = {880, 420},
     .status = {1070, 650},
     .popUps = {1075, 724},
     .holders = {970, 354},
     .holderStep = {125, 0}},
}};
inline const PondLayout& pondLayout(int pond) { return numberedRow(kPondLayouts, pond, "the pond layouts"); }

// Steps between the pop-up counters of one pond.
inline constexpr double kPopUpDx = 70, kPopUpDy = 26;
inline constexpr double kPopUpW = 64, kPopUpH = 24;
inline constexpr double kStatusW = 150, kStatusH = 70;
inline constexpr double kCounterFieldW = 60, kCounterFieldH = 24;  // cycle counters, goal texts

// Farm-wide displays along the top and on the left.
inline constexpr FarmPos kMoneyPlace{50, 30};  // clear of the coin, room for "-99999"
inline constexpr FarmPos kMoneyLabelAt{-30, -12};  // from the money field
inline constexpr double kMoneyLabelW = 150, kMoneyLabelH = 40;
inline constexpr FarmPos kMoneySpentPlace{30, 72}, kMoneyEarnedPlace{105, 72};
inline constexpr FarmPos kFeedPanelPlace{200, 15}, kFeedGaugePlace{222, 40}, kFeedStockPlace{270, 45};
inline constexpr FarmPos kFeedBoughtPlace{270, 98}, kFeedUsedPlace{340, 98};
inline constexpr FarmPos kMedicinePanelPlace{420, 15}, kMedicineGaugePlace{442, 40}, kMedicineStockPlace{490, 45};
inline constexpr FarmPos kMedicineBoughtPlace{450, 98}, kMedicineUsedPlace{520, 98};
inline constexpr double kStockPanelW = 200, kStockPanelH = 80;
inline constexpr FarmPos kDayDialPlace{20, 110};
inline constexpr FarmPos kDayPlace{190, 110}, kNightPlace{190, 170}, kFishStatusPlace{190, 230};
inline constexpr double kDayBadgeW = 60, kDayBadgeH = 50;  // the day, night and fish badges
// The goals stand one over the other in the lower left corner, where no truck comes.
inline constexpr FarmPos kFirstGoalPlace{20, 735}, kSecondGoalPlace{20, 795};

// Notices of the farm screen (all at one spot, high in the middle) and the tutorial hints of
// level 1 (low on the left, where the tutorial farm has no pond).
inline constexpr FarmPos kNoticeSpot{640, 5};
inline constexpr double kNoticeW = 400, kNoticeH = 100;
inline constexpr FarmPos kHintSpot{150, 430};
inline constexpr double kHintW = 500, kHintH = 190;

// The result panels are drawn around their origin (560 x 400), upper right.
inline constexpr FarmPos kResultPanel{1315, 205};

// Pond tools. A tool stands at its origin on the farm; its handle's home and its drop zones are
// in the tool's coordinates, so a handle's home on the stage is the tool's origin plus the home.
inline constexpr FarmPos kFeedingToolPlace{500, 480};
inline constexpr FarmPos kMedicineToolPlace{400, 530};
inline constexpr double kHandleW = 80, kHandleH = 60;  // centred on the handle's position

// Starting texts of the farm fields.
inline constexpr const char* kStartFishCount = "0";
inline constexpr const char* kStartWeight = "0";
inline constexpr const char* kStartStock = "0";
inline constexpr const char* kStartCounter = "0";
inline constexpr const char* kStartGoalFlag = "0";

// One farm screen per level.
struct FarmLevel {
  int level;
  const char* money;   // starting text of `jmluang`
  int ponds;           // ponds the farm declares
  int buildable;       // ponds 1 to this one can be built
  bool tutorial;       // the level-1 farm: tests nothing, eight hints, no drain
  bool cycleCounters;  // `jualx1` to `airx3`, goal fields and `sukses2`
  bool dayLimit;       // `gameover2`
  bool quickFirstWater;  // pond 1's fill starts its water action on frame 2 at once
};

inline constexpr std::array<FarmLevel, kLevels> kFarmLevelRows{{
    {.level = 1, .money = "500", .ponds = 1, .buildable = 1, .tutorial = true, .cycleCounters = false,
     .dayLimit = false, .quickFirstWater = false},
    {.level = 2, .money = "1500", .ponds = 3, .buildable = 1, .tutorial = false, .cycleCounters = false,
     .dayLimit = false, .quickFirstWater = false},
    {.level = 3, .money = "1500", .ponds = 3, .buildable = 1, .tutorial = false, .cycleCounters = true,
     .dayLimit = false, .quickFirstWater = false},
    {.level = 4, .money = "2500", .ponds = 3, .buildable = 2, .tutorial = false, .cycleCounters = true,
     .dayLimit = false, .quickFirstWater = false},
    {.level = 5, .money = "4000", .ponds = 3, .buildable = 3, .tutorial = false, .cycleCounters = true,
     .dayLimit = false, .quickFirstWater = false},
    {.level = 6, .money = "5000", .ponds = 3, .buildable = 3, .tutorial = false, .cycleCounters = true,
     .dayLimit = true, .quickFirstWater = true},
}};
inline const FarmLevel& farmLevel(int level) { return numberedRow(kFarmLevelRows, level, "the farm levels"); }

// The money tests of the three-pond farms' buttons (the charges come later, in the clips).
inline constexpr double kBuildNeeds = 1160;
inline constexpr double kFillNeeds = 10;

}  // namespace ff::data
