// The feed truck: a visit of sacks of feed on a five-stop truck, each at its level's price
// (data/feed_trucks.hpp); it leaves the day clock running.
#include "data/feed_trucks.hpp"
#include "data/instance_names.hpp"
#include "data/kinds.hpp"
#include "data/sounds.hpp"
#include "market/purchase.hpp"
#include "market/trucks.hpp"

namespace ff::market {

ClipKind feedTruck(int level) {
  const data::FeedTruckCopy& row = data::feedTruckCopy(level);
  auto rules = std::make_shared<PurchaseRules>();
  rules->items = data::kFeedSacks;
  rules->handleBase = "karung";
  rules->truckName = "truckpakan";
  rules->stockField = data::names::kFeedStock;
  rules->cap = data::kFeedLimit;
  rules->amount = data::kFeedPerSack;
  rules->amountCounter = data::names::kFeedBought;
  rules->price = row.price;
  rules->pickUpSound = data::kPickUpSound;
  rules->boughtSound = data::kItemBoughtSound;
  rules->ownNotices = row.ownNotices;
  rules->moneyNotice = std::string(row.moneyNotice);
  rules->fullNotice = std::string(row.fullNotice);

  auto design = std::make_shared<DialogDesign>();
  design->truck = data::kFiveStopTruck;
  design->skipButton = true;
  design->ownNotices = row.ownNotices;
  design->fullNoticeKind = parts::kFullFeedNotice;
  design->plan = row.plan;
  usePurchaseRules(*design, rules, parts::kSack);
  return buildDialog(kinds::feedTruck(level), design);
}

}  // namespace ff::market
