#include "market/purchase.hpp"
#include "data/instance_names.hpp"
#include "data/pond_fields.hpp"

namespace ff::market {
namespace {

Clip& itemHandle(Clip& dialog, const PurchaseRules& r, int k) { return dialog.child(r.handleBase + std::to_string(k)); }

// A press on a shown item picks it up: every item shows and the truck moves a stop on.
void pickUp(Clip& dialog, Clip& handle, const PurchaseRules& r) {
  if (!r.pickUpSound.empty()) playEffect(dialog, r.pickUpSound);
  // After a purchase the next item is visible but at alpha 0, and this brings it into view once
  // grabbed. Items set invisible stay hidden.
  for (int i = 1; i <= r.items; ++i) itemHandle(dialog, r, i).setAlpha(1);
  handle.beginCarry();
  dialog.child(r.truckName).stepForward();
}

void refuse(Clip& dialog, const PurchaseRules& r, double money) {
  // Short money is named first: with 40 in hand and a price of 50, the money notice plays even if
  // the stock is over the cap too.
  const std::string& notice = money < r.price ? r.moneyNotice : r.fullNotice;
  if (notice.empty()) return;
  Clip& owner = r.ownNotices ? dialog : farmOf(dialog);
  owner.child(notice).play();
}

// The release of item k: bought when it lies on the zone (or refused by a notice), otherwise
// sent home with the truck a stop back.
void drop(Clip& dialog, Clip& handle, int k, const PurchaseRules& r) {
  Clip& truck = dialog.child(r.truckName);
  if (!droppedOnZone(dialog, handle)) {
    sendHome(handle, data::kItemHome);
    truck.stepBack();
    handle.endCarry();
    return;
  }
  handle.setVisible(false);
  const bool last = k >= r.items;
  Clip& next = last ? dialog.stage().nullClip() : itemHandle(dialog, r, k + 1);
  next.setVisible(true);
  Clip& farm = farmOf(dialog);
  Clip& stock = farm.child(r.stockField);
  Clip& money = farm.child(data::kMoney);
  if (stock.number() <= r.cap && money.number() >= r.price) {
    if (!r.boughtSound.empty()) playEffect(dialog, r.boughtSound);
    popUp(farm, r.amountCounter, r.amountPond, common::signedText('+', r.amount));
    stock.setNumber(stock.number() + r.amount);
    popUp(farm, data::names::kMoneyDown, 1, common::signedText('-', r.price));
    money.setNumber(money.number() - r.price);
    if (r.bought) r.bought(dialog, k);
    if (!last)
      next.setAlpha(0);
    else
      truck.play();
  } else {
    refuse(dialog, r, money.number());
  }
  handle.endCarry();
}

}  // namespace

void usePurchaseRules(DialogDesign& design, std::shared_ptr<const PurchaseRules> rules, const std::string& handleKind) {
  design.truckName = rules->truckName;
  design.handles.clear();
  for (int k = 1; k <= rules->items; ++k)
    design.handles.push_back({rules->handleBase + std::to_string(k), handleKind, data::kItemHome});
  design.pickUp = [rules](Clip& d, Clip& h, int) { pickUp(d, h, *rules); };
  design.drop = [rules](Clip& d, Clip& h, int k) { drop(d, h, k, *rules); };
}

}  // namespace ff::market
