#pragma once
// The fish sale of each pond (`jualiikanmc`, `jualiikanmc_2`, `jualiikanmc_3`): the player
// drags one load after another onto the truck, four loads per visit, and the exit frame of a
// visit that finds the pond empty settles the harvest into the result panel `sukses`.
#include <array>
#include <string_view>

#include "data/instance_names.hpp"
#include "data/market_controls.hpp"
#include "data/rows.hpp"
#include "data/market_layout.hpp"

namespace ff::data {

// How the harvest fills `sukses`: the money less 500 (levels 1 and 2, the level's final
// result) or the pond cycle's cost, revenue and profit (levels 3 to 6, a harvest report).
enum class HarvestFormula { WholeFarm, Cycle };

struct FishSaleCopy {
  int pond;
  double cap;             // the largest count at which a drop still sells a sale load
  bool cycleCounters;     // adds each load to `jualx<pond>` and settles by the cycle formula
  bool tutorialHarvest;   // the tutorial farm's pond stays filled and offers fish seed again
  Spot handleHome;        // of `jikan`, in the dialog's coordinates
  ControlPlan plan;
  NoticeForm notices = NoticeForm::TimedParking;  // its own pair, which nothing plays
  HarvestFormula formula() const { return cycleCounters ? HarvestFormula::Cycle : HarvestFormula::WholeFarm; }
};

inline constexpr double kSaleLoad = 750;         // fish per sale load
inline constexpr double kLargestFinalLoad = 749; // a pond with more fish than this sells a sale load
inline constexpr double kFullPriceWeight = 200;  // grams per fish for the full price
inline constexpr double kSmallFishRate = 0.75;
inline constexpr double kGramsPerKilogram = 1000;  // fish sell at 1 a kilogram (the full price)

// The harvest's settlement. Whole farm (levels 1 and 2): the score is the money less this.
inline constexpr double kWholeFarmDeduction = 500;
// Pond cycle (levels 3 to 6): the cycle's cost is a base plus a price for each feeding, medicine
// dose and water fill it counted.
inline constexpr double kCycleBaseCost = 150;
inline constexpr double kCycleCostPerFeeding = 13;
inline constexpr double kCycleCostPerDose = 100;
inline constexpr double kCycleCostPerFill = 10;

inline constexpr Spot kSaleHandleHomes[] = {{700, 270}, {595, 375}, {920, 400}};

namespace detail {

inline ControlPlan fishSalePlan(int pond, Spot feedHome) {
  ControlPlan plan;
  switch (pond) {
    case 1:
      plan.entryHides = joined({kBothTools, {names::kDrainButton}});
      plan.parking = Parking::Pond1Sale;
      break;
    case 2:
      plan.entryHides =
          joined({kBothTools, {pondInstance(names::kDrainButton, 2), pondInstance(names::kSellFishButton, 2)}});
      break;
    default:
      plan.entryHides = joined({kBothTools, {pondInstance(names::kDrainButton, 3)}});
      plan.parking = Parking::Pond3Sale;
      break;
  }
  plan.restoreShows = joined({kBothTools, kStockDisplays, {names::kBuyMedicineButton, names::kBuyFeedButton}});
  plan.feedHome = feedHome;
  return plan;
}

}  // namespace detail

// The copy each level runs for each pond (data::PondCopies); level 6's sell up to twice the fish.
inline const FishSaleCopy& fishSaleCopy(int level, int pond) {
  using detail::fishSalePlan;
  auto copy = [](int p, double cap, bool cycleCounters, Spot feedHome) {
    return FishSaleCopy{.pond = p, .cap = cap, .cycleCounters = cycleCounters, .tutorialHarvest = false,
                        .handleHome = kSaleHandleHomes[p - 1], .plan = fishSalePlan(p, feedHome)};
  };
  static const PondCopies<FishSaleCopy> copies{
      .tutorial = {.pond = 1,
                   .cap = 3000,
                   .cycleCounters = false,
                   .tutorialHarvest = true,
                   .handleHome = kSaleHandleHomes[0],
                   .plan = tutorialPlan({names::kFeedingTool, names::kBuyFeedButton, names::kSellFishButton},
                                        {names::kFeedingTool, names::kFeedStock, names::kFeedPanel,
                                         names::kBuyFeedButton},
                                        {names::kFishLoadHint, {}, "", ""}),
                   .notices = NoticeForm::Timed},
      // Level 2's pond 1 settles the whole farm; every other copy settles the pond's cycle.
      .level2Pond1 = copy(1, 3000, false, kFeedHomeEarly),
      .level3Pond1 = copy(1, 3000, true, kFeedHomeEarly),
      .levels4And5 = {copy(1, 3000, true, kFeedHomeLate), copy(2, 3000, true, kFeedHomeLate),
                      copy(3, 3000, true, kFeedHomeLate)},
      .level6 = {copy(1, 6000, true, kFeedHomeLate), copy(2, 6000, true, kFeedHomeLate),
                 copy(3, 6000, true, kFeedHomeLate)}};
  return copies.of(level, pond, "the fish sale copies");
}

}  // namespace ff::data
