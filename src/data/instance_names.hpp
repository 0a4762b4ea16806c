#pragma once
// Instance names that more than one file of the game asks for, each named once here (the places
// of the same clips end in "Place" in data/farm_layout.hpp). A pond's own clips take the pond's
// suffix (data::pondNames and data::pondInstance in pond_fields.hpp, which also names the pond
// fields and the money); the cycle counters take the pond's number (data::cycleCounter). A name
// that only one file asks for stays there. A typo in any of them is caught by the tests' name
// audit (src/platform/runtime/name_audit.hpp).
#include <array>

namespace ff::data::names {

// The day dial and its clock; the timer of every stage clock, the day's among them.
inline constexpr const char* kDayDial = "daymc";
inline constexpr const char* kClockHolder = "timermc";  // in the day dial; owns the day timer
inline constexpr const char* kClockTimer = "myTimerG1";  // a timer name, not a clip
inline constexpr const char* kClockText = "timerG1txt";
inline constexpr const char* kDayText = "dayt";
inline constexpr const char* kDayBadge = "siang";  // the day and night pictures beside the dial
inline constexpr const char* kNightBadge = "malam";
inline constexpr const char* kClockRush = "rush";  // the clock's last-seconds warning

// Goals and the farm's notices and reports.
inline constexpr const char* kFirstGoalText = "goal1t";
inline constexpr const char* kSecondGoalText = "goal2t";
inline constexpr const char* kMoneyGoneNotice = "gameover";
inline constexpr const char* kGoalMissedNotice = "gameover2";
inline constexpr const char* kResult = "sukses";
inline constexpr const char* kFinalResult = "sukses2";
inline constexpr const char* kOkButton = "okbtn";
inline constexpr const char* kReportScore = "tscore";
inline constexpr const char* kReportMoney = "smoney";
inline constexpr const char* kReportFishValue = "fmoney";
inline constexpr const char* kSecondReportScore = "tscore2";

// The farm's refusal notices (the fish trucks' and the tutorial feed truck's own are below).
inline constexpr const char* kShortOfMoneyNotice = "uangkrg";  // the build and fill buttons'
inline constexpr const char* kNoMoneyForFeedNotice = "uangkrgpkn";
inline constexpr const char* kFeedStoreFullNotice = "wrkrgpkn";
inline constexpr const char* kNoMoneyForMedicineNotice = "uangkrgobat";
inline constexpr const char* kMedicineStoreFullNotice = "wrkrgobat";

// The tutorial farm's hints.
inline constexpr const char* kBuildHint = "tutbuild";
inline constexpr const char* kFillHint = "tutisiair";
inline constexpr const char* kSeedBagHint = "tutikan";
inline constexpr const char* kBuyFeedHint = "tutpakan";
inline constexpr const char* kFeedSackHint = "tutisipakan";
inline constexpr const char* kFeedingHint = "tutkasihpakan";
inline constexpr const char* kSellHint = "tutjual";
inline constexpr const char* kFishLoadHint = "tutjualikan";

// The goal displays of levels 3 to 6.
inline constexpr const char* kFirstGoal = "goal1";
inline constexpr const char* kSecondGoal = "goal2";

// The money's pop-up counters.
inline constexpr const char* kMoneyDown = "uangmin";
inline constexpr const char* kMoneyUp = "uangplus";

// Farm stocks, their buttons and pop-up counters.
inline constexpr const char* kFeedStock = "jmlpakan";
inline constexpr const char* kMedicineStock = "jmlobat";
inline constexpr const char* kFeedPanel = "pakanbg";
inline constexpr const char* kMedicinePanel = "obatbg";
inline constexpr const char* kFeedGauge = "sisapakan";
inline constexpr const char* kMedicineGauge = "sisaobat";
inline constexpr const char* kBuyFeedButton = "buypakanbtn";
inline constexpr const char* kBuyMedicineButton = "buyobatbtn";
inline constexpr const char* kFeedBought = "pakanplus";
inline constexpr const char* kFeedUsed = "pakanmin";
inline constexpr const char* kMedicineBought = "obatplus";
inline constexpr const char* kMedicineUsed = "obatmin";
inline constexpr const char* kFishBought = "ikanplus";

// The pond tools.
inline constexpr const char* kFeedingTool = "kasihpakanmc";
inline constexpr const char* kMedicineTool = "kasihobatmc";

// One pond's clips (each with the pond's suffix).
inline constexpr const char* kPondWater = "kolam100";
inline constexpr const char* kPondLowWater = "kolam3k80";
inline constexpr const char* kEmptyPondFill = "kolam80";
inline constexpr const char* kStockedPondFill = "kolam803k";
inline constexpr std::array<const char*, 3> kFishPictures{"kolam1k100", "kolam2k100", "kolam3k100"};  // fish 1 to 3
inline constexpr const char* kFillButton = "isiairbtn";
inline constexpr const char* kDrainButton = "buangairbtn";
inline constexpr const char* kStatusPanel = "statusbg";
inline constexpr const char* kHungerStatus = "statlapar";
inline constexpr const char* kSicknessStatus = "statsakit";
inline constexpr const char* kWaterStatus = "statair";
inline constexpr const char* kDeathRate = "bonusl";  // in the sickness status
inline constexpr const char* kBuyFishButton = "buyikanbtn";
inline constexpr const char* kSellFishButton = "sellikanbtn";
inline constexpr const char* kFishTruckDialog = "beliikanmc";
inline constexpr const char* kFishSaleDialog = "jualiikanmc";

// One pond's cycle counters (each with the pond's number: "jualx1" to "jualx3").
inline constexpr const char* kSaleCounter = "jualx";  // the revenue of the fish sold
inline constexpr const char* kFeedingsCounter = "pakanx";
inline constexpr const char* kDosesCounter = "obatx";
inline constexpr const char* kFillsCounter = "airx";

// Market dialogs.
inline constexpr const char* kFeedTruckDialog = "belipakanmc";
inline constexpr const char* kMedicineTruckDialog = "beliobatmc";
inline constexpr const char* kFishTruck = "truckikan";
inline constexpr const char* kNoMoneyNotice = "uangkurang";
inline constexpr const char* kStoreFullNotice = "wrpenuh";

}  // namespace ff::data::names
