// The day dial: twelve day steps on frames 2 to 13, each day counted by a day clock, and the
// end-of-day frame 14 with level 6's day limit.
#include "data/day_dial_table.hpp"
#include "data/instance_names.hpp"
#include "data/kinds.hpp"
#include "data/picture_names.hpp"
#include "life/common.hpp"

namespace ff::life {
namespace {

ClipKind dayDial(KindLibrary& library, const data::DayDialCopy& row) {
  const int last = data::kDialDayEnd;
  KindBuilder b(kinds::dayDial(row.level));
  b.frames(last);
  b.look(Look{0, 0, 150, 150, pictures::kDial, 0xF4E6B8FF, "Day", 18});
  b.child(data::names::kDayText, kTextKind, 1, last, 50, 58).text(data::kFirstDay);
  b.child("brtt", kSmallTextKind, 1, last, 8, 124).text(data::kNoGain);
  b.child("brtt2", kSmallTextKind, 1, last, 55, 124).text(data::kNoGain);
  b.child("brtt3", kSmallTextKind, 1, last, 102, 124).text(data::kNoGain);
  // The same clock stays through the day's twelve steps and is still there when the day ends,
  // so that the end-of-day frame can see whether anything stopped it after its last second.
  b.child(data::names::kClockHolder, dayClock(library, row.ponds), data::kDialFirstStep, last, 50, 90);
  for (int f = data::kDialFirstStep; f < last; ++f) b.stopAt(f);
  const int limit = row.dayLimit;
  b.stopAt(last, [limit](Clip& dial) {
    notePauseAtDayEnd(dial);
    Clip& farm = dial.parent();
    if (limit > 0 && dial.child(data::names::kDayText).number() == limit &&
        farm.child(data::names::kFirstGoalText).number() == 0) {
      dial.child(data::names::kClockHolder).setVisible(false);
      farm.child(data::names::kGoalMissedNotice).play();
      return;
    }
    // Through the clockless first frame, so that the next day gets a new clock.
    dial.stopAt(1);
    dial.stopAt(data::kDialFirstStep);
  });
  return b.build();
}

}  // namespace

void registerDayDials(KindLibrary& library) {
  for (const auto& row : data::kDayDials) library.add(dayDial(library, row));
}

}  // namespace ff::life
