#pragma once
// The fish truck of each pond (`beliikanmc`, `beliikanmc_2`, `beliikanmc_3`): three seed bags
// per visit at 50 each. The first bag bought stocks the pond and starts its schedule holders;
// every visit that reaches its exit adds the start weight to the pond's fish weight.
#include <array>
#include <string_view>
#include <utility>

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
inline constexpr const char* kFishBoughtSound = "fishdrop.mp3";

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

// The copy each level runs for each pond (data::PondCopies); ponds a level cannot build keep a
// copy that is never opened there. The copies of levels 4 and 5 have the feed home of levels 4
// to 6; level 6's bags hold twice the fish.
inline const FishTruckCopy& fishTruckCopy(int level, int pond) {
  static const Names hungerOnly{names::kHungerStatus};
  static const Names hungerSickness{names::kHungerStatus, names::kSicknessStatus};
  static const Names all{names::kHungerStatus, names::kSicknessStatus, names::kWaterStatus};
  using detail::fishTruckPlan;
  auto usualBags = [](int p, const Names& holders, ControlPlan plan) {
    return FishTruckCopy{.pond = p, .bag = 1000, .cap = 3000, .startWeight = 50, .holders = holders,
                         .bankruptcyTest = true, .plan = std::move(plan)};
  };
  auto largeBags = [](int p) {
    return FishTruckCopy{.pond = p, .bag = 2000, .cap = 6000, .startWeight = 25, .holders = all,
                         .bankruptcyTest = true, .plan = fishTruckPlan(p, true, kFeedHomeLate)};
  };
  static const PondCopies<FishTruckCopy> copies{
      .tutorial = {.pond = 1,
                   .bag = 1000,
                   .cap = 3000,
                   .startWeight = 100,
                   .holders = hungerOnly,
                   .bankruptcyTest = false,
                   .plan = tutorialPlan({names::kFeedingTool, names::kSellFishButton, names::kBuyFishButton},
                                        {names::kFeedingTool, names::kFeedStock, names::kFeedPanel,
                                         names::kBuyFeedButton, names::kSellFishButton},
                                        {names::kSeedBagHint, {names::kStatusPanel, kFishCount, kFishWeight}, "",
                                         names::kBuyFeedHint}),
                   .notices = NoticeForm::Timed},
      // Level 2 starts no water schedule and leaves the drain button hidden at the exit.
      .level2Pond1 = usualBags(1, hungerSickness, fishTruckPlan(1, false, kFeedHomeEarly)),
      .level3Pond1 = usualBags(1, all, fishTruckPlan(1, true, kFeedHomeEarly)),
      .levels4And5 = {usualBags(1, all, fishTruckPlan(1, true, kFeedHomeLate)),
                      usualBags(2, all, fishTruckPlan(2, true, kFeedHomeLate)),
                      usualBags(3, all, fishTruckPlan(3, true, kFeedHomeLate))},
      .level6 = {largeBags(1), largeBags(2), largeBags(3)}};
  return copies.of(level, pond, "the fish truck copies");
}

}  // namespace ff::data
