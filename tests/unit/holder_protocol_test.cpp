// The frame protocol that schedule holders and their stage clocks live by, on a tiny holder:
// start, move on, reset and rewind are plain timeline moves, and a clock lives exactly as long
// as its holder stands on the frame that carries it.
#include <gtest/gtest.h>

#include "tiny_world.hpp"

using namespace ff;
using namespace ff::test;

namespace {

// holder: frame 1 idle (stops), frame 2 sets "rate" to 1, frames 2-4 run, frame 5 rests with a
// clock, frames 6-7 run, frame 8 rests with a clock, frame 9 loops back to frame 6.
// clock: one frame; a timer of 3 ticks of 1 s; on completion it adds 1 to the farm's "effects"
// and plays its holder on.
struct Holder : ::testing::Test {
  TinyWorld w;
  Clip* holder = nullptr;
  Clip* effects = nullptr;
  Clip* rate = nullptr;
  void SetUp() override {
    w.add(KindBuilder("field").textField("0"));
    w.add(KindBuilder("clock").script(1, [](Clip& c) {
      TimerRef t = c.addTimer("myTimerG1", 1000, 3);
      t.onComplete([&c] {
        Clip& farm = c.parent().parent();
        farm.child("effects").setNumber(farm.child("effects").number() + 1);
        c.parent().play();
      });
      t.start();
    }));
    w.add(KindBuilder("holder")
              .frames(9)
              .stopsOn(1)
              .script(2, [](Clip& c) { c.parent().child("rate").setNumber(1); })
              .stopsOn(5)
              .stopsOn(8)
              .script(9, [](Clip& c) { c.playFrom(6); })
              .child("timermc", "clock", 5, 5)
              .child("timermc", "clock", 8, 8));
    w.add(KindBuilder("farm")
              .child("effects", "field", 1, 1)
              .child("rate", "field", 1, 1)
              .text("3")
              .child("statsakit", "holder", 1, 1));
    w.add(KindBuilder("root").child("farm", "farm", 1, 1));
    w.launch();
    holder = &w.at("farm/statsakit");
    effects = &w.at("farm/effects");
    rate = &w.at("farm/rate");
  }
  void rewind(int k) {
    holder->playFrom(holder->frame() - k);
    holder->playFrom(holder->frame() + 1);
  }
  // Starts the holder and runs it onto its first resting frame.
  void startAndRest() {
    holder->play();
    w.steps(4);
    ASSERT_EQ(holder->frame(), 5);
    ASSERT_FALSE(holder->playing());
  }
};

TEST_F(Holder, WaitsIdleThenAStartRunsStageOneOntoItsRestingFrame) {
  w.steps(50);
  EXPECT_EQ(holder->frame(), 1);
  EXPECT_TRUE(holder->child("timermc").isNull());
  startAndRest();
  EXPECT_EQ(rate->text(), "1");
  EXPECT_FALSE(holder->child("timermc").isNull());
}

TEST_F(Holder, AClockCompletesAfterItsFullCountAndMovesItsHolderOnAtTheNextAdvance) {
  startAndRest();
  w.steps(71);
  EXPECT_EQ(effects->text(), "0");
  w.steps(1);  // the third second: the completion plays the holder, which still stands on 5
  EXPECT_EQ(effects->text(), "1");
  EXPECT_EQ(holder->frame(), 5);
  EXPECT_TRUE(holder->playing());
  w.steps(3);
  EXPECT_EQ(holder->frame(), 8);
  EXPECT_FALSE(holder->playing());
  w.steps(72);
  EXPECT_EQ(effects->text(), "2");
  // Frame 9 loops to 6; the holder runs on to 8 again with a fresh clock.
  w.steps(3);
  EXPECT_EQ(holder->frame(), 8);
  w.steps(72);
  EXPECT_EQ(effects->text(), "3");
}

TEST_F(Holder, ARewindBelowFrameOneStartsStageOneAgainFromFrameTwo) {
  startAndRest();
  rate->setText("4");
  w.steps(48);
  rewind(500);
  EXPECT_EQ(holder->frame(), 2);
  EXPECT_TRUE(holder->playing());
  EXPECT_EQ(rate->text(), "1");
  w.steps(3);
  EXPECT_EQ(holder->frame(), 5);
  // The clock left behind never acts; the new one counts a full three seconds.
  w.steps(71);
  EXPECT_EQ(effects->text(), "0");
  w.steps(1);
  EXPECT_EQ(effects->text(), "1");
}

TEST_F(Holder, ARewindByOneFromARestingFrameLandsThereAgainWithAFreshClock) {
  startAndRest();
  w.steps(60);
  ClipRef oldClock = holder->child("timermc").ref();
  rewind(1);
  EXPECT_EQ(holder->frame(), 5);
  EXPECT_FALSE(holder->playing());
  EXPECT_FALSE(oldClock.alive());
  EXPECT_FALSE(holder->child("timermc").isNull());
  // The old count would have ended 12 advances from now: only the new count acts, once.
  w.steps(71);
  EXPECT_EQ(effects->text(), "0");
  w.steps(1);
  EXPECT_EQ(effects->text(), "1");
}

TEST_F(Holder, ARewindWhoseFirstMoveLandsOnARestingFrameDoesNotStopThere) {
  startAndRest();
  w.steps(72 + 3);
  ASSERT_EQ(holder->frame(), 8);
  ASSERT_EQ(effects->text(), "1");
  rewind(3);  // to 5 (which stops and makes a clock), then to 6 and play
  EXPECT_EQ(holder->frame(), 6);
  EXPECT_TRUE(holder->playing());
  EXPECT_TRUE(holder->child("timermc").isNull());
  w.steps(2);
  EXPECT_EQ(holder->frame(), 8);
  w.steps(72);
  EXPECT_EQ(effects->text(), "2");
}

TEST_F(Holder, AResetWhileAClockCountsCancelsItsEffect) {
  startAndRest();
  w.steps(50);
  holder->stopAt(1);
  w.steps(200);
  EXPECT_EQ(effects->text(), "0");
  EXPECT_EQ(holder->frame(), 1);
}

TEST_F(Holder, AStartPlayedOnARestingHolderMovesItOnAndItsClockNeverActs) {
  startAndRest();
  w.steps(10);
  holder->play();
  EXPECT_EQ(holder->frame(), 5);
  w.steps(1);
  EXPECT_EQ(holder->frame(), 6);
  EXPECT_TRUE(holder->child("timermc").isNull());
  w.steps(2 + 71);
  EXPECT_EQ(effects->text(), "0");
  w.steps(1);
  EXPECT_EQ(effects->text(), "1");
}

TEST_F(Holder, ARewindOfAnIdleHolderStartsItAsAStartDoes) {
  rewind(1000);
  EXPECT_EQ(holder->frame(), 2);
  EXPECT_TRUE(holder->playing());
  w.steps(3);
  EXPECT_EQ(holder->frame(), 5);
}

}  // namespace
