#include "shell/goals.hpp"
#include "data/instance_names.hpp"

#include "common/palette.hpp"
#include "data/goal_table.hpp"
#include "data/kinds.hpp"
#include "data/picture_names.hpp"
#include "platform/runtime/runtime.hpp"

namespace ff::shell {
namespace {

constexpr const char* kGoal1TickKind = "shell.goal1.tick";
constexpr const char* kGoal2TickKind = "shell.goal2.tick";
constexpr const char* kKeptProfitKind = "shell.goal2.keptprofit";

constexpr uint32_t kGoalColour = 0xFFF8E1E6;
constexpr Look kTickLook{0, 0, data::kGoalTickSize, data::kGoalTickSize, pictures::kMarker, common::kLeaf, "Done", 16};

// A tick plays by itself from its first frame and sets its goal's flag on the farm screen,
// its grand-parent, on its last frame.
ClipKind tickKind(const char* id, int frames, const char* flag) {
  return KindBuilder(id)
      .frames(frames)
      .stopsOn(frames, [flag](Clip& c) { c.parent().parent().child(flag).setText("1"); })
      .look(kTickLook)
      .build();
}

// Goal 1 waits without its tick until a pond build plays it. Frame 3 only brings it back to
// frame 2, so a later build never takes away a tick that is still running.
ClipKind goal1Kind(const data::GoalCopy& row) {
  return KindBuilder(kinds::goal1(row.level))
      .frames(3)
      .stopsOn(1)
      .stopsOn(2)
      .script(3, [](Clip& c) { c.stopAt(2); })
      .child("goaltick1", kGoal1TickKind, 2, 3, data::kGoal1TickX, data::kGoal1TickY)
      .look({0, 0, data::kGoalW, data::kGoal1H, pictures::kPanel, kGoalColour, row.goal1Words, 20})
      .build();
}

// Goal 2 tests the kept profit on frame 1, once every four frame advances, until it reaches
// the target; frame 6, where its tick stands, is the end.
ClipKind goal2Kind(const data::GoalCopy& row) {
  double target = row.profitTarget;
  return KindBuilder(kinds::goal2(row.level))
      .frames(6)
      .script(1,
              [target](Clip& c) {
                if (c.child("cprofit").number() >= target) c.playFrom(6);
              })
      .script(5, [](Clip& c) { c.playFrom(1); })
      .stopsOn(6)
      .child("cprofit", kKeptProfitKind, 1, 6, data::kKeptProfitX, data::kKeptProfitY)
      .child("centang1", kGoal2TickKind, 6, 6, data::kGoal2TickX, data::kGoal2TickY)
      .look({0, 0, data::kGoalW, data::kGoal2H, pictures::kPanel, kGoalColour, row.goal2Words, 20})
      .build();
}

bool flagSet(const Clip& flag) { return !(flag.number() == 0); }

// The watcher polls both goal flags the same way and opens the level's final result with the
// kept profit once both are set; it then stays on frame 6 for good.
ClipKind goalWatcherKind(const data::GoalCopy& row) {
  return KindBuilder(kinds::goalWatcher(row.level))
      .frames(6)
      .script(
          1,
          [](Clip& c) {
            Clip& farm = c.parent();
            if (flagSet(farm.child(data::names::kFirstGoalText)) && flagSet(farm.child(data::names::kSecondGoalText)))
              c.playFrom(6);
          })
      .script(5, [](Clip& c) { c.playFrom(1); })
      .stopsOn(6,
               [](Clip& c) {
                 Clip& farm = c.parent();
                 Clip& final = farm.child(data::names::kFinalResult);
                 final.child(data::names::kSecondReportScore).setNumber(farm.find("goal2/cprofit").number());
                 final.play();
               })
      .look({0, 0, 0, 0, "", 0, "", 0})  // works unseen
      .build();
}

}  // namespace

void registerGoals(KindLibrary& library) {
  library.add(tickKind(kGoal1TickKind, data::kGoal1TickFrames, data::names::kFirstGoalText));
  library.add(tickKind(kGoal2TickKind, data::kGoal2TickFrames, data::names::kSecondGoalText));
  library.add(KindBuilder(kKeptProfitKind)
                  .textField("0")
                  .look({0, data::kKeptProfitRise, data::kKeptProfitW, data::kKeptProfitH, pictures::kText,
                         common::kCharcoal, "", 24})
                  .build());
  for (const auto& row : data::kGoals) {
    library.add(goal1Kind(row));
    library.add(goal2Kind(row));
    library.add(goalWatcherKind(row));
  }
}

}  // namespace ff::shell
