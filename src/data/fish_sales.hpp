#pragma once
// The fish sale of each pond (`jualiikanmc`, `jualiikanmc_2`, `jualiikanmc_3`): the player
// drags one load after another onto the truck, four loads per visit, and the exit frame of a
// visit that finds the pond empty settles the harvest into the result panel `sukses`.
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
      plan.entryHides = joined({kBothTools, {pondInstance(names::kDrainButton, 2), pondInstance(names::kSellFishButton, 2)}});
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

// The copy each level runs for each pond. Level 5 runs the cap-3000 copies of ponds 2 and 3.
inline const FishSaleCopy& fishSaleCopy(int level, int pond) {
  requireLevel(level, "the fish sale copies");
  requirePond(pond, "the fish sale copies");
  using detail::fishSalePlan;
  static const FishSaleCopy tutorial{
      1, 3000, false, true, kSaleHandleHomes[0],
      tutorialPlan({names::kFeedingTool, names::kBuyFeedButton, names::kSellFishButton}, {names::kFeedingTool, names::kFeedStock, names::kFeedPanel, names::kBuyFeedButton},
                   {names::kFishLoadHint, {}, "", ""}),
      NoticeForm::Timed};
  static const FishSaleCopy pond1[] = {
      {1, 3000, false, false, kSaleHandleHomes[0], fishSalePlan(1, kFeedHomeEarly)},
      {1, 3000, true, false, kSaleHandleHomes[0], fishSalePlan(1, kFeedHomeEarly)},
      {1, 3000, true, false, kSaleHandleHomes[0], fishSalePlan(1, kFeedHomeLate)},
      {1, 3000, true, false, kSaleHandleHomes[0], fishSalePlan(1, kFeedHomeLate)},
      {1, 6000, true, false, kSaleHandleHomes[0], fishSalePlan(1, kFeedHomeLate)},
  };
  static const FishSaleCopy pond2[] = {
      {2, 3000, true, false, kSaleHandleHomes[1], fishSalePlan(2, kFeedHomeLate)},
      {2, 3000, true, false, kSaleHandleHomes[1], fishSalePlan(2, kFeedHomeLate)},
      {2, 6000, true, false, kSaleHandleHomes[1], fishSalePlan(2, kFeedHomeLate)},
  };
  static const FishSaleCopy pond3[] = {
      {3, 3000, true, false, kSaleHandleHomes[2], fishSalePlan(3, kFeedHomeLate)},
      {3, 6000, true, false, kSaleHandleHomes[2], fishSalePlan(3, kFeedHomeLate)},
  };
  if (level <= 1) return tutorial;
  if (pond == 1) return pond1[level - 2];
  if (pond == 2) return pond2[level <= 3 ? 0 : level <= 5 ? 1 : 2];
  return pond3[level <= 5 ? 0 : 1];
}

}  // namespace ff::data
