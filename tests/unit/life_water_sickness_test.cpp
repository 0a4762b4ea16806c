// The water and sickness schedules: stage shares and seconds, rounding, loops, rewinds and the
// random deaths.
#include <gtest/gtest.h>

#include "life_fixture.hpp"

using ff::testing::LifeFarm;

namespace {

// Runs a started holder and records the fish count after every completed stage clock.
std::vector<std::string> courseOf(LifeFarm& f, const std::string& holder, const std::string& fish, int stages,
                                  std::vector<int>* seconds = nullptr) {
  // Each round waits for the holder to rest, then for its clock to set it playing again. At that
  // moment the loss has been applied but the holder still stands on the resting frame, so the
  // clock and its tick limit can still be read; the advance at the end of the round leaves that
  // frame. If the holder never comes to rest the loop gives up and returns a short list, which
  // fails the comparison instead of hanging. The holder must be started before the call.
  std::vector<std::string> seen;
  while (static_cast<int>(seen.size()) < stages) {
    if (f.until([&] { return !f.at(holder).playing(); }) < 0) break;
    f.until([&] { return f.at(holder).playing(); });  // its clock has completed
    if (seconds) seconds->push_back(static_cast<int>(f.at(holder + "/timermc").timer("myTimerG1").tickLimit()));
    seen.push_back(f.text(fish));
    f.frames(1);
  }
  return seen;
}

}  // namespace

TEST(WaterHolder, FourAndFiveStageCoursesWithTheirSeriesSeconds) {
  struct Case {
    int level;
    std::vector<std::string> fish;
  };
  // Each loss is a percentage of the current count, and what remains is rounded to the nearest
  // whole fish. On level 3 the shares are 1, 2, 3 and 5 %, then 5 % again and again: 990 less 2 %
  // is 970.2, so 970. Level 4 starts with a stage that costs nothing and later alternates 3 and 5
  // %: 894 gives 867, then 824.
  const Case cases[] = {
      {3, {"990", "970", "941", "894", "849", "807", "767"}},
      {4, {"1000", "990", "970", "941", "894", "867", "824", "799", "759"}},
  };
  for (const Case& c : cases) {
    LifeFarm f(c.level);
    f.set("jmlikan", "1000");
    f.at("statair").play();
    // The caption is written by the script on frame 2, which runs one advance after play().
    f.frames(1);
    EXPECT_EQ(f.text("statair/bonuswt"), c.level == 3 ? "1" : "0");
    EXPECT_EQ(courseOf(f, "statair", "jmlikan", static_cast<int>(c.fish.size())), c.fish) << c.level;
  }
}

TEST(WaterHolder, RefillTakesARestingScheduleTwoStagesBack) {
  struct Case {
    int level;
    int from;
    const char* caption;  // the caption of the stage left
    int playsFrom;
    int stopsOn;
    const char* captionAfter;
  };
  // A refill goes back 500 frames and on by one: 840 gives 341, and the holder then runs to its
  // next resting frame, 481. Landing in the middle of a stage skips the frame that writes the
  // caption, so "5" stays. From 481 the move falls below 1 and ends on frame 2, whose script
  // writes the first caption anew.
  const Case cases[] = {
      {3, 840, "5", 341, 481, "5"}, {3, 720, "3", 221, 241, "3"},  {3, 481, "2", 2, 241, "1"},
      {3, 1, "0", 2, 241, "1"},     {4, 1079, "5", 580, 720, "5"}, {4, 959, "3", 460, 480, "3"},
      {4, 720, "2", 221, 240, "2"}, {4, 480, "1", 2, 240, "0"},
  };
  for (const Case& c : cases) {
    LifeFarm f(c.level);
    f.set("jmlikan", "1000");
    f.at("statair").stopAt(c.from);
    // Jumping straight to a resting frame runs none of the frames before it, so the caption must
    // be set by hand.
    f.set("statair/bonuswt", c.caption);
    f.seconds(3);
    f.rewind("statair", 500);
    EXPECT_EQ(f.at("statair").frame(), c.playsFrom) << c.level << " from " << c.from;
    EXPECT_EQ(f.text("statair/bonuswt"), c.captionAfter) << c.level << " from " << c.from;
    f.until([&] { return !f.at("statair").playing(); });
    EXPECT_EQ(f.at("statair").frame(), c.stopsOn) << c.level << " from " << c.from;
    // The three seconds already counted are lost with the old clock, so no fish die.
    EXPECT_EQ(f.text("jmlikan"), "1000");
  }
}

TEST(WaterHolder, SmallCountsKeepTheirFish) {
  struct Case {
    int frame;
    const char* fish;
    const char* after;
  };
  // The remainder rounds half up, so small ponds stop shrinking: 50 less 1 % is 49.5 and stays 50,
  // while 51 gives 50.49 and drops to 50. At 5 %, 10 gives 9.5 and stays 10.
  const Case cases[] = {{241, "50", "50"}, {241, "51", "50"}, {840, "10", "10"}, {840, "11", "10"}, {241, "0", "0"}};
  for (const Case& c : cases) {
    LifeFarm f(3);
    f.set("jmlikan", c.fish);
    f.at("statair").stopAt(c.frame);
    f.until([&] { return f.at("statair").playing(); });
    EXPECT_EQ(f.text("jmlikan"), c.after) << c.fish;
  }
}

TEST(SicknessHolder, DoseAndRoundingCases) {
  {
    LifeFarm f(6);
    // Queuing the draw fixes the random part, so exact counts can be expected. Here 13 % of 3 is
    // under half a fish: the count stays and the pop-up reads "-0".
    f.platform().random.queue(0.999);
    f.set("jmlikan", "3");
    f.set("statsakit/bonusl", "13");
    f.at("statsakit").stopAt(1300);
    f.seconds(16);
    EXPECT_EQ(f.text("jmlikan"), "3");
    EXPECT_EQ(f.popup("ikanmin"), "-0");
    EXPECT_EQ(f.text("statsakit/bonusl"), "13");
  }
  {
    LifeFarm f(2);
    f.platform().random.queue(0.999);
    f.set("jmlikan", "50");
    f.at("statsakit").stopAt(241);
    f.seconds(32);
    EXPECT_EQ(f.text("jmlikan"), "49");
    EXPECT_EQ(f.text("statsakit/bonusl"), "2");
  }
  {
    // A dose on stage 5's resting frame: rate 1, on to stage 2's resting frame.
    LifeFarm f(4);
    f.set("statsakit/bonusl", "13");
    f.at("statsakit").stopAt(1300);
    f.set("statsakit/bonusl", "1");
    f.rewind("statsakit", 1000);
    EXPECT_EQ(f.at("statsakit").frame(), 301);
    f.until([&] { return !f.at("statsakit").playing(); });
    EXPECT_EQ(f.at("statsakit").frame(), 481);
    f.at("statsakit").stopAt(960);
    // The 9 is only a marker. From 960 the move falls below 1 and ends on frame 2, whose script
    // must overwrite it with 1.
    f.set("statsakit/bonusl", "9");
    f.rewind("statsakit", 1000);
    EXPECT_EQ(f.at("statsakit").frame(), 2);
    EXPECT_EQ(f.text("statsakit/bonusl"), "1");
  }
}
