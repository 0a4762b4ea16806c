// Finding clips by instance name: children, parent, grand-parent, root and paths; an absent
// name gives the null clip, on which every call is a no-op.
#include <gtest/gtest.h>

#include <cmath>

#include "tiny_world.hpp"

using namespace ff;
using namespace ff::test;

namespace {

// root > farm > daymc > dayt ; root > farm > jmluang
struct Lookup : ::testing::Test {
  TinyWorld w;
  void SetUp() override {
    w.add(KindBuilder("field").textField("1"));
    // The dial rests on frame 1, where `dayt` is placed (frames 1 to 2) and `timermc` is not
    // (frame 2 alone), so a test can see the timer holder absent first and present later. The
    // "clock" kind is named here before it is added, so kinds need not be added innermost first.
    w.add(KindBuilder("dial").frames(2).stopsOn(1).child("dayt", "field", 1, 2).child("timermc", "clock", 2, 2));
    // The clock starts its timer from its own frame 1 script, so the timer is already running once
    // the dial places the clock.
    w.add(KindBuilder("clock").script(1, [](Clip& c) { c.addTimer("myTimerG1", 1000, 5).start(); }));
    w.add(KindBuilder("farm").child("daymc", "dial", 1, 1).child("jmluang", "field", 1, 1).text("500"));
    w.add(KindBuilder("root").child("farm", "farm", 1, 1));
    w.launch();
  }
};

TEST_F(Lookup, ReachesChildrenParentGrandParentAndRoot) {
  Clip& root = w.stage->root();
  Clip& farm = root.child("farm");
  Clip& dial = farm.child("daymc");
  Clip& day = dial.child("dayt");
  ASSERT_FALSE(day.isNull());
  // Addresses are compared, not values: each route through the tree must hand back the very same
  // clip.
  EXPECT_EQ(&day.parent(), &dial);
  EXPECT_EQ(&day.parent().parent(), &farm);
  EXPECT_EQ(&day.parent().parent().child("jmluang"), &farm.child("jmluang"));
  EXPECT_EQ(&day.root(), &root);
  EXPECT_EQ(&farm.find("daymc/dayt"), &day);
  EXPECT_EQ(&w.stage->find("farm/daymc/dayt"), &day);
  EXPECT_EQ(&w.stage->find("root/farm/daymc/dayt"), &day);
  EXPECT_EQ(&w.stage->find("root"), &root);
  // An empty path stays where the search starts, which is the root for the stage and the clip
  // itself for `find` on a clip.
  EXPECT_EQ(&w.stage->find(""), &root);
  EXPECT_EQ(&farm.find(""), &farm);
  EXPECT_EQ(farm.child("jmluang").number(), 500);
}

TEST_F(Lookup, AbsentNamesGiveTheNullClip) {
  Clip& farm = w.at("farm");
  // The misses cover a first step, a last step, a step below a leaf, the parent of the root, and a
  // further call chained on a miss.
  for (Clip* c : {&farm.child("nothing"), &farm.find("daymc/nothing"), &farm.find("nothing/dayt"),
                  &w.stage->find("farm/daymc/dayt/deeper"), &w.stage->root().parent(),
                  &w.stage->root().parent().parent(), &farm.child("nothing").child("dayt")}) {
    EXPECT_TRUE(c->isNull());
    EXPECT_EQ(c, &w.stage->nullClip());
  }
}

TEST_F(Lookup, EveryCallOnTheNullClipIsANoOpAndLeavesItUnchanged) {
  Clip& none = w.at("farm/nothing");
  none.play();
  none.stop();
  none.playFrom(3);
  none.stopAt(2);
  none.stepForward();
  none.stepBack();
  none.setVisible(true);
  none.setPosition(10, 20);
  none.setAlpha(0.5);
  none.setText("12");
  none.setNumber(12);
  none.setVar("time", 3);
  // The handlers fail the test if they are ever kept and run by the clicks and the press below.
  none.onClick([] { FAIL(); });
  none.onPointerDown([] { FAIL(); });
  none.onPointerUp([] { FAIL(); });
  none.beginCarry();
  none.endCarry();
  EXPECT_FALSE(none.addTimer("myTimerG1", 1000, 3).valid());
  none.timer("myTimerG1").start();

  // A different absent name must give the same object, so anything the calls above had stored
  // would show up here.
  Clip& again = w.at("farm/other");
  EXPECT_EQ(&again, &none);
  EXPECT_FALSE(again.alive());
  EXPECT_EQ(again.frame(), 1);
  EXPECT_FALSE(again.playing());
  EXPECT_FALSE(again.visible());
  EXPECT_EQ(again.x(), 0);
  EXPECT_EQ(again.y(), 0);
  EXPECT_EQ(again.text(), "");
  // NaN is unequal even to itself, so `EXPECT_EQ` could not check it.
  EXPECT_TRUE(std::isnan(again.number()));
  EXPECT_TRUE(std::isnan(again.var("time")));
  EXPECT_FALSE(w.stage->click(again));
  EXPECT_FALSE(again.hasPressHandler());
  EXPECT_TRUE(again.children().empty());
  EXPECT_TRUE(again.zoneUnder().isNull());
  EXPECT_EQ(w.stage->dragged(), nullptr);
  EXPECT_FALSE(w.stage->click(again));
  EXPECT_FALSE(w.stage->press(again));
  w.steps(48);
}

TEST_F(Lookup, TheDayClockTimerIsANoOpWhileTheDialHoldsNoClock) {
  Clip& dial = w.at("farm/daymc");
  TimerRef t = dial.child("timermc").timer("myTimerG1");
  EXPECT_FALSE(t.valid());
  t.stop();
  t.start();
  EXPECT_FALSE(t.running());
  dial.stopAt(2);
  // The timer is looked up again because `t` was taken from the null clip, before frame 2 placed
  // the clock.
  TimerRef real = dial.child("timermc").timer("myTimerG1");
  EXPECT_TRUE(real.running());
  real.stop();
  EXPECT_FALSE(real.running());
}

}  // namespace
