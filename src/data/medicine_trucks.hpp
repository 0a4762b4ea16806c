#pragma once
// The medicine truck `beliobatmc`: three bottles of 100 medicine per visit at 100 each, sold
// while the medicine stock is at or below the copy's cap. One row per copy.
#include <string_view>

#include "data/instance_names.hpp"
#include "data/market_controls.hpp"
#include "data/rows.hpp"

namespace ff::data {

struct MedicineTruckCopy {
  double cap;
  bool sounds;      // data::kPickUpSound on pick-up, data::kItemBoughtSound on a bought bottle
  bool skipButton;
  std::string_view moneyNotice;  // the farm's notice played when the money is below 100 ("" none)
  std::string_view fullNotice;   // the farm's notice played on every other refusal ("" none)
  ControlPlan plan;
};

inline constexpr int kMedicineBottles = 3;
inline constexpr double kMedicinePerBottle = 100;
inline constexpr double kMedicinePrice = 100;

inline const MedicineTruckCopy& medicineTruckCopy(int level) {
  requireLevel(level, "the medicine truck copies");
  // The tutorial farm has one, though nothing there ever opens it.
  static const MedicineTruckCopy tutorial{.cap = 300,
                                          .sounds = false,
                                          .skipButton = false,
                                          .moneyNotice = "",
                                          .fullNotice = "",
                                          .plan = tutorialPlan({names::kFeedingTool}, {names::kFeedingTool}, {})};
  static const Names controls = joined({kBothTools, {names::kBuyFeedButton, names::kBuyMedicineButton}});
  static const Names shows = joined({{names::kBuyFeedButton, names::kBuyMedicineButton}, kBothTools});
  auto later = [](Spot feedHome) {
    return MedicineTruckCopy{.cap = 200,
                             .sounds = true,
                             .skipButton = true,
                             .moneyNotice = names::kNoMoneyForMedicineNotice,
                             .fullNotice = names::kMedicineStoreFullNotice,
                             .plan = laterPlan(controls, shows, feedHome)};
  };
  static const MedicineTruckCopy early = later(kFeedHomeEarly);
  static const MedicineTruckCopy late = later(kFeedHomeLate);
  if (level == 1) return tutorial;
  return level <= 3 ? early : late;
}

}  // namespace ff::data
