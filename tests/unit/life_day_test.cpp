// The day dial, its day clock, the daily gain with its cap, the clock pause and the day limit.
#include <gtest/gtest.h>

#include "life_fixture.hpp"

using ff::testing::LifeFarm;

namespace {
constexpr int kDay = 24 * 24;  // a day of 24 s in frame advances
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

TEST(CountdownClock, WarnsOnTheLastFiveSecondsAndPlaysItsParentOn) {
  ff::KindLibrary lib;
  ff::life::registerKinds(lib);
  lib.add(ff::KindBuilder("root")
              .frames(3)
              .stopsOn(1)
              .stopsOn(2)
              .stopsOn(3)
              .child("clock", "life.clock.countdown", 1, 1)
              .build());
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

// A day length that holds no whole second falls back to the layout's 24 seconds: the dial
// takes its twelve steps, one every 2 s (each at the advance after its tick), and the day ends
// after 24 s.
TEST(DayDial, ADayLengthThatIsNotAPositiveNumberIsTheLayouts) {
  for (const char* length : {"0", "-12", "", "soon", "0.5"}) {
    SCOPED_TRACE(std::string("day length \"") + length + "\"");
    LifeFarm f(2, false, length);
    f.frames(1);  // the first day's clock; its ticks come every 24 advances from here
    EXPECT_EQ(f.text("daymc/timermc/timerG1txt"), length);
    f.frames(24);
    EXPECT_EQ(f.text("daymc/timermc/timerG1txt"), "23");
    EXPECT_EQ(f.at("daymc").frame(), 2);
    f.frames(25);
    EXPECT_EQ(f.at("daymc").frame(), 3);
    f.frames(20 * 24);
    EXPECT_EQ(f.at("daymc").frame(), 13);
    EXPECT_EQ(f.text("daymc/dayt"), "1");
    f.frames(48);
    EXPECT_EQ(f.text("daymc/dayt"), "2");
    EXPECT_EQ(f.at("daymc").frame(), 2);
  }
}
