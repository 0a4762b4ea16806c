// The sickness clock: kills a random number of fish, at most the death rate's percentage of
// them, and raises the death rate by its stage's raise.
#include <cmath>

#include "data/instance_names.hpp"
#include "data/pond_fields.hpp"
#include "life/life_common.hpp"

namespace ff::life {

std::string sicknessClock(KindLibrary& library, int pond, int seconds, int raise) {
  const std::string id =
      "life.clock.sickness.P" + std::to_string(pond) + "." + std::to_string(seconds) + "s.plus" + std::to_string(raise);
  ClockPlan plan = fixedClock(id, seconds);
  plan.complete = {[pond, raise](Clip& c) {
    Clip& holder = c.parent();
    Clip& farm = holder.parent();
    Clip& rate = holder.child(data::names::kDeathRate);
    Clip& count = farm.child(pondName(data::kFishCount, pond));
    const double b = rate.number();
    const double n = count.number();
    const double most = roundHalfUp(b / 100 * n);
    Random* random = c.platform().random;
    const double u = random ? random->uniform() : 0.0;  // randomRange(0, most)
    const double lost = std::floor(u * (most + 1));
    count.setNumber(n - lost);
    popUp(farm, data::kFishDown, pond, signedText('-', lost));
    rate.setNumber(b + raise);
    holder.play();
  }};
  return addClock(library, std::move(plan));
}

}  // namespace ff::life
