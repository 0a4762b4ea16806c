// Timeline moves: where a move lands, when its script runs, and what play and stop do.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tiny_world.hpp"

using namespace ff;
using namespace ff::test;

namespace {

// A root holding "clip", a three-frame clip that stops on frame 1 and notes every frame it enters.
struct ThreeFrames : ::testing::Test {
  TinyWorld w;
  // Set only once the launch has built the clip. It points into w, so it must not be used after w
  // is gone.
  Clip* clip = nullptr;
  void SetUp() override {
    w.add(notingKind(w, "three", 3).stopsOn(1));
    w.add(KindBuilder("root").child("clip", "three", 1, 1));
    w.launch();
    clip = &w.at("clip");
    // Drops what was noted during the launch, so that each test sees only the notes of its own
    // moves.
    w.take();
  }
};

TEST_F(ThreeFrames, MovesLandInsideTheTimelineAndRunTheLandedScript) {
  struct Case {
    double target;
    int lands;
  } cases[] = {{2, 2},
               {3, 3},
               {1, 1},
               {0, 1},
               {-3, 1},
               {9, 3},
               {std::nan(""), 1},
               {std::numeric_limits<double>::infinity(), 3},
               {-std::numeric_limits<double>::infinity(), 1}};
  // All cases move the same clip, each from where the last one landed. Targets 1, 0 and -3 follow
  // each other and all land on frame 1, and each must still leave a note of its own.
  for (const auto& c : cases) {
    clip->stopAt(c.target);
    EXPECT_EQ(clip->frame(), c.lands) << c.target;
    EXPECT_EQ(w.take(), Notes{"clip:" + std::to_string(c.lands)}) << c.target;
  }
}

TEST_F(ThreeFrames, AMoveRunsItsScriptBeforeTheCallerGoesOn) {
  clip->stopAt(3);
  // Already shown and already run, before this statement.
  EXPECT_EQ(clip->frame(), 3);
  // No step has been run since the move, so the note can only come from inside stopAt itself.
  EXPECT_EQ(w.notes, Notes{"clip:3"});
}

TEST_F(ThreeFrames, FramesJumpedOverRunNothing) {
  clip->playFrom(3);
  EXPECT_EQ(w.take(), Notes{"clip:3"});
}

TEST_F(ThreeFrames, TwoMovesInARowRunTheirScriptsInOrder) {
  clip->stopAt(3);
  clip->playFrom(2);
  EXPECT_EQ(w.take(), (Notes{"clip:3", "clip:2"}));
}

TEST_F(ThreeFrames, AMoveOntoTheCurrentFrameRunsItsScriptAgain) {
  clip->stopAt(2);
  clip->stopAt(2);
  clip->playFrom(2);
  EXPECT_EQ(w.take(), (Notes{"clip:2", "clip:2", "clip:2"}));
}

TEST_F(ThreeFrames, NextAndPreviousFrameStopOnTheirTarget) {
  clip->stepForward();
  EXPECT_EQ(clip->frame(), 2);
  EXPECT_FALSE(clip->playing());
  clip->stepBack();
  clip->stepBack();  // below frame 1 lands on 1
  // The second step back starts on frame 1 and stays there, yet runs its script again: hence
  // "clip:1" twice.
  EXPECT_EQ(w.take(), (Notes{"clip:2", "clip:1", "clip:1"}));
}

TEST_F(ThreeFrames, PlayOnAStoppedClipTakesEffectAtTheNextAdvance) {
  clip->play();
  EXPECT_EQ(clip->frame(), 1);
  EXPECT_TRUE(w.notes.empty());
  w.steps(1);
  EXPECT_EQ(clip->frame(), 2);
  EXPECT_EQ(w.take(), Notes{"clip:2"});
}

TEST_F(ThreeFrames, SeveralPlaysInOneFrameAreOne) {
  clip->play();
  clip->play();
  clip->play();
  w.steps(1);
  // Plays that added up would have carried the clip past frame 2.
  EXPECT_EQ(clip->frame(), 2);
}

TEST_F(ThreeFrames, PlayOnAPlayingClipAndStopOnAStoppedOneChangeNothing) {
  clip->stop();
  w.steps(2);
  EXPECT_EQ(clip->frame(), 1);
  clip->playFrom(2);
  w.take();
  // The clip is already playing on frame 2; one step must still take it one frame on, to 3.
  clip->play();
  w.steps(1);
  EXPECT_EQ(clip->frame(), 3);
  EXPECT_EQ(w.take(), Notes{"clip:3"});
}

TEST_F(ThreeFrames, APlayingClipWrapsFromItsLastFrameToFrameOneAndRunsIt) {
  clip->playFrom(2);
  w.take();
  // The first step enters 3, the second wraps to 1, which stops the clip; the last two must add no
  // note.
  w.steps(4);
  // Frame 1 stops it again.
  EXPECT_EQ(w.take(), (Notes{"clip:3", "clip:1"}));
  EXPECT_FALSE(clip->playing());
}

TEST_F(ThreeFrames, HiddenClipsKeepAdvancing) {
  clip->setVisible(false);
  clip->play();
  w.steps(2);
  EXPECT_EQ(clip->frame(), 3);
}

// playFrom is playing before the landed script runs; a stop there wins.
TEST(PlayFrom, SetsPlayingBeforeTheLandedScript) {
  TinyWorld w;
  std::vector<bool> seen;
  w.add(KindBuilder("clip")
            .frames(3)
            .stopsOn(1)
            .script(2, [&](Clip& c) { seen.push_back(c.playing()); })
            .stopsOn(3, [&](Clip& c) { seen.push_back(c.playing()); }));
  w.add(KindBuilder("root").child("clip", "clip", 1, 1));
  w.launch();
  Clip& clip = w.at("clip");
  // Frame 2's script runs in both moves: it sees true under playFrom and false under stopAt.
  clip.playFrom(2);
  clip.stopAt(2);
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
  clip.playFrom(3);
  EXPECT_FALSE(clip.playing());
  // Had the stop on frame 3 been lost, the first of these steps would wrap the clip to frame 1,
  // where it stops.
  w.steps(3);
  EXPECT_EQ(clip.frame(), 3);
}

// A script that moves its own clip goes on with its remaining steps afterwards.
TEST(SelfMove, TheCallerGoesOnAfterMovingItsOwnClip) {
  TinyWorld w;
  w.add(KindBuilder("root")
            .frames(3)
            .script(1,
                    [&](Clip& c) {
                      w.notes.push_back("1 before");
                      // Frame 3's script runs nested inside this call, so its note falls between
                      // the two made here.
                      c.stopAt(3);
                      w.notes.push_back("1 after, on " + std::to_string(c.frame()));
                    })
            .script(3, w.note("3")));
  w.launch();
  EXPECT_EQ(w.take(), (Notes{"1 before", "3", "1 after, on 3"}));
  // The root stays stopped on 3; if it played on, it would wrap to frame 1 and note again.
  w.steps(3);
  EXPECT_TRUE(w.notes.empty());
}

TEST(OneFrameClip, NeverReentersItsFrame) {
  TinyWorld w;
  int runs = 0;
  w.add(KindBuilder("one").script(1, [&](Clip&) { ++runs; }));
  w.add(notingKind(w, "root", 3).child("one", "one", 1, 3));
  w.launch();
  // Ten steps take the three-frame root back to its frame 1 three times; the child must neither
  // restart nor be made anew on the way.
  w.steps(10);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(w.at("one").frame(), 1);
}

}  // namespace
