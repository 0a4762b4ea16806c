#include "life/life.hpp"

#include "life/common.hpp"

namespace ff::life {

void registerKinds(KindLibrary& library) {
  registerBasics(library);
  countdownClock(library);
  registerDayDials(library);
  registerHungerHolders(library);
  registerWaterHolders(library);
  registerSicknessHolders(library);
}

}  // namespace ff::life
