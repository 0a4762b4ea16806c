// The pass-through clock: lets a growth stage end after its seconds.
#include "life/life_common.hpp"

namespace ff::life {

std::string passThroughClock(KindLibrary& library, int seconds) {
  const std::string id = "life.clock.pass." + std::to_string(seconds) + "s";
  ClockPlan plan = fixedClock(id, seconds);
  plan.complete = {[](Clip& c) { c.parent().play(); }};
  return addClock(library, std::move(plan));
}

}  // namespace ff::life
