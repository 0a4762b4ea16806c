// The fish sale of a pond: the player drags one load after another onto the truck. A pond of
// more fish than the largest final load sells a full load, a smaller one all its fish; the
// revenue is paid by the kilogram, at a lower rate for fish under the full-price weight
// (data/fish_sales.hpp). Each load sold plays the truck on to its next stop; past its last stop
// it drives off.
// The sale pauses the day clock, and its exit frame settles the pond (harvest.cpp).
#include <algorithm>
#include <cmath>

#include "data/fish_sales.hpp"
#include "data/instance_names.hpp"
#include "data/kinds.hpp"
#include "data/pond_fields.hpp"
#include "data/sounds.hpp"
#include "market/dialog.hpp"
#include "market/harvest.hpp"
#include "market/trucks.hpp"

namespace ff::market {
namespace {

// A press picks the fish load up; an empty pond ends the visit instead.
void pickUp(Clip& dialog, Clip& handle, const std::string& suffix) {
  if (farmOf(dialog).child(data::kFishCount + suffix).number() > 0) {
    playEffect(dialog, data::kPickUpSound);
    handle.setAlpha(1);
    handle.beginCarry();
  } else {
    dialog.play();
  }
}

// The release sells a load dropped on the zone.
void drop(Clip& dialog, Clip& handle, const data::FishSaleCopy& row, const std::string& suffix) {
  if (!droppedOnZone(dialog, handle)) {
    sendHome(handle, row.handleHome);
    handle.endCarry();
    return;
  }
  Clip& farm = farmOf(dialog);
  Clip& count = farm.child(data::kFishCount + suffix);
  const double fish = count.number();
  const double weight = farm.child(data::kFishWeight + suffix).number();
  const bool load = fish > data::kLargestFinalLoad && fish <= row.cap;
  const bool finalLoad = fish > 0 && fish <= data::kLargestFinalLoad;
  const bool fullPrice = weight >= data::kFullPriceWeight;
  const bool smallFish = weight < data::kFullPriceWeight;
  // A weight field that holds no number is neither full price nor small fish: nothing is sold.
  const bool weighed = !std::isnan(weight);
  if (!(load || finalLoad) || !weighed) {  // nothing sold; the load stays where it lies
    handle.endCarry();
    return;
  }
  const double sold = load ? data::kSaleLoad : fish;
  double revenue = smallFish ? weight / data::kGramsPerKilogram * sold * data::kSmallFishRate
                             : weight / data::kGramsPerKilogram * sold;
  // A pond whose fish weigh less than nothing earns nothing rather than costing money.
  revenue = std::max(0.0, roundHalfUp(revenue));
  popUp(farm, data::kFishDown, row.pond, common::signedText('-', sold));
  if (row.cycleCounters) {
    Clip& counter = farm.child(data::cycleCounter(data::names::kSaleCounter, row.pond));
    counter.setNumber(counter.number() + revenue);
  }
  if (load) count.setNumber(fish - data::kSaleLoad);
  popUp(farm, data::names::kMoneyUp, 1, common::signedText('+', revenue));
  Clip& money = farm.child(data::kMoney);
  money.setNumber(money.number() + revenue);
  if (finalLoad)
    for (const char* picture : data::names::kFishPictures) farm.child(picture + suffix).setVisible(false);
  dialog.child(data::names::kFishTruck).play();
  sendHome(handle, row.handleHome);
  if (finalLoad && fullPrice) {
    farm.child(data::names::kHungerStatus + suffix).stopAt(1);
    farm.child(data::names::kBuyFishButton + suffix).setVisible(true);
  }
  if (finalLoad) count.setText("0");
  handle.endCarry();
}

}  // namespace

ClipKind fishSale(int level, int pond) {
  const data::FishSaleCopy& row = data::fishSaleCopy(level, pond);
  std::string suffix = pondSuffix(row.pond);
  auto design = std::make_shared<DialogDesign>();
  design->truckName = data::names::kFishTruck;
  design->truck = data::kFourStopTruck;
  design->handles = {{"jikan", parts::kFishLoad, row.handleHome}};
  design->skipButton = true;
  design->ownNotices = true;  // present, though a sale never refuses aloud
  design->fullNoticeKind = parts::kFullPondNotice;
  design->noticeForm = row.notices;
  design->pausesClock = true;
  design->plan = row.plan;
  design->pickUp = [suffix](Clip& d, Clip& h, int) { pickUp(d, h, suffix); };
  design->drop = [&row, suffix](Clip& d, Clip& h, int) { drop(d, h, row, suffix); };
  design->exitAfterClock = [&row](Clip& d) { settlePond(d, row); };
  return buildDialog(kinds::fishSale(level, pond), design);
}

}  // namespace ff::market
