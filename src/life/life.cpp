/*
 * Registers the shared basics first, then the countdown clock, the day dials and the holders.
 */
#include "life/life.hpp"

#include "life/life_common.hpp"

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
