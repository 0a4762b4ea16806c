// The pass-through clock: lets a growth stage end after its twelve seconds.
#include "life/common.hpp"

namespace ff::life {

std::string passThroughClock(KindLibrary& library) {
  const std::string id = "life.clock.pass";
  ClockSpec spec = fixedClock(id, 12);
  spec.complete = {[](Clip& c) { c.parent().play(); }};
  return addClock(library, std::move(spec));
}

}  // namespace ff::life
