// The countdown clock: ten seconds, a warning flash on the last five, then plays its parent on.
#include "data/instance_names.hpp"
#include "data/stage_clocks.hpp"
#include "life/life_common.hpp"

namespace ff::life {

std::string countdownClock(KindLibrary& library) {
  const std::string id = "life.clock.countdown";
  ClockPlan plan = fixedClock(id, data::kCountdownSeconds);
  plan.tick = [](Clip& c, int, int) {  // the warning flashes in the last five seconds
    const std::string& left = c.child(data::names::kClockText).text();
    if (left == "5" || left == "4" || left == "3" || left == "2" || left == "1")
      c.child(data::names::kClockRush).play();
  };
  plan.complete = {[](Clip& c) { c.parent().play(); }};
  return addClock(library, std::move(plan));
}

}  // namespace ff::life
