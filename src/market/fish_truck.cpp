// The fish truck of a pond: seed bags on a four-stop truck (data/fish_trucks.hpp). The first bag bought
// stocks the pond and starts its schedule holders; every visit that reaches its exit adds the
// start weight to the pond's fish weight. It pauses the day clock for the whole visit, and on
// the three-pond farms it ends the game at its entry when the money is short and the other two
// ponds hold no fish.
#include "data/bankruptcy.hpp"
#include "data/fish_trucks.hpp"
#include "data/instance_names.hpp"
#include "data/kinds.hpp"
#include "data/pond_fields.hpp"
#include "data/sounds.hpp"
#include "market/purchase.hpp"
#include "market/trucks.hpp"

namespace ff::market {
namespace {

// Money below the price of a bag while neither other pond holds a fish: nothing can be sold.
// The pond holds water already, so a bag is all it lacks (a wipe-out also asks for a fill).
void bankruptcyTest(Clip& dialog, int pond) {
  Clip& farm = farmOf(dialog);
  bool othersEmpty = true;
  for (int other = 1; other <= 3; ++other)
    if (other != pond && !(farm.child(data::kFishCount + pondSuffix(other)).number() == 0)) othersEmpty = false;
  if (farm.child(data::kMoney).number() < data::kTruckBankruptBelow && othersEmpty)
    farm.child(data::names::kMoneyGoneNotice).play();
  else
    dialog.play();
}

}  // namespace

ClipKind fishTruck(int level, int pond) {
  const data::FishTruckCopy& row = data::fishTruckCopy(level, pond);
  std::string suffix = pondSuffix(row.pond);
  auto rules = std::make_shared<PurchaseRules>();
  rules->items = data::kSeedBags;
  rules->handleBase = "ikan";
  rules->truckName = data::names::kFishTruck;
  rules->stockField = data::kFishCount + suffix;
  rules->cap = row.cap;
  rules->amount = row.bag;
  rules->amountCounter = data::names::kFishBought;
  rules->amountPond = row.pond;
  rules->price = data::kSeedBagPrice;
  rules->pickUpSound = data::kPickUpSound;
  rules->boughtSound = data::kFishBoughtSound;
  rules->ownNotices = true;
  rules->moneyNotice = data::names::kNoMoneyNotice;
  rules->fullNotice = data::names::kStoreFullNotice;
  rules->bought = [&row, suffix](Clip& dialog, int k) {
    Clip& farm = farmOf(dialog);
    if (k == 1)  // stocking: the pond's schedules start from their first stage
      for (auto holder : row.holders) farm.child(std::string(holder) + suffix).play();
    if (k <= static_cast<int>(data::names::kFishPictures.size()))
      farm.child(data::names::kFishPictures[k - 1] + suffix).setVisible(true);
  };

  auto design = std::make_shared<DialogDesign>();
  design->truck = data::kFourStopTruck;
  design->ownNotices = true;
  design->fullNoticeKind = parts::kFullPondNotice;
  design->noticeForm = row.notices;
  design->pausesClock = true;
  design->plan = row.plan;
  usePurchaseRules(*design, rules, parts::kSeedBag);
  if (row.bankruptcyTest) design->entryHold = [p = row.pond](Clip& dialog) { bankruptcyTest(dialog, p); };
  design->exitBeforeClock = [&row, suffix](Clip& dialog) {
    Clip& weight = farmOf(dialog).child(data::kFishWeight + suffix);
    weight.setNumber(weight.number() + row.startWeight);
  };
  return buildDialog(kinds::fishTruck(level, pond), design);
}

}  // namespace ff::market
