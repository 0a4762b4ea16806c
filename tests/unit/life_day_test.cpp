// The day dial, its day clock, the daily gain with its cap, the clock pause and the day limit.
#include <gtest/gtest.h>

#include "life_fixture.hpp"

using ff::testing::LifeFarm;

namespace {
constexpr int kDay = 24 * 24;  // a day of 24 s in frame advances
}

TEST(DayDial, StepsTwelveTimesADayAndAddsTheGainUpToTheCap) {
  LifeFarm f(3, false);
  f.set("jmlikan", "1000");
  f.set("brtikan", "299");
  f.set("daymc/brtt", "25");
  f.set("jmlikan_2", "10");
  f.set("brtikan_2", "300");
  f.set("daymc/brtt2", "20");
  f.set("brtikan_3", "50");  // pond 3 holds no fish
  f.frames(1);
  ASSERT_EQ(f.at("daymc").frame(), 2);
  EXPECT_EQ(f.text("daymc/timermc/timerG1txt"), "24");
  EXPECT_EQ(f.at("daymc/timermc").var("time"), 24);
  std::vector<int> stepsAt;
  for (int i = 1; i < kDay; ++i) {
    int before = f.at("daymc").frame();
    f.frames(1);
    if (f.at("daymc").frame() != before) stepsAt.push_back(i);
  }
  // One step every two seconds, one advance after the tick that makes it.
  std::vector<int> expected;
  for (int k = 1; k <= 11; ++k) expected.push_back(k * 48 + 1);
  EXPECT_EQ(stepsAt, expected);
  EXPECT_EQ(f.at("daymc").frame(), 13);
  EXPECT_EQ(f.text("daymc/dayt"), "1");
  f.frames(1);  // the day's last second
  EXPECT_EQ(f.text("daymc/dayt"), "2");
  EXPECT_EQ(f.text("brtikan"), "324");
  EXPECT_EQ(f.popup("brtplus"), "+25");
  EXPECT_EQ(f.text("brtikan_2"), "300");
  EXPECT_EQ(f.popup("brtplus_2"), "+0");
  EXPECT_TRUE(f.at("maxmc_2").visible());
  EXPECT_FALSE(f.at("maxmc").visible());
  EXPECT_EQ(f.text("brtikan_3"), "50");
  f.frames(1);  // a new day and a new clock
  EXPECT_EQ(f.at("daymc").frame(), 2);
  EXPECT_EQ(f.text("daymc/timermc/timerG1txt"), "24");
  f.frames(kDay);
  EXPECT_EQ(f.text("daymc/dayt"), "3");
  EXPECT_EQ(f.text("brtikan"), "324");
  EXPECT_EQ(f.popup("brtplus"), "+0");
  EXPECT_TRUE(f.at("maxmc").visible());
  f.frames(1);
  EXPECT_EQ(f.shown("brtplus"), 2);
  EXPECT_EQ(f.shown("brtplus_3"), 0);
}

TEST(DayDial, PauseKeepsTheCountAndResumesAFullSecondLater) {
  LifeFarm f(2, false);
  f.frames(1 + 24 + 14);  // 0.6 s after the first tick
  EXPECT_EQ(f.text("daymc/timermc/timerG1txt"), "23");
  f.at("daymc/timermc").timer("myTimerG1").stop();
  f.seconds(100);
  EXPECT_EQ(f.text("daymc/timermc/timerG1txt"), "23");
  f.at("daymc/timermc").timer("myTimerG1").start();
  f.frames(23);
  EXPECT_EQ(f.text("daymc/timermc/timerG1txt"), "23");
  f.frames(1);
  EXPECT_EQ(f.text("daymc/timermc/timerG1txt"), "22");
}

TEST(DayDial, APauseAfterTheDayEndedHoldsTheNextDay) {
  LifeFarm f(2, false);
  f.frames(1 + kDay);  // the day has just ended; the dial moves on at the next advance
  ASSERT_EQ(f.text("daymc/dayt"), "2");
  f.at("daymc/timermc").timer("myTimerG1").stop();  // a fish truck's entry
  f.frames(1);
  EXPECT_EQ(f.at("daymc").frame(), 2);
  f.seconds(60);
  EXPECT_EQ(f.text("daymc/dayt"), "2");
  EXPECT_EQ(f.text("daymc/timermc/timerG1txt"), "24");
  f.at("daymc/timermc").timer("myTimerG1").start();  // its exit
  f.seconds(24);
  EXPECT_EQ(f.text("daymc/dayt"), "3");

  // Stopped and started again before the dial moved on: nothing is held.
  f.frames(1 + kDay);
  ASSERT_EQ(f.text("daymc/dayt"), "4");
  f.at("daymc/timermc").timer("myTimerG1").stop();
  f.at("daymc/timermc").timer("myTimerG1").start();
  f.frames(1 + kDay);
  EXPECT_EQ(f.text("daymc/dayt"), "5");
}

TEST(DayDial, LevelSixEndsAtDayThirtyUnlessTheFirstGoalIsMet) {
  for (const char* goal : {"0", "1"}) {
    LifeFarm f(6, false);
    f.set("goal1t", goal);
    f.set("daymc/dayt", "29");
    f.frames(1 + kDay);
    EXPECT_EQ(f.text("daymc/dayt"), "30");
    f.frames(1);
    bool over = std::string(goal) == "0";
    EXPECT_EQ(f.at("daymc").frame(), over ? 14 : 2) << goal;
    f.frames(1);
    EXPECT_EQ(f.shown("gameover2"), over ? 1 : 0) << goal;
    f.frames(2 * kDay);
    EXPECT_EQ(f.text("daymc/dayt"), over ? "30" : "32") << goal;
  }
  LifeFarm f(5, false);
  f.set("daymc/dayt", "29");
  f.frames(2 + 2 * kDay);
  EXPECT_EQ(f.text("daymc/dayt"), "31");
  EXPECT_EQ(f.shown("gameover2"), 0);
}

TEST(CountdownClock, WarnsOnTheLastFiveSecondsAndPlaysItsParentOn) {
  ff::KindLibrary lib;
  ff::life::registerKinds(lib);
  lib.add(ff::KindBuilder("root").frames(3).stopAt(1).stopAt(2).stopAt(3).child("clock", "life.clock.countdown", 1, 1).build());
  lib.link(true);
  ff::HeadlessPlatform hp("/nonexistent-life-test");
  ff::Stage stage(lib, hp.platform);
  stage.launch();
  ff::Clip& clock = stage.find("clock");
  std::vector<std::string> warnedAt;
  for (int i = 0; i < 10 * 24; ++i) {
    stage.step();
    if (clock.child("rush").frame() == 2) warnedAt.push_back(clock.child("timerG1txt").text());
  }
  EXPECT_EQ(warnedAt, (std::vector<std::string>{"5", "4", "3", "2", "1"}));
  EXPECT_EQ(clock.child("timerG1txt").text(), "0");
  EXPECT_EQ(stage.root().frame(), 1);
  stage.step();
  EXPECT_EQ(stage.root().frame(), 2);
}
