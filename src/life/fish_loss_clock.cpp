// The fish-loss clock: removes a fixed share of the pond's fish. The starvation stages and the
// water stages use it with their own shares and seconds.
#include "life/life_common.hpp"

namespace ff::life {

std::string fishLossClock(KindLibrary& library, int pond, int share, int seconds) {
  const std::string id = "life.clock.fishloss.P" + std::to_string(pond) + "." + std::to_string(share) + "pc." +
                         std::to_string(seconds) + "s";
  ClockPlan plan = fixedClock(id, seconds);
  plan.complete = {[pond, share](Clip& c) {
    takeFishShare(c.parent().parent(), pond, share);
    c.parent().play();
  }};
  return addClock(library, std::move(plan));
}

}  // namespace ff::life
