#pragma once
// The farm controls a market dialog takes away while it is open and gives back at its exit:
// every copy's control plan, the market buttons' home positions and where they are parked.
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/farm_layout.hpp"
#include "data/instance_names.hpp"
#include "data/pond_fields.hpp"
#include "data/rows.hpp"

namespace ff::data {

struct Spot {
  double x, y;
};

// The eight farm buttons that open a market dialog, in the order the dialogs park them.
inline const std::array<std::string_view, 8> kMarketButtons{
    names::kBuyFeedButton,
    names::kBuyMedicineButton,
    pondInstance(names::kBuyFishButton, 1),
    pondInstance(names::kBuyFishButton, 2),
    pondInstance(names::kBuyFishButton, 3),
    pondInstance(names::kSellFishButton, 1),
    pondInstance(names::kSellFishButton, 2),
    pondInstance(names::kSellFishButton, 3)};

// Home positions on the farm screens of levels 2 to 6, from the farm's own layout. The feed
// button's home depends on the level and is a field of each copy's plan: levels 2 and 3 put it
// where pond 3's buy button stands on the later levels, since those levels never show that one.
struct MarketHome {
  std::string button;
  Spot home;
};
inline const std::vector<MarketHome>& marketHomes() {
  static const std::vector<MarketHome> homes = [] {
    std::vector<MarketHome> h{{names::kBuyMedicineButton, {kBuyMedicineHome.x, kBuyMedicineHome.y}}};
    for (const PondLayout& p : kPondLayouts) {
      h.push_back({std::string(pondInstance(names::kBuyFishButton, p.pond)), {p.buyFishHome.x, p.buyFishHome.y}});
      h.push_back({std::string(pondInstance(names::kSellFishButton, p.pond)), {p.sellHome.x, p.sellHome.y}});
    }
    return h;
  }();
  return homes;
}
inline constexpr Spot kFeedHomeEarly{kPondLayouts[2].buyFishHome.x, kPondLayouts[2].buyFishHome.y};  // levels 2, 3
inline constexpr Spot kFeedHomeLate{kBuyFeedHome.x, kBuyFeedHome.y};                                 // levels 4 to 6

// Where the entry frame parks the market buttons: (-100, -100) for all eight unless the plan
// says otherwise. The level-1 copies park nothing.
enum class Parking {
  None,        // tutorial farm: hide only
  Standard,    // all eight at (-100, -100)
  FeedTruck,   // the feed and medicine buttons at (-100, 0)
  Pond1Sale,   // pond 2's buy and sell buttons at (100, -100)
  Pond3Sale,   // the feed button at (-100, 0)
};

inline Spot parkingSpot(Parking plan, std::string_view button) {
  static const std::string_view pond2Buy = pondInstance(names::kBuyFishButton, 2);
  static const std::string_view pond2Sell = pondInstance(names::kSellFishButton, 2);
  switch (plan) {
    case Parking::FeedTruck:
      if (button == names::kBuyFeedButton || button == names::kBuyMedicineButton) return {-100, 0};
      break;
    case Parking::Pond1Sale:
      if (button == pond2Buy || button == pond2Sell) return {100, -100};
      break;
    case Parking::Pond3Sale:
      if (button == names::kBuyFeedButton) return {-100, 0};
      break;
    default:
      break;
  }
  return {-100, -100};
}

using Names = std::vector<std::string_view>;

// One copy's control plan.
struct ControlPlan {
  Names entryHides;
  Parking parking = Parking::Standard;
  std::string_view armedHint;  // tutorial pop-up played on the armed frame ("" none)
  Names armedShows;
  std::string_view exitHintFirst;  // tutorial pop-up played before the restore steps
  Names restoreShows;
  Spot feedHome = kFeedHomeLate;  // where the exit frame puts `buypakanbtn` back (levels 2-6)
  std::string_view exitHintLast;  // tutorial pop-up played after the restore steps
};

// Control lists shared by many copies of levels 2 to 6.
inline const Names kBothTools{names::kFeedingTool, names::kMedicineTool};
inline const Names kStockDisplays{names::kFeedStock, names::kFeedPanel, names::kMedicineStock, names::kMedicinePanel};

// A plan of levels 2 to 6: hides, parks all eight market buttons, shows and puts them home.
inline ControlPlan laterPlan(Names hides, Names shows, Spot feedHome, Parking parking = Parking::Standard) {
  ControlPlan p;
  p.entryHides = std::move(hides);
  p.parking = parking;
  p.restoreShows = std::move(shows);
  p.feedHome = feedHome;
  return p;
}

// A plan of the tutorial farm: hides and shows only, with its tutorial pop-ups.
struct TutorialSteps {
  std::string_view armedHint;
  Names armedShows;
  std::string_view exitHintFirst;
  std::string_view exitHintLast;
};
inline ControlPlan tutorialPlan(Names hides, Names shows, TutorialSteps steps) {
  ControlPlan p;
  p.entryHides = std::move(hides);
  p.parking = Parking::None;
  p.armedHint = steps.armedHint;
  p.armedShows = std::move(steps.armedShows);
  p.exitHintFirst = steps.exitHintFirst;
  p.restoreShows = std::move(shows);
  p.exitHintLast = steps.exitHintLast;
  return p;
}

// The copies of a pond's market dialog (fish truck, fish sale) and which one each level runs:
// the tutorial farm's; level 2's and level 3's own pond-1 copies; the copies of levels 4 and 5,
// whose ponds 2 and 3 serve levels 2 and 3 too; and level 6's.
template <class Copy>
struct PondCopies {
  Copy tutorial;
  Copy level2Pond1;
  Copy level3Pond1;
  std::array<Copy, kMaxPonds> levels4And5;
  std::array<Copy, kMaxPonds> level6;

  const Copy& of(int level, int pond, const char* table) const {
    requireLevel(level, table);
    requirePond(pond, table);
    if (level == 1) return tutorial;
    if (level == 6) return level6[static_cast<std::size_t>(pond - 1)];
    if (pond == 1 && level == 2) return level2Pond1;
    if (pond == 1 && level == 3) return level3Pond1;
    return levels4And5[static_cast<std::size_t>(pond - 1)];
  }
};

inline Names joined(std::initializer_list<Names> parts) {
  Names all;
  for (const Names& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

}  // namespace ff::data
