// Clip kinds: how the builder puts a kind together and how the library links placements.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "tiny_world.hpp"

using namespace ff;
using namespace ff::test;

namespace {

TEST(KindBuilder, TwoStepsOnOneFrameRunInTheOrderWritten) {
  TinyWorld w;
  // The stop on frame 1 does not cut the frame short: the step given to stopsOn() and the script
  // added after it still run, and the clip is left stopped.
  w.add(KindBuilder("root").script(1, w.note("first")).stopsOn(1, w.note("after the stop")).script(1, w.note("third")));
  w.launch();
  EXPECT_EQ(w.take(), (Notes{"first", "after the stop", "third"}));
  EXPECT_FALSE(w.stage->root().playing());
}

// The count is the largest of the stated frames, the last script and the last placement, and at
// least 1: frames(2) with a child up to 9 gives 9, and frames(0) gives 1.
TEST(KindBuilder, FramesGrowToTheLastScriptOrPlacement) {
  KindLibrary lib;
  // These references are read after further add() calls, so the library has to keep a kind where
  // it is while others join it.
  const ClipKind& byScript = lib.add(KindBuilder("a").script(7, [](Clip&) {}).build());
  const ClipKind& byChild = lib.add(KindBuilder("b").frames(2).child("x", "a", 3, 9).build());
  const ClipKind& atLeastOne = lib.add(KindBuilder("c").frames(0).build());
  EXPECT_EQ(byScript.frames, 7);
  EXPECT_EQ(byChild.frames, 9);
  EXPECT_EQ(atLeastOne.frames, 1);
  // Frames outside 1 to 7 give null just as the scriptless frame 6 does, so a lookup needs no
  // range check first.
  EXPECT_EQ(byScript.scriptAt(0), nullptr);
  EXPECT_EQ(byScript.scriptAt(6), nullptr);
  EXPECT_NE(byScript.scriptAt(7), nullptr);
  EXPECT_EQ(byScript.scriptAt(8), nullptr);
}

// A kind keeps what it was built from; asked for another type, or built from nothing, it has none.
TEST(KindBuilder, AKindKnowsWhatItWasBuiltFrom) {
  struct Rows {
    int count = 3;
  };
  struct OtherRows {
    int count = 0;
  };
  KindLibrary lib;
  auto rows = std::make_shared<const Rows>();
  const ClipKind& made = lib.add(KindBuilder("made").builtFrom(rows).build());
  const ClipKind& plain = lib.add(KindBuilder("plain").build());
  // The same object comes back, not a copy of it.
  ASSERT_EQ(made.builtFrom<Rows>(), rows.get());
  EXPECT_EQ(made.builtFrom<Rows>()->count, 3);
  EXPECT_EQ(made.builtFrom<OtherRows>(), nullptr);
  EXPECT_EQ(plain.builtFrom<Rows>(), nullptr);
}

// Each clip has a state of its own, made on first use and kept across its frames; a state of
// another type is refused loudly.
TEST(ClipState, EachClipKeepsItsOwnTypedState) {
  struct Count {
    int n = 0;
  };
  TinyWorld w;
  w.add(KindBuilder("counter").frames(3).script(2, [](Clip& c) { ++c.state<Count>().n; }));
  // Two placements of one kind, so a state held by the kind instead of the clip would show up as a
  // shared count.
  w.add(KindBuilder("root").child("a", "counter", 1, 1).child("b", "counter", 1, 1));
  w.launch();
  EXPECT_EQ(w.at("a").state<Count>().n, 0);
  w.steps(4);  // a and b enter frame 2 twice: frames 2, 3, 1, 2
  EXPECT_EQ(w.at("a").state<Count>().n, 2);
  w.at("b").state<Count>().n = 7;
  EXPECT_EQ(w.at("a").state<Count>().n, 2);
  // The refusal must leave the existing state as it was, which the next line checks.
  EXPECT_THROW(w.at("a").state<std::string>(), std::logic_error);
  EXPECT_EQ(w.at("a").state<Count>().n, 2);
}

TEST(KindLibrary, AKindDefinedTwiceIsABuildError) {
  KindLibrary lib;
  lib.add(KindBuilder("twice").build());
  EXPECT_THROW(lib.add(KindBuilder("twice").build()), std::logic_error);
}

TEST(KindLibrary, AStrictLinkRefusesAnUnknownKind) {
  KindLibrary lib;
  // add() accepts a placement of a kind that is not known yet; names are resolved in link(), so
  // kinds may be added in any order.
  lib.add(KindBuilder("root").child("later", "not.yet.written", 1, 1).build());
  EXPECT_THROW(lib.link(true), std::logic_error);
}

TEST(KindLibrary, ALenientLinkStandsInAnEmptyClipForAnUnknownKind) {
  TinyWorld w;
  w.add(KindBuilder("root").child("later", "not.yet.written", 1, 1, 5, 6).child("known", "known", 1, 1));
  w.add(KindBuilder("known"));
  std::vector<std::string> missing = w.lib.link(false);
  EXPECT_EQ(missing, Notes{"root -> not.yet.written"});
  w.stage = std::make_unique<Stage>(w.lib, w.hp.platform);
  w.stage->launch();
  Clip& later = w.at("later");
  EXPECT_FALSE(later.isNull());
  EXPECT_EQ(later.frameCount(), 1);
  EXPECT_EQ(later.x(), 5);
  EXPECT_TRUE(later.children().empty());
  // Linking again keeps one stand-in.
  EXPECT_EQ(w.lib.link(false).size(), 1u);
}

TEST(StageLaunch, LaunchesOnceAndOnlyAKnownRoot) {
  TinyWorld w;
  int launches = 0;
  w.add(KindBuilder("root").script(1, [&](Clip&) { ++launches; }));
  w.lib.link();
  Stage stage(w.lib, w.hp.platform);
  // An unknown root is no error: the stage stays unlaunched, step() does nothing, root() gives a
  // null clip, and a later launch with a known root still works.
  stage.launch("no such root");
  EXPECT_FALSE(stage.launched());
  stage.step();
  EXPECT_EQ(stage.advances(), 0);
  EXPECT_TRUE(stage.root().isNull());
  stage.launch();
  // Ignored, or the script on frame 1 would run again and make the count 2.
  stage.launch();
  EXPECT_EQ(launches, 1);
  EXPECT_TRUE(stage.launched());
  // Launching runs frame 1 but is not an advance, so the clock still stands at 0.
  EXPECT_EQ(stage.advances(), 0);
  EXPECT_EQ(stage.now(), 0);
}

}  // namespace
