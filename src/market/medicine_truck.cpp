// The medicine truck: a visit of medicine bottles on a four-stop truck (data/medicine_trucks.hpp);
// it leaves the day clock running. The tutorial farm's copy has no sounds, no skip button and
// refuses without a notice.
#include "data/instance_names.hpp"
#include "data/kinds.hpp"
#include "data/medicine_trucks.hpp"
#include "data/sounds.hpp"
#include "market/purchase.hpp"
#include "market/trucks.hpp"

namespace ff::market {

ClipKind medicineTruck(int level) {
  const data::MedicineTruckCopy& row = data::medicineTruckCopy(level);
  auto rules = std::make_shared<PurchaseRules>();
  rules->items = data::kMedicineBottles;
  rules->handleBase = "obat";
  rules->truckName = "truckobat";
  rules->stockField = data::names::kMedicineStock;
  rules->cap = row.cap;
  rules->amount = data::kMedicinePerBottle;
  rules->amountCounter = data::names::kMedicineBought;
  rules->price = data::kMedicinePrice;
  if (row.sounds) {
    rules->pickUpSound = data::kPickUpSound;
    rules->boughtSound = data::kItemBoughtSound;
  }
  rules->moneyNotice = std::string(row.moneyNotice);
  rules->fullNotice = std::string(row.fullNotice);

  auto design = std::make_shared<DialogDesign>();
  design->truck = data::kFourStopTruck;
  design->skipButton = row.skipButton;
  design->plan = row.plan;
  usePurchaseRules(*design, rules, parts::kBottle);
  return buildDialog(kinds::medicineTruck(level), design);
}

}  // namespace ff::market
