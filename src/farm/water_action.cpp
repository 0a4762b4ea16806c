// The water actions of a pond: the first fill of a pond without fish, the drain of a stocked
// pond and the refill of a drained one. Each runs its frames (data/water_actions.hpp): the first
// moving frame hides the button that started it and plays the water sound, a later one does
// its work, and the last shows the next button.
#include "data/farm_layout.hpp"
#include "data/instance_names.hpp"
#include "data/picture_names.hpp"
#include "data/pond_fields.hpp"
#include "data/water_actions.hpp"
#include "farm/farm_common.hpp"

namespace ff::farm {
namespace {

using data::WaterCopy;
using data::WaterRole;

// Takes the price from the farm's money field and shows it in the money-down pop-up. Both amounts
// come from the same constant, so what the player sees and what is subtracted agree.
void charge(Clip& farm) {
  popUp(farm, data::names::kMoneyDown, 1, common::signedText('-', data::kWaterPrice));
  Clip& money = farm.child(data::kMoney);
  money.setNumber(money.number() - data::kWaterPrice);
}

// Lowers the death rate of the pond's sickness holder when it is high.
void deathRateRelief(Clip& farm, int pond) {
  Clip& rate = farm.child(pondName(data::names::kSicknessStatus, pond)).child(data::names::kDeathRate);
  // The two bands meet without overlapping: a rate equal to kReliefSmallUpTo still drops by 1, and
  // one just above it drops by 2. A rate outside both bands is written back unchanged.
  const double b = rate.number();
  if (b > data::kReliefSmallAbove && b <= data::kReliefSmallUpTo)
    rate.setNumber(b - 1);
  else if (b > data::kReliefSmallUpTo && b <= data::kReliefLargeUpTo)
    rate.setNumber(b - 2);
  else
    rate.setNumber(b);
}

// Runs once the action reaches its working frame, so the price is charged there and not when the
// button is clicked. A first fill and a refill count on the same counter of the pond, and a drain
// costs nothing.
void acts(Clip& farm, const WaterCopy& copy, int pond) {
  switch (copy.role) {
    case WaterRole::FirstFill:
      if (copy.counts) countOne(farm, data::cycleCounter(data::names::kFillsCounter, pond));
      charge(farm);
      break;
    case WaterRole::Refill:
      farm.child(pondName(data::names::kPondLowWater, pond)).setVisible(false);
      charge(farm);
      if (copy.counts) countOne(farm, data::cycleCounter(data::names::kFillsCounter, pond));
      if (copy.rewinds) rewind(farm.child(pondName(data::names::kWaterStatus, pond)), data::kWaterRewind);
      if (copy.relief) deathRateRelief(farm, pond);
      break;
    case WaterRole::Drain: farm.child(pondName(data::names::kPondLowWater, pond)).setVisible(true); break;
  }
}

void ends(Clip& action, const WaterCopy& copy, int pond) {
  Clip& farm = action.parent();
  // The tutorial's action stops on its last frame and is hidden by hand, because it returns before
  // the jump to frame 1, whose script does the hiding otherwise.
  if (copy.tutorial) {
    action.stop();
    action.setVisible(false);
    farm.child(data::names::kFishTruckDialog).play();
    return;
  }
  // Drain and refill hand over to each other: a drain hides the drain button and ends by showing
  // the fill button, and a refill does the reverse. A first fill opens fish buying instead, as the
  // pond has no fish yet.
  switch (copy.role) {
    case WaterRole::FirstFill:
      for (const char* base :
           {data::names::kBuyFishButton, data::names::kStatusPanel, data::kFishCount, data::kFishWeight})
        farm.child(pondName(base, pond)).setVisible(true);
      break;
    case WaterRole::Refill: farm.child(pondName(data::names::kDrainButton, pond)).setVisible(true); break;
    case WaterRole::Drain: farm.child(pondName(data::names::kFillButton, pond)).setVisible(true); break;
  }
  // Back on frame 1 the action hides itself and waits to be played again.
  action.stopAt(1);
}

ClipKind buildWaterAction(std::string id, WaterCopy copy, int pond) {
  const char* caption = copy.role == WaterRole::Drain ? "Letting water out" : "Filling";
  KindBuilder b(std::move(id));
  b.frames(data::kWaterFrames);
  b.look(Look{0, 0, data::kWaterClipW, data::kWaterClipH, pictures::kSplash, kWaterBlue, caption, 12});
  b.stopsOn(1, [](Clip& c) { c.setVisible(false); });
  // The scripts capture copy and pond by value because they run long after this function has
  // returned.
  b.script(data::kWaterStarts, [copy, pond](Clip& c) {
    c.setVisible(true);
    if (!copy.tutorial)
      c.parent()
          .child(pondName(copy.role == WaterRole::Drain ? data::names::kDrainButton : data::names::kFillButton, pond))
          .setVisible(false);
    playEffect(c, data::kWaterSound);
  });
  b.script(data::kWaterActs, [copy, pond](Clip& c) { acts(c.parent(), copy, pond); });
  b.script(data::kWaterFrames, [copy, pond](Clip& c) { ends(c, copy, pond); });
  return b.build();
}

}  // namespace

void registerWaterActions(KindLibrary& library) {
  for (const auto& level : data::kLevelWater) {
    // A level without a refill for pond 1 gets a single kind, the first fill of pond 1. With one,
    // each pond gets a first fill, a refill and a drain; pond 1 takes its fills from the level's
    // row and the other ponds use the shared ones.
    const bool refillAndDrain = level.pond1Refill.has_value();
    const int ponds = refillAndDrain ? data::kMaxPonds : 1;
    for (int pond = 1; pond <= ponds; ++pond) {
      const bool first = pond == 1;
      library.add(buildWaterAction(firstFillKind(level.level, pond),
                                   first ? level.pond1FirstFill : data::kPlainFirstFill, pond));
      // Also keeps the dereference of pond1Refill below from running on an empty optional.
      if (!refillAndDrain) continue;
      library.add(
          buildWaterAction(refillKind(level.level, pond), first ? *level.pond1Refill : data::kReliefRefill, pond));
      library.add(buildWaterAction(drainKind(level.level, pond), data::kDrain, pond));
    }
  }
}

}  // namespace ff::farm
