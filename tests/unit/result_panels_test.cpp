// The result panels on a stand-in farm screen: a money field, a day clock that counts its
// ticks, the real goal tracker (for the kept profit) and a button that does what a harvest
// does to the panel: write the three figures, then play `sukses`. The whole game's harvests
// are tested in the scenario files; here the panels' own rules are pinned, the moments a
// player cannot hit on purpose (a harvest landing while a report is open) included.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "data/kinds.hpp"
#include "platform/runtime/runtime.hpp"
#include "scenario/runner.hpp"
#include "shell/shell.hpp"

using namespace ff;
using namespace ff::scenario;

namespace {

class ResultPanels : public ::testing::Test {
 protected:
  void SetUp() override {
    shell::registerKinds(lib);
    Look small{0, 0, 60, 30, "", 0, "", 0};
    lib.add(KindBuilder("test.field").textField("0").look(small).build());
    lib.add(KindBuilder("test.button").button().look(Look{0, 0, 60, 60, "", 0, "", 0}).build());
    lib.add(KindBuilder("test.clock")
                .child("ticks", "test.field", 1, 1)
                .script(1,
                        [](Clip& c) {
                          TimerRef t = c.addTimer("myTimerG1", 1000, 1000);
                          Clip* clock = &c;
                          t.onTick([clock, t] { clock->child("ticks").setNumber(t.ticksDone()); });
                          t.start();
                        })
                .build());
    lib.add(KindBuilder("test.dial").child("timermc", "test.clock", 1, 1).build());
    for (int level = 1; level <= 6; ++level) {
      KindBuilder farm(kinds::farmScreen(level));
      farm.child("jmluang", "test.field", 1, 1, 20, 20).text("1000");
      farm.child("daymc", "test.dial", 1, 1, 20, 60);
      for (const char* f : {"nexts", "nextf", "nextt"}) farm.child(f, "test.field", 1, 1, 20, 100);
      farm.child("sukses", kinds::resultPanel(level), 1, 1, 800, 450);
      if (level >= 3) {
        farm.child("goal2", kinds::goal2(level), 1, 1, 20, 140);
        farm.child("sukses2", kinds::finalResult(level), 1, 1, 800, 450);
      }
      farm.child("harvestbtn", "test.button", 1, 1, 1500, 20);
      farm.stopsOn(1, [](Clip& c) {
        c.child("harvestbtn").onClick([&c] {
          Clip& panel = c.child("sukses");
          panel.child("smoney").setText(c.child("nexts").text());
          panel.child("fmoney").setText(c.child("nextf").text());
          panel.child("tscore").setText(c.child("nextt").text());
          panel.play();
        });
      });
      lib.add(farm.build());
    }
    lib.link(false);
  }

  std::string run(const std::string& script, Ads* ads = nullptr) {
    HeadlessGame game(lib, folder.path());
    if (ads) game.platform.platform.ads = ads;
    std::ostringstream report;
    Runner runner(game.target(nullptr), "result_panels", report);
    Outcome outcome = runner.run(parse(script));
    return outcome == Outcome::Passed ? "" : report.str() + "(outcome " + std::to_string(int(outcome)) + ")";
  }

  KindLibrary lib;
  TempFolder folder;
};

std::string enterLevel(int level) {
  const char* unlock[] = {"", "slot lvl2 l2 30\n", "slot lvl2 l2 30\nslot lvl3 l3 60\n",
                          "slot lvl2 l2 30\nslot lvl3 l3 60\nslot lvl4 l4 550\n"};
  return std::string(unlock[level - 1]) + "launch\nuntil step == 3\nclick mainmenu/level" + std::to_string(level) +
         "btn\nuntil step == " + std::to_string(3 * level + 2) + "\n";
}

// A harvest with these figures, and the advance that opens the panel.
std::string harvest(const std::string& s, const std::string& f, const std::string& t) {
  return "set farm/nexts text \"" + s + "\"\nset farm/nextf text \"" + f + "\"\nset farm/nextt text \"" + t +
         "\"\nclick farm/harvestbtn\n";
}

std::string opened(const std::string& s, const std::string& f, const std::string& t) {
  return harvest(s, f, t) + "frames 1\nexpect farm/sukses frame == 2\n";
}

}  // namespace

TEST_F(ResultPanels, LevelOneFinalOutcomeRows) {
  struct Row {
    const char* money;
    const char* score;
    const char* button;
    int star, mood;
  };
  // Pass band 1 to 50, money line 160; a score that is not a number falls to the last row.
  const Row rows[] = {{"501", "1", "okbtn", 3, 3},   {"550", "50", "okbtn", 3, 3},     {"551", "51", "okbtn", 4, 3},
                      {"500", "0", "keepbtn", 2, 2}, {"160", "-340", "keepbtn", 2, 2}, {"159", "-341", "trybtn", 1, 4},
                      {"700", "abc", "okbtn", 4, 3}};
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.score) + " with money " + r.money);
    std::string script =
        enterLevel(1) + "set farm/jmluang text \"" + r.money + "\"\nmark\n" + opened(r.money, "0", r.score);
    for (const char* b : {"okbtn", "keepbtn", "trybtn"})
      script += "expect farm/sukses/" + std::string(b) +
                " visible == " + (std::string(b) == r.button ? "true" : "false") + "\n";
    script += "expect farm/sukses/" + std::string(r.button) + " clickable == true\n";
    script += "expect farm/sukses/starmc frame == " + std::to_string(r.star) + "\n";
    script += "expect farm/sukses/catt frame == " + std::to_string(r.mood) + "\n";
    script += "expect farm/sukses/tscore x == 180\nexpect farm/sukses/tscore y == -120\n";
    script += "expect farm/sukses/smoney text == \"" + std::string(r.money) + "\"\n";
    script += "expect farm/sukses/tscore text == \"" + std::string(r.score) + "\"\n";
    script += "expect event \"ad.interstitial ready\"\nexpect event \"ad.interstitial request\"\n";
    EXPECT_EQ(run(script), "");
  }
}

// An advertising network that has an interstitial ready: the final shows it, asking nothing more.
class ReadyAds : public HeadlessAds {
 public:
  using HeadlessAds::HeadlessAds;
  bool interstitialReady() override {
    HeadlessAds::interstitialReady();
    return true;
  }
};

TEST_F(ResultPanels, AReadyInterstitialIsShown) {
  EffectLog log;
  ReadyAds ads(log);
  EXPECT_EQ(run(enterLevel(1) + opened("530", "0", "30"), &ads), "");
  std::vector<std::string> asked;
  for (const auto& line : log.lines())
    if (line.rfind("ad.interstitial", 0) == 0) asked.push_back(line);
  EXPECT_EQ(asked, (std::vector<std::string>{"ad.interstitial ready", "ad.interstitial show"}));
}

// The network is told the interstitial unit of the settings before it is asked for an
// interstitial.
class NotingAds : public HeadlessAds {
 public:
  using HeadlessAds::HeadlessAds;
  void useInterstitialUnit(std::string_view unitId) override { calls.push_back("unit " + std::string(unitId)); }
  bool interstitialReady() override {
    calls.push_back("ready");
    return false;
  }
  void requestInterstitial() override { calls.push_back("request"); }
  std::vector<std::string> calls;
};

TEST_F(ResultPanels, TheFinalNamesTheInterstitialUnitOfTheSettings) {
  const char* name = "FISHFARM_AD_INTERSTITIAL_ID";
  const char* was = std::getenv(name);
  const std::string saved = was ? was : "";
  setenv(name, "unit-of-the-finals", 1);
  EffectLog log;
  NotingAds ads(log);
  EXPECT_EQ(run(enterLevel(1) + opened("530", "0", "30"), &ads), "");
  if (was)
    setenv(name, saved.c_str(), 1);
  else
    unsetenv(name);
  EXPECT_EQ(ads.calls, (std::vector<std::string>{"unit unit-of-the-finals", "ready", "request"}));
}

TEST_F(ResultPanels, OkStoresByTheStoreRule) {
  // OK stores the score by the store rule and moves on to the level end at the next advance.
  EXPECT_EQ(run(enterLevel(1) + opened("530", "0", "30") + R"(
mark
click farm/sukses/okbtn
expect event "store.flush lvl2 l2 30"
expect step == 5
frames 1
expect step == 6
)"),
            "");
}

TEST_F(ResultPanels, OkWithTheStoredScoreWritesNothing) {
  EXPECT_EQ(run("slot lvl3 l3 60\n" + enterLevel(2) + opened("560", "0", "60") + R"(
mark
click farm/sukses/okbtn
frames 1
expect step == 9
expect noevent "store.flush"
expect slot lvl3 l3 == 60
)"),
            "");
}

TEST_F(ResultPanels, LevelTwoBandAndKeep) {
  // Level 2 passes from 50; 49 fails, and with money above the line offers Keep, which leaves
  // for the menu route at once, storing nothing.
  EXPECT_EQ(run(enterLevel(2) + opened("550", "0", "50") + "expect farm/sukses/starmc frame == 3\n"), "");
  EXPECT_EQ(run(enterLevel(2) + "set farm/jmluang text \"549\"\n" + opened("549", "0", "49") + R"(
expect farm/sukses/keepbtn visible == true
mark
click farm/sukses/keepbtn
expect step == 2
expect noevent "store.flush"
expect slot lvl3 l3 absent
)"),
            "");
}

TEST_F(ResultPanels, TryStoresNothing) {
  EXPECT_EQ(run(enterLevel(1) + "set farm/jmluang text \"100\"\n" + opened("100", "0", "-400") + R"(
mark
click farm/sukses/trybtn
frames 1
expect step == 6
until step == 3
expect noevent "store.flush"
expect slot lvl2 l2 absent
expect mainmenu/level2btn visible == false
)"),
            "");
}

TEST_F(ResultPanels, AFinalStopsTheDayClockAndAReportDoesNot) {
  EXPECT_EQ(run(enterLevel(1) + R"(
seconds 3
expect farm/daymc/timermc/ticks text == "3"
)" + opened("530", "0", "30") +
                R"(
seconds 5
expect farm/daymc/timermc/ticks text == "3"
)"),
            "");
  EXPECT_EQ(run(enterLevel(3) + R"(
seconds 3
mark
)" + opened("150", "900", "750") +
                R"(
seconds 5
expect farm/daymc/timermc/ticks text == "8"
expect noevent "ad.interstitial"
)"),
            "");
}

TEST_F(ResultPanels, HarvestReportKeepAddsTheProfit) {
  EXPECT_EQ(run(enterLevel(3) + "expect farm/sukses visible == false\n" + opened("390", "900", "510") + R"(
expect farm/sukses visible == true
expect farm/sukses/keepbtn clickable == true
expect farm/sukses/okbtn visible == false
expect farm/sukses/trybtn visible == false
expect farm/sukses/starmc frame == 2
expect farm/sukses/catt frame == 5
click farm/sukses/keepbtn
expect farm/goal2/cprofit text == "510"
expect farm/sukses/tscore x == 550
expect farm/sukses/tscore y == -550
frames 1
expect farm/sukses frame == 1
expect farm/sukses visible == false
expect step == 11
)" + opened("222", "100", "-122") +
                R"(
expect farm/sukses/catt frame == 6
expect farm/sukses/starmc frame == 2
expect farm/sukses/tscore x == 180
click farm/sukses/keepbtn
frames 1
expect farm/goal2/cprofit text == "388"
expect farm/sukses frame == 1
)"),
            "");
  // A loss before any profit leaves the star picture where it stood.
  EXPECT_EQ(run(enterLevel(4) + opened("150", "0", "-150") + R"(
expect farm/sukses/starmc frame == 1
expect farm/sukses/catt frame == 6
click farm/sukses/keepbtn
expect farm/goal2/cprofit text == "-150"
)"),
            "");
}

TEST_F(ResultPanels, AHarvestWhileAReportIsOpenWaitsItsTurn) {
  // A second pond emptied while the first report waits: the open report stays as it is, and
  // the second opens once the first is kept, so both profits are kept.
  EXPECT_EQ(run(enterLevel(4) + opened("390", "900", "510") + harvest("150", "300", "150") + R"(
frames 1
expect farm/sukses frame == 2
expect farm/sukses/tscore text == "510"
expect farm/sukses/smoney text == "390"
expect farm/sukses/fmoney text == "900"
frames 10
expect farm/goal2/cprofit text == "0"
click farm/sukses/keepbtn
expect farm/goal2/cprofit text == "510"
frames 1
expect farm/sukses frame == 1
frames 1
expect farm/sukses frame == 2
expect farm/sukses/tscore text == "150"
expect farm/sukses/smoney text == "150"
expect farm/sukses/fmoney text == "300"
expect farm/sukses/tscore x == 180
click farm/sukses/keepbtn
frames 2
expect farm/goal2/cprofit text == "660"
expect farm/sukses frame == 1
)"),
            "");
  // Keep pressed in the same moment as a newcomer lands (before the next advance), and a third
  // one queued behind it: every report is kept once, in order, with its own figures.
  EXPECT_EQ(run(enterLevel(4) + opened("150", "250", "100") + harvest("150", "170", "20") + R"(
click farm/sukses/keepbtn
expect farm/goal2/cprofit text == "100"
)" + harvest("150", "0", "-150") +
                R"(
frames 2
expect farm/sukses frame == 2
expect farm/sukses/tscore text == "20"
click farm/sukses/keepbtn
frames 2
expect farm/sukses/tscore text == "-150"
expect farm/sukses/catt frame == 6
click farm/sukses/keepbtn
frames 2
expect farm/goal2/cprofit text == "-30"
expect farm/sukses frame == 1
frames 20
expect farm/sukses frame == 1
)"),
            "");
}

TEST_F(ResultPanels, AHarvestRightAfterAKeepWaitsToo) {
  // Keep closes the first report and readies the queued second one; a third harvest lands
  // before the second has opened. All three are shown and kept, in order.
  EXPECT_EQ(run(enterLevel(4) + opened("150", "450", "300") + harvest("150", "250", "100") + R"(
frames 1
click farm/sukses/keepbtn
frames 1
expect farm/sukses frame == 1
)" + harvest("150", "160", "10") +
                R"(
frames 1
expect farm/sukses frame == 2
expect farm/sukses/tscore text == "100"
expect farm/sukses/fmoney text == "250"
click farm/sukses/keepbtn
frames 2
expect farm/sukses/tscore text == "10"
expect farm/sukses/fmoney text == "160"
click farm/sukses/keepbtn
frames 2
expect farm/goal2/cprofit text == "410"
expect farm/sukses frame == 1
)"),
            "");
}

TEST_F(ResultPanels, AHarvestWhileTheFinalIsOpenLeavesItAsItIs) {
  // Levels 1 and 2: a later harvest neither changes the open final nor ends the level.
  EXPECT_EQ(run(enterLevel(2) + opened("560", "0", "60") + R"(
mark
)" + harvest("900", "0", "400") +
                R"(
frames 3
expect step == 8
expect farm/sukses frame == 2
expect farm/sukses/tscore text == "60"
expect farm/sukses/smoney text == "560"
expect farm/sukses/okbtn visible == true
expect noevent "ad.interstitial"
)" + harvest("900", "0", "400") +
                R"(
click farm/sukses/okbtn
expect event "store.flush lvl3 l3 60"
frames 1
expect step == 9
)"),
            "");
}
