// The day dial: its day steps, each counted by a day clock, and its end-of-day frame with
// level 6's day limit (data/day_dial_table.hpp).
#include "common/palette.hpp"
#include "data/day_dial_table.hpp"
#include "data/instance_names.hpp"
#include "data/kinds.hpp"
#include "data/life_layout.hpp"
#include "data/picture_names.hpp"
#include "data/pond_fields.hpp"
#include "life/life_common.hpp"

namespace ff::life {
namespace {

ClipKind dayDial(KindLibrary& library, const data::DayDialCopy& row) {
  const int last = data::kDialDayEnd;
  KindBuilder b(kinds::dayDial(row.level));
  b.frames(last);
  b.look(Look{0, 0, data::kDialSize, data::kDialH, pictures::kDial, common::kDialCream, "Day", 18});
  b.child(data::names::kDayText, kTextKind, 1, last, data::kDialDayX, data::kDialDayY).text(data::kFirstDay);
  for (const data::PondNames& p : data::kPonds)
    b.child(p.dailyGain, kSmallTextKind, 1, last, data::kDialGainX, data::kDialGainY[p.pond - 1]).text(data::kNoGain);
  // One clock for the day's twelve steps; the end-of-day frame has none, so going back to the
  // first step makes the next day's clock.
  b.child(data::names::kClockHolder, dayClock(library, row.ponds), data::kDialFirstStep, last - 1, data::kDialClockX,
          data::kDialClockY);
  for (int f = data::kDialFirstStep; f < last; ++f) b.stopsOn(f);
  const int limit = row.dayLimit;
  b.stopsOn(last, [limit](Clip& dial) {
    Clip& farm = dial.parent();
    if (limit > 0 && dial.child(data::names::kDayText).number() == limit &&
        farm.child(data::names::kFirstGoalText).number() == 0) {
      farm.child(data::names::kGoalMissedNotice).play();
      return;
    }
    dial.stopAt(data::kDialFirstStep);
  });
  return b.build();
}

}  // namespace

void registerDayDials(KindLibrary& library) {
  for (const auto& row : data::kDayDials) library.add(dayDial(library, row));
}

}  // namespace ff::life
