// The weight-loss clock of the first starvation stages: the pond's fish lose the stage's amount
// of weight (data/hunger_schedule.hpp), with no floor.
#include "life/life_common.hpp"

namespace ff::life {

std::string weightLossClock(KindLibrary& library, int pond, int amount, int seconds) {
  const std::string id = "life.clock.weight.P" + std::to_string(pond) + ".minus" + std::to_string(amount) + "." +
                         std::to_string(seconds) + "s";
  ClockPlan plan = fixedClock(id, seconds);
  plan.complete = {[pond, amount](Clip& c) {
    Clip& farm = c.parent().parent();
    Clip& weight = farm.child(pondName(data::kFishWeight, pond));
    weight.setNumber(weight.number() - amount);
    popUp(farm, data::kWeightDown, pond, signedText('-', amount));
    c.parent().play();
  }};
  return addClock(library, std::move(plan));
}

}  // namespace ff::life
