#pragma once
// The notices of the farm screen: played once to tell the player why something was refused or
// that the game is over. Each waits hidden on frame 1, shows and waits for OK on frame 2, and
// does its closing work on frame 3.
#include <array>

#include "data/instance_names.hpp"

namespace ff::data {

inline constexpr int kNoticeFrames = 3;
inline constexpr int kNoticeShows = 2;
inline constexpr int kNoticeCloses = 3;

enum class NoticeClose {
  Plain,         // only hides again
  PlayDialog,    // plays the farm's truck that waits on its armed frame, so its visit ends
  LeaveLevel,    // sends the root sequence to the menu route
};

struct FarmNotice {
  const char* instance;
  NoticeClose close;
  const char* dialog;  // the truck a refusal plays on
  const char* words;
};

inline constexpr std::array<FarmNotice, 7> kFarmNotices{{
    {names::kShortOfMoneyNotice, NoticeClose::Plain, "", "Not enough money"},
    {names::kNoMoneyForFeedNotice, NoticeClose::PlayDialog, names::kFeedTruckDialog, "Not enough money for feed"},
    {names::kFeedStoreFullNotice, NoticeClose::PlayDialog, names::kFeedTruckDialog, "The feed store is full"},
    {names::kNoMoneyForMedicineNotice, NoticeClose::PlayDialog, names::kMedicineTruckDialog,
     "Not enough money for medicine"},
    {names::kMedicineStoreFullNotice, NoticeClose::PlayDialog, names::kMedicineTruckDialog,
     "The medicine store is full"},
    {names::kMoneyGoneNotice, NoticeClose::LeaveLevel, "", "Game over: the money is gone"},
    {names::kGoalMissedNotice, NoticeClose::LeaveLevel, "", "Game over: day 30 and the first goal not met"},
}};

// The OK button inside a notice, in the notice's coordinates: at its right end, so that the
// words have the rest of the notice.
inline constexpr double kNoticeOkX = 296, kNoticeOkY = 25;

}  // namespace ff::data
