// Repeating timers: counts, handler order, stop and restart.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <vector>

#include "tiny_world.hpp"

using namespace ff;
using namespace ff::test;

namespace {

// A one-frame clock with a timer of three ticks of one second, started on creation, that notes
// "tick <seconds left>", "second handler", "done", "done again" with the advance they ran on.
struct ThreeTicks : ::testing::Test {
  TinyWorld w;
  TimerRef t;
  void SetUp() override {
    w.add(KindBuilder("clock").script(1, [this](Clip& c) {
      TimerRef timer = c.addTimer("myTimerG1", 1000, 3);
      timer.onTick([this, timer] { say("tick " + std::to_string(3 - timer.ticksDone())); });
      timer.onTick([this] { say("second handler"); });
      timer.onComplete([this] { say("done"); });
      timer.onComplete([this] { say("done again"); });
      timer.start();
    }));
    w.add(KindBuilder("root").child("clock", "clock", 1, 1));
    w.launch();
    t = w.at("clock").timer("myTimerG1");
  }
  void say(const std::string& what) { w.notes.push_back(std::to_string(w.stage->advances()) + " " + what); }
  void runTo(int advance) { w.steps(advance - static_cast<int>(w.stage->advances())); }
};

TEST_F(ThreeTicks, TicksEverySecondThenCompletesHandlersInRegistrationOrder) {
  ASSERT_TRUE(t.valid());
  EXPECT_EQ(t.tickLimit(), 3);
  runTo(200);
  EXPECT_EQ(w.take(), (Notes{"24 tick 2", "24 second handler", "48 tick 1", "48 second handler", "72 tick 0",
                             "72 second handler", "72 done", "72 done again"}));
  EXPECT_EQ(t.ticksDone(), 3);
  EXPECT_FALSE(t.running());
}

TEST_F(ThreeTicks, StopKeepsTheCountAndStartRunsTheRemainingTicksAFullDelayLater) {
  runTo(30);
  t.stop();
  EXPECT_EQ(t.ticksDone(), 1);
  EXPECT_FALSE(t.running());
  runTo(100);
  EXPECT_EQ(t.ticksDone(), 1);
  w.take();
  t.start();
  runTo(300);
  EXPECT_EQ(w.take(), (Notes{"124 tick 1", "124 second handler", "148 tick 0", "148 second handler", "148 done",
                             "148 done again"}));
}

TEST_F(ThreeTicks, StartOnARunningTimerChangesNothing) {
  runTo(30);
  t.start();
  w.take();
  runTo(48);
  EXPECT_EQ(w.take(), (Notes{"48 tick 1", "48 second handler"}));
}

TEST_F(ThreeTicks, StopOnAStoppedTimerChangesNothing) {
  runTo(30);
  t.stop();
  runTo(35);
  t.stop();
  EXPECT_EQ(t.ticksDone(), 1);
  runTo(40);
  t.start();
  w.take();
  runTo(64);
  EXPECT_EQ(w.take(), (Notes{"64 tick 1", "64 second handler"}));
}

TEST_F(ThreeTicks, StartOnAFinishedTimerChangesNothing) {
  runTo(72);
  w.take();
  t.start();
  EXPECT_FALSE(t.running());
  runTo(500);
  EXPECT_TRUE(w.notes.empty());
  EXPECT_EQ(t.ticksDone(), 3);
}

// A finished timer takes neither a stop nor a start, but its owner still hears of both; so it
// does of every call on a running or stopped timer, in the order the handlers were added.
TEST_F(ThreeTicks, StopAndStartCallsReachTheirHandlersWhateverTheTimersState) {
  t.onStop([this] { say("stop " + std::to_string(t.ticksDone())); });
  t.onStop([this] { say("stop again"); });
  t.onStart([this] { say("start " + std::string(t.running() ? "running" : "idle")); });
  runTo(30);
  w.take();
  t.stop();
  t.stop();
  t.start();
  t.start();
  EXPECT_EQ(w.take(), (Notes{"30 stop 1", "30 stop again", "30 stop 1", "30 stop again", "30 start running",
                             "30 start running"}));
  runTo(200);
  w.take();
  t.stop();
  t.start();
  EXPECT_EQ(w.take(), (Notes{"200 stop 3", "200 stop again", "200 start idle"}));
  EXPECT_FALSE(t.running());
}

TEST_F(ThreeTicks, AStopInItsOwnTickHaltsIt) {
  w.take();
  t.onTick([this] { t.stop(); });
  runTo(200);
  EXPECT_EQ(w.take(), (Notes{"24 tick 2", "24 second handler"}));
  EXPECT_EQ(t.ticksDone(), 1);
}

TEST_F(ThreeTicks, KeepsCountingWhileItsClipIsHidden) {
  w.at("clock").setVisible(false);
  runTo(72);
  EXPECT_EQ(t.ticksDone(), 3);
}

TEST(TimerStart, ATimerDoesNothingUntilStarted) {
  TinyWorld w;
  int ticks = 0;
  w.add(KindBuilder("root"));
  w.launch();
  TimerRef t = w.stage->root().addTimer("t", 1000, 3);
  t.onTick([&] { ++ticks; });
  w.steps(100);
  EXPECT_EQ(ticks, 0);
  EXPECT_FALSE(t.running());
  EXPECT_EQ(t.ticksDone(), 0);
}

TEST(TimerHandlers, AHandlerMayAddHandlersAndTimersWhileItRuns) {
  TinyWorld w;
  w.add(KindBuilder("root"));
  w.launch();
  struct Context {
    Clip* root;
    TimerRef t;
    int added = 0;
    Notes notes;
  } ctx{&w.stage->root(), {}, 0, {}};
  ctx.t = ctx.root->addTimer("t", 1000, 2);
  // A handler small enough to be kept inside the handler list itself: it must survive that list
  // growing under it, and the table of timers growing too.
  ctx.t.onTick([c = &ctx] {
    for (int i = 0; i < 64; ++i) c->t.onTick([c] { ++c->added; });
    for (int i = 0; i < 64; ++i) c->root->addTimer("more", 1000, 1).start();
    c->notes.push_back("first");
  });
  ctx.t.start();
  w.steps(48);
  EXPECT_EQ(ctx.notes, (Notes{"first", "first"}));
  EXPECT_GE(ctx.added, 64);
}

TEST(TimerHandlers, TwoClocksDueTogetherCompleteOneAfterTheOtherInStartOrder) {
  TinyWorld w;
  w.add(KindBuilder("field").textField("0"));
  w.add(KindBuilder("clock").script(1, [&](Clip& c) {
    TimerRef t = c.addTimer("myTimerG1", 1000, 2);
    t.onComplete([&c] {
      Clip& f = c.parent().child("total");
      f.setNumber(f.number() * 10 + (c.name() == "first" ? 1 : 2));
    });
    t.start();
  }));
  w.add(KindBuilder("root").child("total", "field", 1, 1).child("first", "clock", 1, 1).child("second", "clock", 1, 1));
  w.launch();
  w.steps(48);
  EXPECT_EQ(w.at("total").text(), "12");
}

TEST(TimerNames, ANewTimerUnderARunningOnesNameRunsBesideIt) {
  TinyWorld w;
  Clip& root = w.bareRoot();
  TimerRef first = root.addTimer("myTimerG1", 1000, 2);
  first.onTick([&] { w.notes.push_back("first"); });
  first.start();
  w.steps(30);
  TimerRef second = root.addTimer("myTimerG1", 1000, 1);
  second.onTick([&] { w.notes.push_back("second"); });
  second.start();
  EXPECT_EQ(root.timer("myTimerG1").tickLimit(), 1);
  w.steps(100);
  EXPECT_EQ(w.take(), (Notes{"first", "first", "second"}));
  EXPECT_TRUE(first.valid());
}

TEST(TimerNames, ACompletionThatMakesTheNextTimerOfItsNameStillRunsItsLaterHandlers) {
  TinyWorld w;
  Clip& root = w.bareRoot();
  // A clock that makes a fresh timer of its own name every time it completes, day after day.
  std::function<void()> makeDay = [&] {
    TimerRef t = root.addTimer("myTimerG1", 1000, 1);
    t.onComplete([&] { w.notes.push_back("day ends"); });
    t.onComplete([&] { makeDay(); });
    t.onComplete([&] { w.notes.push_back("after the next day was made"); });
    t.start();
  };
  makeDay();
  TimerRef firstDay = root.timer("myTimerG1");
  w.steps(24 * 300);
  Notes notes = w.take();
  ASSERT_EQ(notes.size(), 600u);
  EXPECT_EQ(notes[0], "day ends");
  EXPECT_EQ(notes[1], "after the next day was made");
  EXPECT_EQ(notes[599], "after the next day was made");
  // The finished days are replaced, not kept: a handle to one does nothing any more.
  EXPECT_FALSE(firstDay.valid());
  EXPECT_TRUE(root.timer("myTimerG1").running());
}

// Reaching the largest count by ticking would take 2^31 ticks: the count starts one short.
TEST(TimerCount, ATimerWithoutEndKeepsTickingAtTheLargestCount) {
  constexpr int kLargest = std::numeric_limits<int>::max();
  TickCount endless{kLargest - 1, 0};
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(endless.tick());
    EXPECT_EQ(endless.done, kLargest);
  }
  // A timer of the largest repeat count still ends on its last tick.
  TickCount longest{kLargest - 1, kLargest};
  EXPECT_TRUE(longest.tick());
  EXPECT_TRUE(longest.over());
  EXPECT_EQ(longest.done, kLargest);
}

TEST(TimerLookup, AnAbsentTimerIsANoOp) {
  TinyWorld w;
  w.add(KindBuilder("root"));
  w.launch();
  TimerRef none = w.stage->root().timer("myTimerG1");
  EXPECT_FALSE(none.valid());
  none.start();
  none.stop();
  none.reset();
  none.onTick([] { FAIL(); });
  none.onComplete([] { FAIL(); });
  EXPECT_FALSE(none.running());
  EXPECT_EQ(none.ticksDone(), 0);
  TimerRef empty;
  empty.start();
  EXPECT_FALSE(empty.valid());
  w.steps(48);
}

}  // namespace
