// The hunger schedule holder of a pond: four growth stages that set the pond's daily gain,
// nine starvation stages whose clocks take weight and fish, and the closing frame that hands
// a starved-out pond to its fish sale.
#include "common/palette.hpp"
#include "data/hunger_schedule.hpp"
#include "data/instance_names.hpp"
#include "data/kinds.hpp"
#include "data/life_layout.hpp"
#include "data/picture_names.hpp"
#include "life/life_common.hpp"

namespace ff::life {
namespace {

// The gain goes to two places: the dial's field, which the day clock adds to the fish weight at
// the day's end, and the holder's own caption. Change the gain through here to keep them equal.
void writeGain(Clip& holder, const char* gainField, double gain) {
  holder.parent().child(data::names::kDayDial).child(gainField).setNumber(gain);
  holder.child("bonusw").setText(signedText('+', gain));
}

// Picks the clock kind for one resting frame. The last return is reached only by a value outside
// the four cases and gives a clock that takes nothing.
std::string restClock(KindLibrary& library, const data::HungerCopy& row, const data::HungerRest& rest) {
  switch (rest.clock) {
    case data::HungerClock::PassThrough: return passThroughClock(library, rest.seconds);
    case data::HungerClock::WeightLoss: return weightLossClock(library, row.pond, rest.amount, rest.seconds);
    case data::HungerClock::FishLoss: return fishLossClock(library, row.pond, rest.amount, rest.seconds);
    case data::HungerClock::WipeOut:
      return wipeOutClock(library, row.pond, rest.amount, rest.seconds, row.bankruptcyTest);
  }
  return passThroughClock(library, rest.seconds);
}

ClipKind hungerHolder(KindLibrary& library, const data::HungerCopy& row) {
  const char* gain = data::pondNames(row.pond).dailyGain;
  const int last = data::kHungerClosing;
  KindBuilder b(kinds::hungerHolder(row.level, row.pond));
  b.frames(last);
  b.look(Look{0, 0, data::kHolderW, data::kHolderH, pictures::kReadout, common::kGrowthGreen, "Growth|g/day", 18});
  b.child("bonusw", kSmallTextKind, 1, last, data::kHolderCaptionX, data::kHolderCaptionY).text("+0");
  // Every resting frame is its own placement: each arrival makes a fresh clock.
  for (const auto& rest : data::kHungerRests)
    b.child(data::names::kClockHolder, restClock(library, row, rest), rest.frame, rest.frame, data::kHolderClockX,
            data::kHolderClockY);

  // Where the row asks for it, going back to frame 1 clears the dial's gain, so the idle pond
  // stops gaining weight.
  if (row.zeroGainWhenIdle)
    b.stopsOn(1, [gain](Clip& h) { h.parent().child(data::names::kDayDial).child(gain).setNumber(0); });
  else
    b.stopsOn(1);
  for (const auto& stage : data::kGrowthStages) {
    const int g = stage.gain;
    // Each frame of a stage writes the gain, so entering a stage midway still sets it. A stage
    // with first 2 and rest 5 would script frames 2 to 4 and stop on 5.
    for (int f = stage.first; f < stage.rest; ++f) b.script(f, [gain, g](Clip& h) { writeGain(h, gain, g); });
    // The last growth rest is left out because it gets its own handler below, which writes 0 and
    // not the stage's gain.
    if (stage.rest != data::kLastGrowthRest) b.stopsOn(stage.rest, [gain, g](Clip& h) { writeGain(h, gain, g); });
  }
  const std::string hint = row.hintAtLastGrowth;
  b.stopsOn(data::kLastGrowthRest, [gain, hint](Clip& h) {
    if (!hint.empty()) h.parent().child(hint).playFrom(data::kHintFirstFrame);
    writeGain(h, gain, 0);
  });
  // No frame after the last growth rest writes the gain, so the 0 set there holds through
  // starvation. The holder waits on each of these frames until it is played on, as a finished
  // clock does.
  for (int f = data::kLastGrowthRest + 1; f < last; ++f) b.stopsOn(f);
  const std::string sale = pondName(data::names::kFishSaleDialog, row.pond);
  b.script(last, [sale](Clip& h) {
    h.parent().child(sale).playFrom(data::kFishSaleClosingEntry);
    // Keeps the holder on its closing frame once the sale has been started.
    h.stop();
  });
  return b.build();
}

}  // namespace

void registerHungerHolders(KindLibrary& library) {
  for (const auto& row : data::kHungerHolders) library.add(hungerHolder(library, row));
}

}  // namespace ff::life
