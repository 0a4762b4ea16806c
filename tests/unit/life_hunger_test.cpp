// Timing of the hunger schedule, the clocks on its resting frames and the holder moves.
#include <gtest/gtest.h>

#include "life_fixture.hpp"

using ff::testing::LifeFarm;

TEST(HungerHolder, RewindsFollowTheGoToRule) {
  struct Case {
    int from, k, frameAfter;
    bool playing;
    const char* gain;
  };
  // From a starvation stage back into growth; onto a resting frame and on past it; below 1.
  const Case cases[] = {
      {205, 40, 166, true, "10"}, {201, 101, 101, true, "15"},  // lands on 100 and goes on at once
      {120, 300, 2, true, "25"},  {200, 150, 51, true, "20"},
      {50, 1, 50, false, "25"},  // lands on its own resting frame: a fresh clock
  };
  for (const Case& c : cases) {
    LifeFarm f(2);
    f.set("jmlikan_3", "1");
    f.at("statlapar").stopAt(c.from);
    f.rewind("statlapar", c.k);
    EXPECT_EQ(f.at("statlapar").frame(), c.frameAfter) << c.from << " by " << c.k;
    EXPECT_EQ(f.at("statlapar").playing(), c.playing) << c.from << " by " << c.k;
    EXPECT_EQ(f.text("daymc/brtt"), c.gain) << c.from << " by " << c.k;
  }
}

TEST(HungerHolder, ClockLeftByARewindOrResetNeverActs) {
  LifeFarm f(2);
  f.set("jmlikan_2", "1");
  f.set("jmlikan", "1000");
  f.at("statlapar").stopAt(204);
  f.seconds(3);
  f.at("statlapar").stopAt(1);  // a harvest while the 5 % loss counts
  f.seconds(10);
  EXPECT_EQ(f.text("jmlikan"), "1000");
  EXPECT_EQ(f.shown("ikanmin"), 0);

  // Back on the same frame before the old count would end: one loss, after a full count.
  f.at("statlapar").stopAt(204);
  f.seconds(3);
  f.rewind("statlapar", 1);
  EXPECT_EQ(f.at("statlapar").frame(), 204);
  f.seconds(4);
  EXPECT_EQ(f.text("jmlikan"), "1000");
  f.seconds(1);
  EXPECT_EQ(f.text("jmlikan"), "950");
  f.frames(1);  // the pop-up counter shows at the next advance
  EXPECT_EQ(f.shown("ikanmin"), 1);
}

TEST(HungerHolder, WipeOutEndsTheGameOnlyWhenBankrupt) {
  struct Case {
    int level;
    const char* money;
    const char* otherFish;
    bool gameOver;
  };
  const Case cases[] = {{2, "59", "0", true}, {2, "60", "0", false}, {5, "59", "1", false}, {1, "0", "0", false}};
  for (const Case& c : cases) {
    LifeFarm f(c.level);
    f.set("jmluang", c.money);
    if (c.level > 1) f.set("jmlikan_2", c.otherFish);
    f.set("jmlikan", "7");
    f.set("brtikan", "40");
    f.at("statlapar").stopAt(209);
    f.seconds(5);
    EXPECT_EQ(f.text("jmlikan"), "0");
    EXPECT_EQ(f.text("brtikan"), "0");
    EXPECT_EQ(f.popup("ikanmin"), "-7");
    f.frames(1);
    EXPECT_EQ(f.shown("gameover"), c.gameOver ? 1 : 0) << c.level << " " << c.money;
    EXPECT_EQ(f.at("statlapar").frame(), c.gameOver ? 209 : 210) << c.level << " " << c.money;
    EXPECT_EQ(f.shown("jualiikanmc"), c.gameOver ? 0 : 1);
  }
}

TEST(HungerHolder, WeightLossHasNoFloorAndFishLossRoundsHalvesUp) {
  struct Case {
    int frame;
    const char* fish;
    const char* weight;
    const char* fishAfter;
    const char* weightAfter;
  };
  const Case cases[] = {
      {203, "10", "8", "10", "-2"}, {207, "34", "1", "26", "1"}, {208, "23", "1", "12", "1"},
      {204, "10", "1", "10", "1"},  {206, "10", "1", "9", "1"},  {208, "1", "1", "1", "1"},
  };
  for (const Case& c : cases) {
    LifeFarm f(2);
    f.set("jmlikan", c.fish);
    f.set("brtikan", c.weight);
    f.at("statlapar").stopAt(c.frame);
    f.seconds(5);
    EXPECT_EQ(f.text("jmlikan"), c.fishAfter) << c.frame << " " << c.fish;
    EXPECT_EQ(f.text("brtikan"), c.weightAfter) << c.frame << " " << c.fish;
  }
}

TEST(HungerHolder, ResetClearsTheGainOnlyForPondsOneAndTwoOfTheThreePondFarms) {
  struct Case {
    int level;
    const char* holder;
    const char* gain;
    const char* after;
  };
  const Case cases[] = {{2, "statlapar", "daymc/brtt", "0"},
                        {4, "statlapar_2", "daymc/brtt2", "0"},
                        {5, "statlapar_3", "daymc/brtt3", "15"},
                        {1, "statlapar", "daymc/brtt", "15"}};
  for (const Case& c : cases) {
    LifeFarm f(c.level);
    f.at(c.holder).stopAt(120);
    ASSERT_EQ(f.text(c.gain), "15");
    f.at(c.holder).stopAt(1);
    EXPECT_EQ(f.text(c.gain), c.after) << c.level << " " << c.holder;
  }
}
