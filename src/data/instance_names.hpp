#pragma once
// Instance names that more than one part of the game asks for, each named once here (in their
// own namespace: data:: names the same things' places). A pond's own clips take the pond's
// suffix (data::pondNames in pond_fields.hpp, which also names the pond fields and the money).
// The tables of copies keep their own rows' names. A typo in any of them is caught by the
// tests' name audit (src/platform/runtime/name_audit.hpp).
#include <array>

namespace ff::data::names {

// The day dial, its clock and its day timer.
inline constexpr const char* kDayDial = "daymc";
inline constexpr const char* kClockHolder = "timermc";  // in the day dial; owns the day timer
inline constexpr const char* kDayTimer = "myTimerG1";   // a timer name, not a clip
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

// The money's pop-up counters.
inline constexpr const char* kMoneyDown = "uangmin";
inline constexpr const char* kMoneyUp = "uangplus";

// Farm stocks, their buttons and pop-up counters.
inline constexpr const char* kFeedStock = "jmlpakan";
inline constexpr const char* kMedicineStock = "jmlobat";
inline constexpr const char* kBuyFeedButton = "buypakanbtn";
inline constexpr const char* kFeedBought = "pakanplus";
inline constexpr const char* kMedicineBought = "obatplus";
inline constexpr const char* kFishBought = "ikanplus";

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
inline constexpr const char* kSaleCounter = "jualx";  // the fish sold, "jualx1" to "jualx3" per pond

// Market dialogs.
inline constexpr const char* kFishTruck = "truckikan";
inline constexpr const char* kNoMoneyNotice = "uangkurang";
inline constexpr const char* kStoreFullNotice = "wrpenuh";

}  // namespace ff::data::names
