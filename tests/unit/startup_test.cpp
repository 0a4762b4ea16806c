// Step 1's own work on the platform: the two tunes are loaded there, once, before anything is
// played, and never again however often the menu and the levels start them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/kinds.hpp"
#include "game.hpp"
#include "platform/headless/headless.hpp"
#include "platform/runtime/runtime.hpp"

namespace ff {
namespace {

TEST(Startup, PreparesBothTunesOnceBeforeAnyPlay) {
  KindLibrary library;
  buildGame(library);
  HeadlessPlatform hp("/nonexistent-startup-test");
  Stage stage(library, hp.platform);
  stage.launch();
  const std::vector<std::string> tunes{"mainmenu.mp3", "lvl2.mp3"};
  EXPECT_EQ(hp.sound.prepared(), tunes);
  EXPECT_TRUE(hp.log.lines().empty());
  // The main menu, a level's play screen and the menu again play the tunes, loading nothing.
  stage.root().playFrom(3);
  stage.root().playFrom(5);
  stage.root().playFrom(3);
  EXPECT_EQ(hp.sound.prepared(), tunes);
  int plays = 0;
  for (const auto& line : hp.log.lines()) plays += line.rfind("sound.play", 0) == 0;
  EXPECT_EQ(plays, 3);
}

}  // namespace
}  // namespace ff
