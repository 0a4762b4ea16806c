// The water schedule holder of a pond: stages of rising loss shares, each ending on a resting
// frame whose clock takes the stage's share of the fish; the last stages repeat.
#include "common/palette.hpp"
#include "data/instance_names.hpp"
#include "data/kinds.hpp"
#include "data/life_layout.hpp"
#include "data/picture_names.hpp"
#include "data/water_schedule.hpp"
#include "life/life_common.hpp"

namespace ff::life {
namespace {

ClipKind waterHolder(KindLibrary& library, const data::WaterCopy& row) {
  const data::WaterForm& form = *row.form;
  const int last = form.loopFrame;
  KindBuilder b(kinds::waterHolder(row.level, row.pond));
  b.frames(last);
  b.look(Look{0, 0, data::kHolderW, data::kHolderH, pictures::kReadout, common::kWaterPale, "Water|% lost", 18});
  b.child("bonuswt", kSmallTextKind, 1, last, data::kHolderCaptionX, data::kHolderCaptionY)
      .text(data::kWaterCaptionStart);
  for (const auto& stage : form.stages) {
    const int seconds = row.series->secondsByShare[stage.share];
    b.child(data::names::kClockHolder, fishLossClock(library, row.pond, stage.share, seconds), stage.rest, stage.rest,
            data::kHolderClockX, data::kHolderClockY);
  }
  b.stopsOn(1);
  for (const auto& stage : form.stages) {
    const std::string caption = std::to_string(stage.share);
    b.script(stage.first, [caption](Clip& h) { h.child("bonuswt").setText(caption); });
    b.stopsOn(stage.rest);
  }
  const int target = form.loopTarget;
  b.script(last, [target](Clip& h) { h.playFrom(target); });
  return b.build();
}

}  // namespace

void registerWaterHolders(KindLibrary& library) {
  for (const auto& row : data::kWaterHolders) library.add(waterHolder(library, row));
}

}  // namespace ff::life
