// Clip kinds: how the builder puts a kind together and how the library links placements.
#include <gtest/gtest.h>

#include <stdexcept>

#include "tiny_world.hpp"

using namespace ff;
using namespace ff::test;

namespace {

TEST(KindBuilder, TwoStepsOnOneFrameRunInTheOrderWritten) {
  TinyWorld w;
  w.add(KindBuilder("root").script(1, w.note("first")).stopsOn(1, w.note("after the stop")).script(1, w.note("third")));
  w.launch();
  EXPECT_EQ(w.take(), (Notes{"first", "after the stop", "third"}));
  EXPECT_FALSE(w.stage->root().playing());
}

TEST(KindBuilder, FramesGrowToTheLastScriptOrPlacement) {
  KindLibrary lib;
  const ClipKind& byScript = lib.add(KindBuilder("a").script(7, [](Clip&) {}).build());
  const ClipKind& byChild = lib.add(KindBuilder("b").frames(2).child("x", "a", 3, 9).build());
  const ClipKind& atLeastOne = lib.add(KindBuilder("c").frames(0).build());
  EXPECT_EQ(byScript.frames, 7);
  EXPECT_EQ(byChild.frames, 9);
  EXPECT_EQ(atLeastOne.frames, 1);
  EXPECT_EQ(byScript.scriptAt(0), nullptr);
  EXPECT_EQ(byScript.scriptAt(6), nullptr);
  EXPECT_NE(byScript.scriptAt(7), nullptr);
  EXPECT_EQ(byScript.scriptAt(8), nullptr);
}

TEST(KindLibrary, AKindDefinedTwiceIsABuildError) {
  KindLibrary lib;
  lib.add(KindBuilder("twice").build());
  EXPECT_THROW(lib.add(KindBuilder("twice").build()), std::logic_error);
}

TEST(KindLibrary, AStrictLinkRefusesAnUnknownKind) {
  KindLibrary lib;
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
  stage.launch("no such root");
  EXPECT_FALSE(stage.launched());
  stage.step();
  EXPECT_EQ(stage.advances(), 0);
  EXPECT_TRUE(stage.root().isNull());
  stage.launch();
  stage.launch();
  EXPECT_EQ(launches, 1);
  EXPECT_TRUE(stage.launched());
  EXPECT_EQ(stage.advances(), 0);
  EXPECT_EQ(stage.now(), 0);
}

}  // namespace
