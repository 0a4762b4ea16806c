#include "market/market.hpp"

#include "data/farm_layout.hpp"
#include "market/dialog.hpp"
#include "market/trucks.hpp"

namespace ff::market {

void registerKinds(KindLibrary& library) {
  registerDialogParts(library);
  for (int level = 1; level <= data::kLevels; ++level) {
    library.add(feedTruck(level));
    library.add(medicineTruck(level));
    // A farm carries dialogs for every pond it declares (the tutorial farm has pond 1 only).
    for (int pond = 1; pond <= data::farmLevel(level).ponds; ++pond) {
      library.add(fishTruck(level, pond));
      library.add(fishSale(level, pond));
    }
  }
}

}  // namespace ff::market
