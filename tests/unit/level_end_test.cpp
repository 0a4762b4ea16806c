// The level-end sequence of levels 1 and 2 on a stand-in farm screen that holds only the level's
// real result panel, a money field and a button that opens it, so that no harvest is needed to
// reach it. Levels 3 to 6 are tested on the real farm screens in the scenario files.
#include <gtest/gtest.h>

#include <sstream>

#include "data/kinds.hpp"
#include "platform/runtime/runtime.hpp"
#include "scenario/runner.hpp"
#include "shell/shell.hpp"
#include "stand_in_game.hpp"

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
    for (int level = 1; level <= 2; ++level) {
      KindBuilder farm(kinds::farmScreen(level));
      farm.child("jmluang", "test.money", 1, 1, 20, 20);
      farm.child("sukses", kinds::resultPanel(level), 1, 1, 800, 450);
      farm.child("openfinal", "test.openbtn", 1, 1, 1500, 20);
      farm.stopsOn(1, [](Clip& c) { c.child("openfinal").onClick([&c] { c.child("sukses").play(); }); });
      lib.add(farm.build());
    }
    lib.link(false);
  }

  std::string run(const std::string& script) { return ff::testing::runScript(lib, folder, "level_end", script); }

  KindLibrary lib;
  TempFolder folder;
};

// Opens the level's final result with a score and presses OK.
std::string finishWithOk(const std::string& score) {
  return "set farm/sukses/tscore text \"" + score +
         "\"\nclick farm/openfinal\nframes 1\nmark\nclick farm/sukses/okbtn\n";
}

}  // namespace

TEST_F(LevelEnd, LevelsOneAndTwoStoreAtOkAndTheSequenceTouchesNoSlot) {
  EXPECT_EQ(run(enterLevel(1) + finishWithOk("30") + R"(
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
)" + finishWithOk("60") +
                R"(
expect event "store.flush lvl3 l3 60"
until step == 9 max 2
mark
until step == 3 max 200
expect noevent "store.flush"
expect slot lvl3 l3 == 60
expect mainmenu/level3btn visible == true
)"),
            "");
}
