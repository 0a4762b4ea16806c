#pragma once
// What the three trucks share: each handle is one item, bought when it is dropped on the zone
// while the stock (or the pond's fish count) is at or below the cap and the money covers the
// price; a refused item is used up all the same and its notice ends the visit.
#include <functional>
#include <memory>
#include <string>

#include "market/dialog.hpp"

namespace ff::market {

struct PurchaseRules {
  int items = 0;
  std::string handleBase;  // `karung`, `obat`, `ikan`: handle k is handleBase + k
  std::string truckName;
  std::string stockField;  // `jmlpakan`, `jmlobat`, `jmlikan_2`
  double cap = 0;
  double amount = 0;          // added to the stock per item, shown as "+100"
  std::string amountCounter;  // pop-up counter base (`pakanplus`) and its pond
  int amountPond = 1;
  double price = 0;         // shown as "-50" on `uangmin`
  std::string pickUpSound;  // "" plays none
  std::string boughtSound;
  bool ownNotices = false;  // the notices are the dialog's children, else the farm's
  std::string moneyNotice;  // "" refuses without a notice
  std::string fullNotice;
  // The kind's own step after item k was bought and paid, before the next item is offered.
  std::function<void(Clip& dialog, int k)> bought;
};

// Fills the skeleton's handles and pick-up and drop hooks from the rules.
void usePurchaseRules(DialogDesign& design, std::shared_ptr<const PurchaseRules> rules, const std::string& handleKind);

}  // namespace ff::market
