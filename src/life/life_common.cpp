/*
 * Builds what the life clocks share. A clock file describes its clock in a ClockPlan, often begun
 * with fixedClock, and hands it to addClock, which builds one kind per id. When such a clip
 * appears, its script asks the plan for the seconds and ties the plan's functions to a new timer.
 */
#include "life/life_common.hpp"
#include "data/instance_names.hpp"
#include "data/life_layout.hpp"
#include "data/pond_fields.hpp"

#include "common/looks.hpp"
#include "common/palette.hpp"
#include "data/picture_names.hpp"
#include "data/stage_clocks.hpp"

namespace ff::life {

void registerBasics(KindLibrary& library) {
  // The text kind stands for the whole set, so a repeated call adds nothing twice.
  if (library.contains(kTextKind)) return;
  addTextFieldKind(library, kTextKind, common::textLook(data::kLifeTextW, data::kLifeTextH, 20, common::kSlate));
  addTextFieldKind(library, kSmallTextKind,
                   common::textLook(data::kLifeSmallTextW, data::kLifeSmallTextH, 18, common::kSlate));
  // The countdown's warning: waits hidden on frame 1, flashes once when played.
  KindBuilder rush(kRushKind);
  hiddenUntilPlayed(rush, data::kRushFrames);
  library.add(
      rush.look(Look{0, data::kRushRise, data::kRushW, data::kRushH, pictures::kMarker, common::kRushRed, "Hurry!", 14})
          .build());
}

ClipKind buildStageClock(ClockPlan plan) {
  // The handlers outlive this call, so they share ownership of one constant plan.
  auto shared = std::make_shared<const ClockPlan>(std::move(plan));
  KindBuilder b(shared->id);
  b.child(data::names::kClockRush, kRushKind, 1, 1, data::kClockRushX, data::kClockRushY);
  b.child(data::names::kClockText, kSmallTextKind, 1, 1, data::kClockTextX, data::kClockTextY).text(shared->startText);
  b.look(Look{0, 0, data::kClockW, data::kClockH, pictures::kClock, common::kClockFace, "", 0});
  b.script(1, [shared](Clip& c) {
    const int n = shared->seconds(c);
    TimerRef timer = c.addTimer(data::names::kClockTimer, data::kClockTickMs, n);
    Clip* self = &c;  // timer handlers run only while their clock is shown
    // Registered before the plan's own tick, which may read the text: in a ten-second clock the
    // fifth tick writes 5, and the countdown then sees "5" and flashes.
    timer.onTick([self, timer, n] { self->child(data::names::kClockText).setNumber(n - timer.ticksDone()); });
    if (shared->tick) timer.onTick([self, timer, n, shared] { shared->tick(*self, timer.ticksDone(), n); });
    for (size_t i = 0; i < shared->complete.size(); ++i)
      timer.onComplete([self, shared, i] { shared->complete[i](*self); });
    if (shared->callAfterEnd) {
      auto told = [self, timer, shared](bool stopped) {
        // Stops and starts during the count are ignored; only those after the last tick are passed
        // on.
        if (timer.ticksDone() >= timer.tickLimit()) shared->callAfterEnd(*self, stopped);
      };
      timer.onStop([told] { told(true); });
      timer.onStart([told] { told(false); });
    }
    // Starts only after every handler is in place. A plan without startsStopped starts at once.
    if (!(shared->startsStopped && shared->startsStopped(c))) timer.start();
  });
  return b.build();
}

ClockPlan fixedClock(std::string id, int seconds) {
  ClockPlan plan;
  plan.id = std::move(id);
  plan.startText = std::to_string(seconds);
  plan.seconds = [seconds](Clip&) { return seconds; };
  return plan;
}

std::string addClock(KindLibrary& library, ClockPlan plan) {
  std::string id = plan.id;
  // The first plan under an id wins and a later one is dropped, so an id must carry everything in
  // which two clocks differ.
  if (!library.contains(id)) library.add(buildStageClock(std::move(plan)));
  return id;
}

void takeFishShare(Clip& farm, int pond, double share) {
  Clip& count = farm.child(pondName(data::kFishCount, pond));
  const double n = count.number();
  // With 25 fish and a share of 10, 22.5 rounds up to 23 and the pop-up shows 2 lost. A single
  // fish survives that share, as 0.9 rounds to 1.
  const double left = roundHalfUp(n - n * (share / 100));
  count.setNumber(left);
  popUp(farm, data::kFishDown, pond, signedText('-', n - left));
}

}  // namespace ff::life
