// The sickness schedule holder of a pond: five stages whose clocks kill fish up to the death
// rate and raise it; the fifth stage repeats.
#include "common/palette.hpp"
#include "data/instance_names.hpp"
#include "data/kinds.hpp"
#include "data/life_layout.hpp"
#include "data/picture_names.hpp"
#include "data/sickness_schedule.hpp"
#include "life/life_common.hpp"

namespace ff::life {
namespace {

ClipKind sicknessHolder(KindLibrary& library, const data::SicknessCopy& row) {
  const int last = data::kSicknessLoopFrame;
  KindBuilder b(kinds::sicknessHolder(row.level, row.pond));
  b.frames(last);
  b.look(Look{0, 0, data::kHolderW, data::kHolderH, pictures::kReadout, common::kSicknessRose, "Sickness|% die", 18});
  // Placed on all frames, so the rate lasts from stage to stage. Each clock reads it for its kill
  // and then raises it, and a pond refill may lower it.
  b.child(data::names::kDeathRate, kSmallTextKind, 1, last, data::kDeathRateX, data::kDeathRateY)
      .text(data::kDeathRateStart);
  // Rests and stages are paired by index, so the series needs a stage for each resting frame.
  for (size_t i = 0; i < data::kSicknessRests.size(); ++i) {
    const auto& clock = row.series->stages[i];
    b.child(data::names::kClockHolder, sicknessClock(library, row.pond, clock.seconds, clock.raise),
            data::kSicknessRests[i], data::kSicknessRests[i], data::kHolderClockX, data::kHolderClockY);
  }
  b.stopsOn(1);
  // Sets the rate to 1 percent on the first sick frame; a clock with a raise of 2 would then leave
  // it at 3.
  b.script(data::kSicknessFirst, [](Clip& h) { h.child(data::names::kDeathRate).setText("1"); });
  for (int rest : data::kSicknessRests) b.stopsOn(rest);
  // The last frame never rests: it jumps back, and the repeated stage gets a fresh clock.
  b.script(last, [](Clip& h) { h.playFrom(data::kSicknessLoopTarget); });
  return b.build();
}

}  // namespace

void registerSicknessHolders(KindLibrary& library) {
  for (const auto& row : data::kSicknessHolders) library.add(sicknessHolder(library, row));
}

}  // namespace ff::life
