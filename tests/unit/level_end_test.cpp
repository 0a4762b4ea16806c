// The level-end sequence on a stand-in farm screen that holds only the level's real result
// panels, a money field and a button that opens the level-final result. The farm screens
// themselves are tested with the whole game in the scenario files.
#include <gtest/gtest.h>

#include <sstream>

#include "data/kinds.hpp"
#include "platform/runtime/runtime.hpp"
#include "scenario/runner.hpp"
#include "stand_in_game.hpp"
#include "shell/shell.hpp"

using namespace ff;
using namespace ff::scenario;
using ff::testing::enterLevel;

namespace {

class LevelEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    shell::registerKinds(lib);
    lib.add(KindBuilder("test.money").textField("1000").look(Look{0, 0, 80, 30, "", 0, "", 0}).build());
    lib.add(KindBuilder("test.openbtn").button().look(Look{0, 0, 60, 60, "", 0, "", 0}).build());
    for (int level = 1; level <= 6; ++level) {
      const char* final = level <= 2 ? "sukses" : "sukses2";
      KindBuilder farm(kinds::farmScreen(level));
      farm.child("jmluang", "test.money", 1, 1, 20, 20);
      farm.child("sukses", kinds::resultPanel(level), 1, 1, 800, 450);
      if (level >= 3) farm.child("sukses2", kinds::finalResult(level), 1, 1, 800, 450);
      farm.child("openfinal", "test.openbtn", 1, 1, 1500, 20);
      farm.stopAt(1, [final](Clip& c) { c.child("openfinal").onClick([&c, final] { c.child(final).play(); }); });
      lib.add(farm.build());
    }
    lib.link(false);
  }

  std::string run(const std::string& script) { return ff::testing::runScript(lib, folder, "level_end", script); }

  KindLibrary lib;
  TempFolder folder;
};

// Opens the level-final result with a score and presses one of its buttons.
std::string finish(int level, const std::string& score, const char* button, const char* money = "1000") {
  std::string panel = level <= 2 ? "farm/sukses" : "farm/sukses2";
  std::string field = level <= 2 ? "/tscore" : "/tscore2";
  return "set farm/jmluang text \"" + std::string(money) + "\"\nset " + panel + field + " text \"" + score +
         "\"\nclick farm/openfinal\nframes 1\nclick " + panel + "/" + button + "\nuntil step == " +
         std::to_string(3 * level + 3) + " max 2\nmark\n";
}

}  // namespace

TEST_F(LevelEnd, LevelThreeStoresTheHandedOnScoreAtTheChimesLastFrame) {
  EXPECT_EQ(run(enterLevel(3) + finish(3, "600", "okbtn") + R"(
expect ending frame == 1
expect lvl4mc frame == 1
expect level3score text == "600"
frames 94
expect ending frame == 95
expect ending playing == false
expect lvl4mc frame == 1
expect noevent "cring.mp3"
frames 1
expect lvl4mc frame == 2
expect event "sound.play cring.mp3 loops=1 volume=1"
frames 47
expect lvl4mc frame == 49
expect step == 12
# The level music has gone on under the whole sequence.
expect noevent "sound.stopall"
expect slot lvl4 l4 absent
frames 1
expect step == 3
expect event "sound.stopall"
expect event "store.flush lvl4 l4 600"
expect slot lvl4 l4 == 600
expect event "sound.play mainmenu.mp3 loops=99 volume=0.5"
expect mainmenu/level4btn visible == true
expect mainmenu/new4 visible == true
expect mainmenu/nilailv3/nilailvl1tt text == "600"
expect mainmenu/nilailv3/bintang2 visible == true
expect mainmenu/nilailv3/bintang3 visible == false
)"),
            "");
}

TEST_F(LevelEnd, ALowerOrEqualScoreLeavesTheSlotUnwritten) {
  EXPECT_EQ(run("slot lvl4 l4 600\n" + enterLevel(3) + finish(3, "550", "okbtn") + R"(
until step == 3 max 200
expect noevent "store.flush"
expect slot lvl4 l4 == 600
expect mainmenu/nilailv3/nilailvl1tt text == "600"
expect mainmenu/nilailv3/bintang2 visible == true
)"),
            "");
  EXPECT_EQ(run(enterLevel(4) + finish(4, "1600", "okbtn") + "until step == 3 max 200\n" + "click mainmenu/level4btn\n" +
                "until step == 14\n" + finish(4, "1600", "okbtn") + R"(
until step == 3 max 200
expect noevent "store.flush"
expect slot lvl5 l5 == 1600
)"),
            "");
}

TEST_F(LevelEnd, TryStoresNothing) {
  // Level 5 ended through Try: the level-end sequence runs in full and stores nothing, level 6
  // stays locked; a later win with OK is stored.
  EXPECT_EQ(run(enterLevel(5) + finish(5, "-20", "trybtn", "100") + R"(
expect level5score text == ""
frames 142
expect step == 18
frames 1
expect step == 3
expect noevent "store.flush"
expect slot lvl6 l6 absent
expect mainmenu/level6btn visible == false
click mainmenu/level5btn
until step == 17
)" + finish(5, "3200", "okbtn") + R"(
until step == 3 max 200
expect slot lvl6 l6 == 3200
expect mainmenu/level6btn visible == true
)"),
            "");
}

TEST_F(LevelEnd, AScoreThatIsNotANumberIsNeverStored) {
  EXPECT_EQ(run(enterLevel(3) + finish(3, "abc", "okbtn") + R"(
expect level3score text == "NaN"
until step == 3 max 200
expect noevent "store.flush"
expect slot lvl4 l4 absent
expect mainmenu/level4btn visible == false
)"),
            "");
}

TEST_F(LevelEnd, LevelsOneAndTwoStoreAtOkAndTheSequenceTouchesNoSlot) {
  EXPECT_EQ(run(enterLevel(1) + "set farm/jmluang text \"530\"\nset farm/sukses/tscore text \"30\"\n" +
                "click farm/openfinal\nframes 1\nmark\nclick farm/sukses/okbtn\n" + R"(
expect event "store.flush lvl2 l2 30"
until step == 6 max 2
mark
frames 142
expect step == 6
expect lvl2mc frame == 49
frames 1
expect step == 3
expect noevent "store.flush"
expect mainmenu/level2btn visible == true
click mainmenu/level2btn
until step == 8
)" + finish(2, "60", "okbtn") +
                R"(
until step == 3 max 200
expect noevent "store.flush"
expect slot lvl3 l3 == 60
expect mainmenu/level3btn visible == true
)"),
            "");
}

TEST_F(LevelEnd, LevelSixWaitsForItsEndingAnimation) {
  EXPECT_EQ(run(enterLevel(6) + finish(6, "10500", "okbtn") + R"(
frames 34
expect ending frame == 35
expect lvl6mc frame == 1
frames 1
expect lvl6mc frame == 2
expect event "cring.mp3"
frames 28
expect lvl6mc frame == 30
expect lvl6mc playing == false
expect lvl6mc/finale frame == 1
frames 248
expect lvl6mc/finale frame == 249
expect lvl6mc frame == 30
expect step == 21
frames 1
expect lvl6mc/finale frame == 250
expect step == 21
expect noevent "sound.stopall"
frames 1
expect step == 3
expect event "sound.stopall"
expect event "store.flush lvl1 l1 10500"
expect mainmenu/nilailv6/bintang2 visible == true
expect mainmenu/new6 visible == false
)"),
            "");
}

TEST_F(LevelEnd, KeysDuringTheSequence) {
  // Back changes nothing; Menu stops all sounds at once and the chime still ends the sequence
  // and brings the menu music back.
  EXPECT_EQ(run(enterLevel(4) + finish(4, "1700", "okbtn") + R"(
key back
frames 1
expect step == 15
expect noevent "key.system"
expect backback exists == false
frames 99
expect lvl5mc frame == 7
key menu
expect event "sound.stopall"
expect noevent "key.system"
expect step == 15
mark
key home
expect event "sound.stopall"
frames 42
expect step == 15
expect noevent "sound.play"
frames 1
expect step == 3
expect event "store.flush lvl5 l5 1700"
expect event "sound.play mainmenu.mp3 loops=99 volume=0.5"
)"),
            "");
}
