#include <gtest/gtest.h>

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

TEST(StepClock, AfterAStallCatchesUpOnlyAFewStepsAndDropsTheRest) {
  StepClock clock(1.0 / 24, 3);
  EXPECT_EQ(clock.advance(30.0), 3);             // the machine slept half a minute
  EXPECT_EQ(clock.advance(0), 0);                // the backlog is gone
  EXPECT_EQ(clock.advance(2.0 / 24 + 1e-9), 2);  // a short hitch is caught up in full
}
