// The day clock: counts one day in seconds, moves the dial one step at each twelfth of the day
// and, at the day's end, raises the day counter and adds each stocked pond's daily gain.
//
// A fish truck or fish sale may stop the clock after its day has ended but before the dial has
// moved on to the next day. So that no day passes during such a visit, the dial itself keeps
// such a late stop (and forgets it at a late start), and the next day's clock then starts
// stopped until the visit starts it again.
#include <cmath>

#include "data/day_dial_table.hpp"
#include "data/instance_names.hpp"
#include "data/pond_fields.hpp"
#include "life/life_common.hpp"

namespace ff::life {
namespace {

constexpr const char* kPauseVar = "pausedAtDayEnd";  // on the dial

void settlePond(Clip& clock, int pond) {
  Clip& dial = clock.parent();
  Clip& farm = dial.parent();
  Clip& weight = farm.child(pondName(data::kFishWeight, pond));
  Clip& gain = dial.child(data::pondNames(pond).dailyGain);
  const double fish = farm.child(pondName(data::kFishCount, pond)).number();
  const double w = weight.number();
  if (pond == 1) {
    Clip& day = dial.child(data::names::kDayText);
    day.setNumber(day.number() + 1);
  }
  Clip& marker = farm.child(pondName(data::kTopWeightMarker, pond));
  if (fish > 0 && w < data::kTopWeight) {
    weight.setNumber(w + gain.number());
    popUp(farm, data::kWeightUp, pond, "+" + gain.text());
    marker.setVisible(false);
  } else if (fish > 0 && w >= data::kTopWeight) {
    popUp(farm, data::kWeightUp, pond, "+0");
    marker.setVisible(true);
  } else {
    marker.setVisible(false);
  }
  if (pond == 1) dial.play();
}

}  // namespace

std::string dayClock(KindLibrary& library, int ponds) { return dayClock(library, ponds, data::kDayLength); }

std::string dayClock(KindLibrary& library, int ponds, std::string dayLength) {
  const std::string id = ponds == 1 ? "life.clock.day.onepond" : "life.clock.day.threeponds";
  ClockPlan plan;
  plan.id = id;
  plan.startText = std::move(dayLength);
  plan.seconds = [](Clip& c) {
    // A day length without a whole second in it (not a number, 0, negative, below 1) is the
    // layout's: a one-second day would be no multiple of 12, and the dial would stop for good.
    const double d = c.child(data::names::kClockText).number();
    const int n =
        std::isfinite(d) && d >= 1 && d <= 1e6 ? static_cast<int>(d) : static_cast<int>(readNumber(data::kDayLength));
    c.setVar("time", n);
    return n;
  };
  plan.tick = [](Clip& c, int count, int n) {  // the dial moves on at each step of the day
    for (int k = 1; k < data::kDialSteps; ++k) {
      if (count == static_cast<double>(n) / data::kDialSteps * k) {
        c.parent().play();
        break;
      }
    }
  };
  for (int pond = 1; pond <= ponds; ++pond) plan.complete.push_back([pond](Clip& c) { settlePond(c, pond); });
  plan.callAfterEnd = [](Clip& c, bool stopped) { c.parent().setVar(kPauseVar, stopped ? 1 : 0); };
  plan.startsStopped = [](Clip& c) {
    Clip& dial = c.parent();
    const bool paused = dial.var(kPauseVar, 0) == 1;
    dial.setVar(kPauseVar, 0);
    return paused;
  };
  return addClock(library, std::move(plan));
}

}  // namespace ff::life
