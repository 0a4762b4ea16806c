// One step of the clock: the frame-advance pass over a snapshot of the playing clips, then the
// timers due by the new time.
#include <gtest/gtest.h>

#include <functional>

#include "tiny_world.hpp"

using namespace ff;
using namespace ff::test;

namespace {

// root (3 frames, playing)
//   A (3 frames, playing)
//     A1 (3 frames, playing)
//   B (3 frames, playing)
// Every frame notes "<name>:<frame>"; `onRoot2` runs on the root's frame 2 after its note.
struct Pass : ::testing::Test {
  // Taken by value of `this` in the script below, so a test may fill `onRoot2` after build() and
  // the next entry to frame 2 finds it.
  TinyWorld w;
  std::function<void(Clip&)> onRoot2;
  // `bFirst` and `bLast` are the root frames on which B exists: (1, 1) removes B as the root
  // enters frame 2, (2, 3) creates it there. A and its child A1 stand on all three.
  void build(int bFirst = 1, int bLast = 3) {
    w.add(notingKind(w, "leaf", 3));
    w.add(notingKind(w, "branch", 3).child("A1", "leaf", 1, 3));
    w.add(notingKind(w, "root", 3)
              .script(2,
                      [this](Clip& c) {
                        // An empty std::function throws when called, and tests that need no hook
                        // leave it empty.
                        if (onRoot2) onRoot2(c);
                      })
              .child("A", "branch", 1, 3)
              .child("B", "leaf", bFirst, bLast));
    w.launch();
    // Drops the notes of the frame 1 scripts that ran at launch, so the tests see only what their
    // own steps add.
    w.take();
  }
};

TEST_F(Pass, AdvancesThePlayingClipsInDisplayTreePreOrder) {
  build();
  w.steps(1);
  EXPECT_EQ(w.take(), (Notes{"root:2", "A:2", "A1:2", "B:2"}));
}

// A play() on a clip that is already playing changes nothing. A restart that counted as new would
// leave A and B on frame 1, and a second advance would put them on 3.
TEST_F(Pass, APlayOnAClipStillPlayingAdvancesItOnce) {
  build();
  onRoot2 = [](Clip& c) {
    c.child("A").play();
    c.child("B").play();
  };
  w.steps(1);
  EXPECT_EQ(w.at("A").frame(), 2);
  EXPECT_EQ(w.at("B").frame(), 2);
}

TEST_F(Pass, SkipsAClipRemovedDuringThePass) {
  // B is playing when the pass begins, but the root's move to frame 2 takes it away before its
  // turn, so no "B:2" is noted.
  build(1, 1);
  w.steps(1);
  EXPECT_EQ(w.take(), (Notes{"root:2", "A:2", "A1:2"}));
}

TEST_F(Pass, SkipsAClipStoppedDuringThePass) {
  build();
  onRoot2 = [](Clip& c) { c.child("A").stop(); };
  w.steps(1);
  // A stays on frame 1; its child still advances, being playing itself.
  EXPECT_EQ(w.take(), (Notes{"root:2", "A1:2", "B:2"}));
}

// Playing again does not give B its turn back: after stop() and play() it counts as newly played
// and first moves in the next step. This is the difference from a bare play() on a playing clip.
TEST_F(Pass, SkipsAClipStoppedAndPlayedAgainDuringThePass) {
  build();
  onRoot2 = [](Clip& c) {
    c.child("B").stop();
    c.child("B").play();
  };
  w.steps(1);
  EXPECT_EQ(w.at("B").frame(), 1);
  w.steps(1);
  EXPECT_EQ(w.at("B").frame(), 2);
}

TEST_F(Pass, SkipsAClipMovedDuringThePass) {
  build();
  onRoot2 = [](Clip& c) { c.child("B").playFrom(3); };
  w.steps(1);
  // playFrom(3) runs frame 3 at once, inside the root's script, so "B:3" comes before "A:2". Were
  // B still to take its turn in this pass, it would loop from 3 to 1 and note "B:1".
  EXPECT_EQ(w.take(), (Notes{"root:2", "B:3", "A:2", "A1:2"}));
  w.steps(1);
  EXPECT_EQ(w.at("B").frame(), 1);
}

TEST(PassOrder, AClipMovedByALaterClipAfterItAdvancedIsNotAdvancedAgain) {
  TinyWorld w;
  w.add(notingKind(w, "leaf", 3));
  w.add(notingKind(w, "mover", 3).script(2, [](Clip& c) { c.parent().child("first").playFrom(3); }));
  // The root has a single frame, so both children stay for the whole test and the root adds no
  // notes of its own.
  w.add(KindBuilder("root").child("first", "leaf", 1, 1).child("second", "mover", 1, 1));
  w.launch();
  w.take();
  w.steps(1);
  // `first` has already advanced to 2 when `second` enters its frame 2 and sends it to 3. The move
  // must not queue another advance, which would loop it to 1 within the same step.
  EXPECT_EQ(w.take(), (Notes{"first:2", "second:2", "first:3"}));
  EXPECT_EQ(w.at("first").frame(), 3);
  w.steps(1);
  EXPECT_EQ(w.take(), (Notes{"first:1", "second:3"}));
}

TEST_F(Pass, AClipPlayedDuringThePassWaitsForTheNextPass) {
  build();
  Clip& b = w.at("B");
  // Stopped before the step, so B is not among the playing clips when the pass begins.
  b.stop();
  // The root plays B, which comes later in pre-order: B still waits for the next pass.
  onRoot2 = [](Clip& c) { c.child("B").play(); };
  w.steps(1);
  EXPECT_EQ(b.frame(), 1);
  w.steps(1);
  EXPECT_EQ(b.frame(), 2);
}

TEST(PassOrder, AClipPlayedByALaterClipInPreOrderWaitsToo) {
  TinyWorld w;
  // Stopping on frame 1 keeps `first` out of the first pass. By the time `second` plays it, its
  // place in pre-order has gone by as well.
  w.add(notingKind(w, "waiting", 3).stopsOn(1));
  w.add(notingKind(w, "player", 3).script(2, [](Clip& c) { c.parent().child("first").play(); }));
  w.add(KindBuilder("root").child("first", "waiting", 1, 1).child("second", "player", 1, 1));
  w.launch();
  w.take();
  w.steps(1);
  EXPECT_EQ(w.take(), Notes{"second:2"});
  w.steps(1);
  EXPECT_EQ(w.take(), (Notes{"first:2", "second:3"}));
}

TEST_F(Pass, AClipCreatedDuringThePassWaitsForTheNextPass) {
  build(2, 3);
  // B is created on the root's frame 2 during the first pass.
  w.steps(1);
  // "B:1" precedes "root:2" because a child placed on a frame runs its own frame 1 before the
  // parent's script for that frame. It does not go on to frame 2 in the pass that made it.
  EXPECT_EQ(w.take(), (Notes{"B:1", "root:2", "A:2", "A1:2"}));
  w.steps(1);
  EXPECT_EQ(w.take(), (Notes{"root:3", "A:3", "A1:3", "B:2"}));
}

TEST(PassHidden, HiddenClipsAdvanceLikeShownOnes) {
  TinyWorld w;
  w.add(notingKind(w, "leaf", 3));
  w.add(KindBuilder("root").child("box", "leaf", 1, 1).hidden());
  w.launch();
  w.take();
  w.steps(2);
  EXPECT_EQ(w.take(), (Notes{"box:2", "box:3"}));
}

// ---------------------------------------------------------------- time and timers

TEST(StepTime, TwentyFourAdvancesAreExactlyOneSecond) {
  TinyWorld w;
  w.add(KindBuilder("root"));
  Stage& s = w.launch();
  EXPECT_EQ(s.now(), 0);
  w.steps(24);
  EXPECT_EQ(s.advances(), 24);
  // One frame lasts 1000/24 = 41.67 ms, which is no whole number of milliseconds, yet 24 of them
  // must come to exactly 1000 ms in the clock's units. The timer tests below rely on this
  // equality.
  EXPECT_EQ(s.now(), 24 * kUnitsPerFrame);
  EXPECT_EQ(s.now(), 1000 * kUnitsPerMs);
}

TEST(StepTime, ASecondTimerTicksOnEveryTwentyFourthAdvanceWithoutDrift) {
  TinyWorld w;
  std::vector<int64_t> ticks;
  w.add(KindBuilder("root").script(1, [&](Clip& c) {
    TimerRef t = c.addTimer("myTimerG1", 1000, 600);
    // The advance is already counted when timers run, so the first tick records 24 and not 23.
    t.onTick([&] { ticks.push_back(w.stage->advances()); });
    t.start();
  }));
  w.launch();
  w.steps(24 * 600);
  // 600 ticks need 24 * 600 = 14400 advances, with the last tick due on the very last one. A timer
  // that drifted late by any amount would come out one short here.
  ASSERT_EQ(ticks.size(), 600u);
  for (size_t i = 0; i < ticks.size(); ++i) ASSERT_EQ(ticks[i], 24 * static_cast<int64_t>(i + 1)) << i;
}

TEST(StepTime, AFullDelayCountsFromTheStepThatStartedTheTimer) {
  // A tick comes on the first advance whose time reaches the due time, equality included. 125 ms
  // is exactly 3 frames and ticks on 3; 100 ms is 2.4 frames and also ticks on 3. 41 ms fits into
  // one frame of 41.67 ms, 42 ms needs a second. A start after 5 advances shifts 24 to 29.
  struct Case {
    double delayMs;
    int startAfter;  // advances before the start
    int64_t tickAt;  // advance of the first tick
  } cases[] = {{1000, 0, 24}, {1000, 5, 29}, {125, 0, 3}, {125, 1, 4}, {100, 0, 3}, {41, 0, 1}, {42, 0, 2}};
  for (const auto& c : cases) {
    TinyWorld w;
    // Stays -1 if the timer never ticks, which matches no case.
    int64_t first = -1;
    w.add(KindBuilder("root"));
    w.launch();
    w.steps(c.startAfter);
    TimerRef t = w.stage->root().addTimer("t", c.delayMs, 1);
    t.onTick([&] { first = w.stage->advances(); });
    t.start();
    w.steps(100);
    EXPECT_EQ(first, c.tickAt) << c.delayMs << " ms started after " << c.startAfter;
  }
}

TEST(StepTimers, FireAfterThePassInDueOrderTiesInStartOrder) {
  TinyWorld w;
  w.add(KindBuilder("root").frames(2).script(2, w.note("frame 2")));
  w.launch();
  Clip& root = w.stage->root();
  auto timer = [&](const char* name, double ms) {
    TimerRef t = root.addTimer(name, ms, 1);
    // `name` is captured by value because the handler runs after this helper has returned.
    t.onTick([&w, name] { w.notes.push_back(name); });
    return t;
  };
  // All due within the first advance (41.67 ms): the later-due one is started first.
  TimerRef late = timer("due 30 ms", 30);
  TimerRef tieA = timer("due 10 ms, started first", 10);
  TimerRef early = timer("due 5 ms", 5);
  TimerRef tieB = timer("due 10 ms, started second", 10);
  late.start();
  tieA.start();
  early.start();
  tieB.start();
  w.steps(1);
  EXPECT_EQ(w.take(),
            (Notes{"frame 2", "due 5 ms", "due 10 ms, started first", "due 10 ms, started second", "due 30 ms"}));
}

TEST(StepTimers, TimersSeeTheFramesOfTheirOwnStep) {
  TinyWorld w;
  std::vector<int> seen;
  // With 30 frames the root does not loop within the 24 steps.
  w.add(KindBuilder("root").frames(30).script(1, [&](Clip& c) {
    TimerRef t = c.addTimer("t", 1000, 1);
    t.onTick([&] { seen.push_back(c.frame()); });
    t.start();
  }));
  w.launch();
  w.steps(24);
  // The root starts on 1 and has made its 24th advance, to 25, before the timer fires. A 24 here
  // would mean that timers ran ahead of the pass.
  EXPECT_EQ(seen, std::vector<int>{25});
}

TEST(StepTimers, ARestartedTimerQueuesBehindOnesStartedBeforeIt) {
  TinyWorld w;
  Clip& root = w.bareRoot();
  // Both count two ticks, so b's second is due at advance 48, exactly when the restarted a has
  // waited its full second from 24.
  TimerRef a = root.addTimer("a", 1000, 2);
  TimerRef b = root.addTimer("b", 1000, 2);
  a.onTick([&] { w.notes.push_back("a"); });
  b.onTick([&] { w.notes.push_back("b"); });
  a.start();
  b.start();
  w.steps(24);
  EXPECT_EQ(w.take(), (Notes{"a", "b"}));
  // Stopped and started again in the same step: due at the same time as b, but started later.
  a.stop();
  a.start();
  w.steps(24);
  EXPECT_EQ(w.take(), (Notes{"b", "a"}));
}

}  // namespace
