#pragma once
// The feed truck `belipakanmc`: four sacks of 100 feed per visit, sold while the feed stock is
// 900 or less. One row per copy; every level runs one of them.
#include <array>
#include <string_view>

#include "data/instance_names.hpp"
#include "data/market_controls.hpp"
#include "data/rows.hpp"

namespace ff::data {

struct FeedTruckCopy {
  double price;                  // per sack, shown on `uangmin` at each sack bought
  bool ownNotices;               // the dialog's own timed `uangkurang` / `wrpenuh`
  std::string_view moneyNotice;  // played when the money is below the price
  std::string_view fullNotice;   // played on every other refusal
  ControlPlan plan;
};

inline constexpr int kFeedSacks = 4;
inline constexpr double kFeedPerSack = 100;
inline constexpr double kFeedLimit = 900;  // a sack is sold only while the stock is at most this

inline const FeedTruckCopy& feedTruckCopy(int level) {
  requireLevel(level, "the feed truck copies");
  static const Names tutorialControls{names::kBuyFeedButton, names::kFeedingTool, names::kSellFishButton};
  static const FeedTruckCopy tutorial{
      .price = 10,
      .ownNotices = true,
      .moneyNotice = names::kNoMoneyNotice,
      .fullNotice = names::kStoreFullNotice,
      .plan = tutorialPlan(tutorialControls, tutorialControls, {names::kFeedSackHint, {}, names::kFeedingHint, ""})};
  static const Names controls = joined({{names::kBuyFeedButton, names::kBuyMedicineButton}, kBothTools});
  auto later = [](Spot feedHome) {
    return FeedTruckCopy{.price = 50,
                         .ownNotices = false,
                         .moneyNotice = names::kNoMoneyForFeedNotice,
                         .fullNotice = names::kFeedStoreFullNotice,
                         .plan = laterPlan(controls, controls, feedHome, Parking::FeedTruck)};
  };
  static const FeedTruckCopy early = later(kFeedHomeEarly);
  static const FeedTruckCopy late = later(kFeedHomeLate);
  // Levels 2 and 3 run the level-2 copy; levels 4 to 6 the level-4 copy, whose feed button home
  // is the one those levels use.
  if (level == 1) return tutorial;
  return level <= 3 ? early : late;
}

}  // namespace ff::data
