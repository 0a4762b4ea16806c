#include "market/market.hpp"

#include "market/dialog.hpp"
#include "market/trucks.hpp"

namespace ff::market {

void registerKinds(KindLibrary& library) {
  registerDialogParts(library);
  for (int level = 1; level <= 6; ++level) {
    library.add(feedTruck(level));
    library.add(medicineTruck(level));
    // The tutorial farm has pond 1 only; the other farms carry dialogs for all three ponds.
    int ponds = level == 1 ? 1 : 3;
    for (int pond = 1; pond <= ponds; ++pond) {
      library.add(fishTruck(level, pond));
      library.add(fishSale(level, pond));
    }
  }
}

}  // namespace ff::market
