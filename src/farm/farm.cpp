/*
 * Fills the kind library with the farm's clip kinds: the shared text fields and OK button first,
 * then each group through its own registrar.
 */
#include "farm/farm.hpp"

#include "farm/farm_common.hpp"

namespace ff::farm {

void registerKinds(KindLibrary& library) {
  registerBasics(library);
  registerFarmScreens(library);
  registerPopUpCounters(library);
  registerNotices(library);
  registerPondBuilds(library);
  registerWaterActions(library);
  registerFillPictures(library);
  registerPondTools(library);
  registerSplashes(library);
  registerStockGauges(library);
  registerTutorialHints(library);
}

}  // namespace ff::farm
