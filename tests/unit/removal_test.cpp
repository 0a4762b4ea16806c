// Removal is cancellation: a removed clip and its descendants lose their timers, presses and
// drags, and none of their handlers ever runs again.
#include <gtest/gtest.h>

#include "tiny_world.hpp"

using namespace ff;
using namespace ff::test;

namespace {

const Look kBox = box(40, 40);

// root: two frames, stops on each. On frame 1 only: "holder" with a child "clock" (one
// frame, owning a started one-second timer of three ticks) and a pressable "handle".
// "keeper" stays on both frames.
struct Removal : ::testing::Test {
  TinyWorld w;
  void SetUp() override {
    w.add(KindBuilder("clock").look(kBox).script(1, [this](Clip& c) {
      TimerRef t = c.addTimer("myTimerG1", 1000, 3);
      t.onTick([this] { w.notes.push_back("tick"); });
      t.onComplete([this] { w.notes.push_back("done"); });
      t.start();
    }));
    w.add(KindBuilder("handle").look(kBox).script(1, [this](Clip& c) {
      c.onPointerDown([this, &c] {
        w.notes.push_back("press");
        c.beginCarry();
      });
      c.onPointerUp([this, &c] {
        w.notes.push_back("release");
        c.endCarry();
      });
    }));
    w.add(KindBuilder("holder").child("clock", "clock", 1, 1, 0, 0).child("handle", "handle", 1, 1, 200, 200));
    w.add(KindBuilder("keeper").look(kBox));
    w.add(KindBuilder("root")
              .frames(2)
              .stopsOn(1)
              .stopsOn(2)
              .child("holder", "holder", 1, 1, 100, 100)
              .child("keeper", "keeper", 1, 2, 600, 600));
    w.launch();
  }
  void dropHolder() { w.stage->root().stopAt(2); }
};

TEST_F(Removal, ARemovedClipsTimersAreDiscarded) {
  TimerRef t = w.at("holder/clock").timer("myTimerG1");
  w.steps(24);
  ASSERT_EQ(w.take(), Notes{"tick"});
  dropHolder();
  w.steps(200);
  EXPECT_TRUE(w.notes.empty());
  EXPECT_FALSE(t.valid());
  t.start();
  EXPECT_FALSE(t.running());
  EXPECT_EQ(t.ticksDone(), 0);
  w.steps(200);
  EXPECT_TRUE(w.notes.empty());
}

TEST_F(Removal, ATimerWhoseClipIsRemovedEarlierInTheSameStepNeverFires) {
  // A keeper timer due at the same moment, started first, drops the holder.
  Clip& keeper = w.at("keeper");
  TimerRef first = keeper.addTimer("t", 1000, 1);
  first.onTick([this] { dropHolder(); });
  // Restart the clock's timer so it is due together with the keeper's, started after it.
  TimerRef clock = w.at("holder/clock").timer("myTimerG1");
  clock.stop();
  first.start();
  clock.start();
  w.steps(200);
  EXPECT_TRUE(w.notes.empty());
}

TEST_F(Removal, AHandlerThatRemovesItsOwnClipEndsTheRestOfItsTimersHandlers) {
  TimerRef t = w.at("holder/clock").timer("myTimerG1");
  TimerRef ref = t;
  w.at("holder/clock").timer("myTimerG1").stop();
  // A fresh timer of one tick: first handler drops the holder, the rest must not run.
  TimerRef once = w.at("holder/clock").addTimer("once", 1000, 1);
  once.onTick([this] { dropHolder(); });
  once.onTick([this] { w.notes.push_back("second tick handler"); });
  once.onComplete([this] { w.notes.push_back("completion"); });
  once.start();
  w.steps(100);
  EXPECT_TRUE(w.notes.empty());
  EXPECT_FALSE(ref.valid());
}

TEST_F(Removal, APressOnARemovedClipEndsWithoutItsRelease) {
  Clip& handle = w.at("holder/handle");
  ASSERT_TRUE(w.stage->press(handle));
  EXPECT_EQ(w.take(), Notes{"press"});
  EXPECT_EQ(w.stage->dragged(), &handle);
  dropHolder();
  EXPECT_EQ(w.stage->dragged(), nullptr);
  w.stage->pointerMove(900, 100);
  w.stage->release();
  EXPECT_TRUE(w.take().empty());
}

TEST_F(Removal, ARemovedClipTakesNoMorePresses) {
  ClipRef handle = w.at("holder/handle").ref();
  dropHolder();
  EXPECT_FALSE(handle.alive());
  w.stage->pointerDown(310, 310);  // where the handle was
  w.stage->pointerUp(310, 310);
  EXPECT_TRUE(w.take().empty());
}

TEST_F(Removal, ARemovedButtonTakesNoClick) {
  TinyWorld v;
  int clicks = 0;
  v.add(KindBuilder("btn").button().look(kBox).script(1, [&](Clip& c) { c.onClick([&] { ++clicks; }); }));
  v.add(KindBuilder("root").frames(2).stopsOn(1).stopsOn(2).child("btn", "btn", 1, 1, 10, 10));
  v.launch();
  Clip& btn = v.at("btn");
  ASSERT_TRUE(v.stage->click(btn));
  v.stage->pointerDown(30, 30);
  v.stage->root().stopAt(2);
  v.stage->pointerUp(30, 30);
  EXPECT_EQ(clicks, 1);
}

TEST_F(Removal, ADragOfADescendantEndsWhenAnAncestorIsRemoved) {
  Clip& handle = w.at("holder/handle");
  w.stage->pointerDown(310, 310);
  ASSERT_EQ(w.stage->dragged(), &handle);
  w.stage->pointerMove(320, 320);
  EXPECT_EQ(handle.x(), 210);
  dropHolder();
  w.stage->pointerMove(800, 800);
  w.stage->pointerUp(800, 800);
  EXPECT_EQ(w.take(), Notes{"press"});
}

TEST_F(Removal, AClipOfTheRemovedTreeNeverAdvancesAgain) {
  TinyWorld v;
  v.add(notingKind(v, "anim", 5));
  v.add(KindBuilder("box").child("anim", "anim", 1, 1));
  v.add(KindBuilder("root").frames(2).stopsOn(2).child("box", "box", 1, 1));
  v.launch();
  v.take();
  // The root leaves frame 1 in the same pass, before the animation's turn.
  v.steps(5);
  EXPECT_TRUE(v.take().empty());
}

}  // namespace
