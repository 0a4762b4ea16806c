#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "platform/sdl/step_clock.hpp"

using ff::sdl::StepClock;

TEST(StepClock, RunsOneStepPerTwentyFourthOfASecondAndKeepsTheRemainder) {
  StepClock clock;
  int steps = 0;
  // 60 display frames a second for two seconds: exactly 48 steps, none lost to rounding.
  for (int i = 0; i < 120; ++i) steps += clock.advance(1.0 / 60);
  EXPECT_EQ(steps, 48);
  EXPECT_EQ(clock.advance(0), 0);
  EXPECT_EQ(clock.advance(-1), 0);  // a clock that went backwards runs nothing
}

TEST(StepClock, AfterAHitchCatchesUpOnlyAFewStepsAndDropsTheRest) {
  StepClock clock(1.0 / 24, 3);
  EXPECT_EQ(clock.advance(1.0), 3);              // a picture took a whole second
  EXPECT_EQ(clock.advance(0), 0);                // the backlog is gone
  EXPECT_EQ(clock.advance(2.0 / 24 + 1e-9), 2);  // a short hitch is caught up in full
}

// Whatever gap the desktop hands it, the clock runs no step for a stall of more than a few
// seconds and then steps on as before.
TEST(StepClock, AStallOfMoreThanAFewSecondsIsAPauseAfterWhichTheGameStepsOn) {
  // The desktop's counter went back by one tick: its unsigned difference is a gap of about 2^64
  // ticks.
  const double wrapped = static_cast<double>(std::numeric_limits<uint64_t>::max()) / 1e9;
  const struct {
    const char* what;
    double gap;
  } cases[] = {
      {"the machine slept half a minute", 30.0},
      {"a counter that went backwards", wrapped},
      {"a gap of more steps than an int counts", 1e12},
      {"an endless gap", std::numeric_limits<double>::infinity()},
      {"a gap that is no number", std::numeric_limits<double>::quiet_NaN()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    StepClock clock(1.0 / 24, 3, 3);
    EXPECT_EQ(clock.advance(0.5 / 24), 0);  // half a step pending
    EXPECT_EQ(clock.advance(c.gap), 0);
    int64_t steps = 0;
    for (int i = 0; i < 60; ++i) steps += clock.advance(1.0 / 60);
    EXPECT_EQ(steps, 24);
  }
}

// The desktop sleeps until the next step is due: the clock says how long that is.
TEST(StepClock, SaysHowLongUntilTheNextStepIsDue) {
  StepClock clock(1.0 / 24, 3, 3);
  EXPECT_DOUBLE_EQ(clock.untilNextStep(), 1.0 / 24);
  EXPECT_EQ(clock.advance(0.01), 0);
  EXPECT_NEAR(clock.untilNextStep(), 1.0 / 24 - 0.01, 1e-12);
  EXPECT_EQ(clock.advance(1.5 / 24 - 0.01), 1);  // one step run, half of the next one gone
  EXPECT_NEAR(clock.untilNextStep(), 0.5 / 24, 1e-12);
  EXPECT_EQ(clock.advance(1.0), 3);  // a hitch drops the rest: a whole step to wait again
  EXPECT_DOUBLE_EQ(clock.untilNextStep(), 1.0 / 24);
  EXPECT_EQ(clock.advance(10.0), 0);  // a pause likewise
  EXPECT_DOUBLE_EQ(clock.untilNextStep(), 1.0 / 24);
}
