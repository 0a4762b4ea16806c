#pragma once
// The fish truck of each pond (`beliikanmc`, `beliikanmc_2`, `beliikanmc_3`): three seed bags
// per visit at 50 each. The first bag bought stocks the pond and starts its schedule holders;
// every visit that reaches its exit adds the start weight to the pond's fish weight.
#include <string_view>

#include "data/instance_names.hpp"
#include "data/market_controls.hpp"
#include "data/rows.hpp"
#include "data/market_layout.hpp"

namespace ff::data {

struct FishTruckCopy {
  int pond;
  double bag;                  // fish per bag, shown on `ikanplus`
  double cap;                  // a bag is sold while the pond holds at most this many fish
  double startWeight;          // added to `brtikan` at every exit
  Names holders;               // schedule holders the first bag plays, without the pond suffix
  bool bankruptcyTest;         // the entry frame holds and tests money and the other ponds
  ControlPlan plan;
  NoticeForm notices = NoticeForm::Parking;  // how its own `uangkurang` and `wrpenuh` close
};

inline constexpr int kSeedBags = 3;
inline constexpr double kSeedBagPrice = 50;

namespace detail {

inline ControlPlan fishTruckPlan(int pond, bool drainBack, Spot feedHome) {
  std::string_view sell = pondInstance(names::kSellFishButton, pond);
  std::string_view buy = pondInstance(names::kBuyFishButton, pond);
  std::string_view drain = pondInstance(names::kDrainButton, pond);
  ControlPlan plan;
  plan.entryHides = joined({kBothTools, {sell, buy, names::kBuyMedicineButton, names::kBuyFeedButton, drain}});
  plan.restoreShows = joined({kBothTools, kStockDisplays, {names::kBuyMedicineButton, names::kBuyFeedButton, sell}});
  if (drainBack) plan.restoreShows.push_back(drain);
  plan.feedHome = feedHome;
  return plan;
}

}  // namespace detail

// The copy each level runs for each pond; ponds a level cannot build keep a copy that is never
// opened there. Level 5's pond 1 runs the level-4 copy, whose feed home fits levels 4 to 6.
inline const FishTruckCopy& fishTruckCopy(int level, int pond) {
  requireLevel(level, "the fish truck copies");
  requirePond(pond, "the fish truck copies");
  static const Names hungerOnly{names::kHungerStatus};
  static const Names hungerSickness{names::kHungerStatus, names::kSicknessStatus};
  static const Names all{names::kHungerStatus, names::kSicknessStatus, names::kWaterStatus};
  using detail::fishTruckPlan;
  static const FishTruckCopy tutorial{
      1, 1000, 3000, 100, hungerOnly, false,
      tutorialPlan({names::kFeedingTool, names::kSellFishButton, names::kBuyFishButton},
                   {names::kFeedingTool, names::kFeedStock, names::kFeedPanel, names::kBuyFeedButton, names::kSellFishButton},
                   {names::kSeedBagHint, {names::kStatusPanel, kFishCount, kFishWeight}, "", names::kBuyFeedHint}),
      NoticeForm::Timed};
  static const FishTruckCopy copies[] = {
      {1, 1000, 3000, 50, hungerSickness, true, fishTruckPlan(1, false, kFeedHomeEarly)},
      {1, 1000, 3000, 50, all, true, fishTruckPlan(1, true, kFeedHomeEarly)},
      {1, 1000, 3000, 50, all, true, fishTruckPlan(1, true, kFeedHomeLate)},
      {1, 2000, 6000, 25, all, true, fishTruckPlan(1, true, kFeedHomeLate)},
      {2, 1000, 3000, 50, all, true, fishTruckPlan(2, true, kFeedHomeLate)},
      {2, 2000, 6000, 25, all, true, fishTruckPlan(2, true, kFeedHomeLate)},
      {3, 1000, 3000, 50, all, true, fishTruckPlan(3, true, kFeedHomeLate)},
      {3, 2000, 6000, 25, all, true, fishTruckPlan(3, true, kFeedHomeLate)},
  };
  if (level <= 1) return tutorial;
  if (pond == 1) {
    switch (level) {
      case 2: return copies[0];
      case 3: return copies[1];
      case 6: return copies[3];
      default: return copies[2];
    }
  }
  bool last = level >= 6;
  return pond == 2 ? copies[last ? 5 : 4] : copies[last ? 7 : 6];
}

}  // namespace ff::data
