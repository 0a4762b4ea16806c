// Children by placement: which children a frame removes, keeps and creates, and in what order
// the scripts of a newly entered frame run.
#include <gtest/gtest.h>

#include "tiny_world.hpp"

using namespace ff;
using namespace ff::test;

namespace {

// Gives the names in the order in which the clip holds its children, so comparing the lists checks
// order as well as presence.
std::vector<std::string> childNames(const Clip& c) {
  std::vector<std::string> names;
  for (const auto& ch : c.children()) names.push_back(ch->name());
  return names;
}

// "parent" has four frames and stops on each; its children:
//   a on 1-4, b on 2-3, c on 3 only, d on 1 only, e on 2 only.
// "kid" is a three-frame clip that stops on frame 1; "nest" holds one kid "g" and notes itself.
struct Placements : ::testing::Test {
  TinyWorld w;
  Clip* parent = nullptr;
  void SetUp() override {
    w.add(notingKind(w, "kid", 3).stopsOn(1));
    w.add(notingKind(w, "nest", 1).child("g", "kid", 1, 1));
    KindBuilder p = notingKind(w, "parent", 4);
    // A stop on every frame keeps the parent where a test puts it, so steps that run timers do not
    // change its children.
    for (int f = 1; f <= 4; ++f) p.stopsOn(f);
    p.child("a", "kid", 1, 4).child("b", "nest", 2, 3).child("c", "kid", 3, 3).child("d", "kid", 1, 1);
    p.child("e", "kid", 2, 2);
    w.add(p);
    w.add(KindBuilder("root").child("parent", "parent", 1, 1));
    w.launch();
    // The pointer stays good for the whole test because the root is never moved off the frame that
    // holds the parent.
    parent = &w.at("parent");
  }
};

TEST_F(Placements, LaunchCreatesTheChildrenOfFrameOneBeforeTheFrameScript) {
  EXPECT_EQ(childNames(*parent), (Notes{"a", "d"}));
  EXPECT_EQ(w.take(), (Notes{"a:1", "d:1", "parent:1"}));
}

TEST_F(Placements, EnteringAFrameRemovesKeepsAndCreatesByPlacement) {
  // Each case starts from the frame that the one before left, so the order of the list matters.
  // Going from 3 to 2 removes c and creates e; the last case enters frame 2 from frame 2 and must
  // change nothing.
  struct Case {
    int target;
    Notes children;
  } cases[] = {{2, {"a", "b", "e"}}, {3, {"a", "b", "c"}}, {4, {"a"}},          {1, {"a", "d"}},
               {3, {"a", "b", "c"}}, {2, {"a", "b", "e"}}, {2, {"a", "b", "e"}}};
  for (const auto& c : cases) {
    parent->stopAt(c.target);
    EXPECT_EQ(childNames(*parent), c.children) << "frame " << c.target;
  }
}

TEST_F(Placements, NewChildrenBuildTheirOwnChildrenFirstThenTheirFrameOneThenTheFrameScript) {
  w.take();
  parent->stopAt(2);
  // The nested g comes before its holder b, and the parent's frame script comes last, so it can
  // count on finished children. The child a notes nothing because it was already there.
  EXPECT_EQ(w.take(), (Notes{"g:1", "b:1", "e:1", "parent:2"}));
}

TEST_F(Placements, AChildSpanningBothFramesIsTheSameInstanceWithItsStateAndTimers) {
  Clip& a = parent->child("a");
  ClipRef aRef = a.ref();
  a.stopAt(3);
  a.setText("kept");
  a.setVisible(false);
  a.setPosition(12, 34);
  a.setAlpha(0.25);
  TimerRef t = a.addTimer("myTimerG1", 1000, 3);
  t.start();
  // Here 24 steps make up the timer's 1000 ms, so exactly one of its three ticks is done before
  // the parent moves.
  w.steps(24);
  ASSERT_EQ(t.ticksDone(), 1);

  parent->stopAt(2);
  parent->stopAt(4);
  parent->stopAt(1);
  // Must hold before the lines below, which use the reference to the clip itself; that would
  // dangle if the clip had been replaced.
  ASSERT_TRUE(aRef.alive());
  EXPECT_EQ(&parent->child("a"), &a);
  EXPECT_EQ(a.frame(), 3);
  EXPECT_EQ(a.text(), "kept");
  EXPECT_FALSE(a.visible());
  EXPECT_EQ(a.x(), 12);
  EXPECT_EQ(a.y(), 34);
  EXPECT_EQ(a.alpha(), 0.25);
  EXPECT_TRUE(t.running());
  w.steps(24);
  // The second tick comes after another 24 steps, so the frame changes neither stopped the timer
  // nor reset its count.
  EXPECT_EQ(t.ticksDone(), 2);
}

TEST_F(Placements, AChildLeftAndPlacedAgainIsAFreshInstance) {
  Clip& d = parent->child("d");
  ClipRef old = d.ref();
  // Moves the old instance off frame 1, so that the fresh one can be told from it by its frame.
  d.stopAt(3);
  parent->stopAt(2);
  EXPECT_FALSE(old.alive());
  // Asking for a child that is not there gives a null clip that can be tested, not an error.
  EXPECT_TRUE(parent->child("d").isNull());
  parent->stopAt(1);
  Clip& fresh = parent->child("d");
  EXPECT_FALSE(fresh.isNull());
  EXPECT_EQ(fresh.frame(), 1);
}

TEST_F(Placements, ChildrenPlacedOnlyOnAFrameJumpedOverAreNeverCreated) {
  w.take();
  parent->stopAt(4);
  // Going straight from 1 to 4 leaves no notes from b, c or e, which stand only on frames 2 and 3.
  EXPECT_EQ(w.take(), (Notes{"parent:4"}));
}

TEST_F(Placements, TheWrapFromTheLastFrameFollowsTheSameRules) {
  // A playing parent without stops: 1 -> 2 -> 3 -> 4 -> 1.
  TinyWorld v;
  v.add(notingKind(v, "kid", 2).stopsOn(1));
  v.add(notingKind(v, "root", 4).child("a", "kid", 1, 4).child("d", "kid", 1, 1).child("z", "kid", 4, 4));
  v.launch();
  Clip& a = v.at("a");
  // Launch already shows frame 1, so three steps reach frame 4 and the next one wraps.
  v.steps(3);
  EXPECT_EQ(childNames(v.stage->root()), (Notes{"a", "z"}));
  v.take();
  v.steps(1);
  EXPECT_EQ(childNames(v.stage->root()), (Notes{"a", "d"}));
  EXPECT_EQ(&v.at("a"), &a);
  EXPECT_EQ(v.take(), (Notes{"d:1", "root:1"}));
}

TEST(PlacementStart, ANewChildStartsFromItsPlacement) {
  TinyWorld w;
  w.add(KindBuilder("field").textField("kind text"));
  // The settings after a child apply to the child added last, so hidden, alpha and text belong to
  // "tuned" alone.
  w.add(KindBuilder("root")
            .child("plain", "field", 1, 1, 10, 20)
            .child("tuned", "field", 1, 1, -5, 7.5)
            .hidden()
            .alpha(0)
            .text("placed text"));
  w.launch();
  Clip& plain = w.at("plain");
  Clip& tuned = w.at("tuned");
  EXPECT_EQ(plain.text(), "kind text");
  EXPECT_EQ(plain.x(), 10);
  EXPECT_EQ(plain.y(), 20);
  EXPECT_TRUE(plain.visible());
  EXPECT_EQ(plain.alpha(), 1);
  EXPECT_EQ(tuned.text(), "placed text");
  EXPECT_EQ(tuned.x(), -5);
  EXPECT_EQ(tuned.y(), 7.5);
  EXPECT_FALSE(tuned.visible());
  EXPECT_EQ(tuned.alpha(), 0);
}

// Display order is placement order, whatever the order of creation.
TEST(PlacementOrder, ChildrenStandInPlacementOrder) {
  TinyWorld w;
  w.add(KindBuilder("kid"));
  // "over" is created on frame 1 and "under" not until frame 2, yet "under" must stand first
  // because it was placed first.
  w.add(KindBuilder("root").frames(2).stopsOn(1).stopsOn(2).child("under", "kid", 2, 2).child("over", "kid", 1, 2));
  w.launch();
  w.at("root").stopAt(2);
  EXPECT_EQ(childNames(w.stage->root()), (Notes{"under", "over"}));
}

}  // namespace
