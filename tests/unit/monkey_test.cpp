/*
 * Runs random play over small hand-built games and checks which broken rule it reports, at which
 * event and in which words. One builder makes a linked library of kinds with a farm, a money
 * field, a sack handle to drag and a button that runs a fault handed in by the test. A helper
 * plays such a library with a fixed seed, so a given game meets the same events on every run. The
 * tests then read the outcome, the violation text and the event counts from the result, or the
 * scenario script that the run printed. A library must be linked before it is played.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "platform/runtime/runtime.hpp"
#include "scenario/monkey.hpp"
#include "tiny_game.hpp"

using namespace ff;
using ff::tiny::box;
using namespace ff::scenario;

namespace {

// A root that stops on step 1 with a farm holding money and one faulty button, so that the
// first click of random play breaks an invariant; with a bell, a sound rings on every frame.
KindLibrary gameWithFaultyButton(std::function<void(Clip& farm)> fault, bool truckChecksMoney = true,
                                 bool bell = false) {
  KindLibrary lib;
  lib.add(KindBuilder("root").frames(21).stopsOn(1).child("farm", "farm", 1, 21).build());
  KindBuilder farm("farm");
  // The money starts at 100, less than the price of one sack, so a single sale without the check
  // is enough to take it below 0.
  farm.child("jmluang", "field", 1, 1, 10, 10)
      .text("100")
      .child("label", "field", 1, 1, 10, 40)
      .text("Money")
      .child("bad", "btn", 1, 1, 400, 400)
      .child("fish", "handle", 1, 1, 200, 600)
      .child("target1", "zone", 1, 1, 800, 400);
  if (bell) farm.child("bell", "bell", 1, 1);
  lib.add(farm.build());
  auto ring = [](Clip& c) { c.platform().sound->play("touch.mp3", 1, 1); };
  lib.add(KindBuilder("bell").frames(2).script(1, ring).script(2, ring).build());
  lib.add(KindBuilder("field").look(box(80, 20)).textField("").build());
  lib.add(KindBuilder("zone").look(box(200, 100)).build());
  lib.add(KindBuilder("btn")
              .look(box(50, 50))
              .button()
              .script(1, [fault](Clip& c) { c.onClick([fault, &c] { fault(c.parent()); }); })
              .build());
  lib.add(KindBuilder("handle")
              .look(box(40, 40))
              .script(1,
                      [truckChecksMoney](Clip& c) {
                        c.onPointerDown([&c] { c.beginCarry(); });
                        c.onPointerUp([truckChecksMoney, &c] {
                          c.endCarry();
                          // The truck charges 150 per sack, with or without looking at the money.
                          Clip& money = c.parent().child("jmluang");
                          // With the check, 100 >= 150 is false and the drop sells nothing;
                          // without it the first drop on the zone writes 100 - 150 = -50.
                          bool enough = !truckChecksMoney || money.number() >= 150;
                          if (c.zoneUnder().name() == "target1" && enough) money.setNumber(money.number() - 150);
                          // The handle goes back to its placed position whether or not a sale was
                          // made, so a later event can pick it up there again. The zone is asked
                          // for before this move.
                          c.setPosition(200, 600);
                        });
                      })
              .build());
  lib.link();
  return lib;
}

MonkeyResult play(const KindLibrary& lib, int64_t events = 400) {
  MonkeyOptions o;
  o.seed = 3;
  o.events = events;
  return runMonkey(lib, o);
}

}  // namespace

TEST(Monkey, PlaysCleanGamesToTheEnd) {
  // The label is a text field too, but its text was no number to begin with. The run must not hold
  // it to the rule for the money.
  KindLibrary lib = gameWithFaultyButton([](Clip& farm) { farm.child("label").setText("Still money"); });
  MonkeyResult r = play(lib);
  EXPECT_TRUE(r.ok) << r.violation;
  EXPECT_EQ(r.events, 400);
  EXPECT_EQ(r.failedAt, -1);
}

TEST(Monkey, CatchesAFarmFieldThatIsNoLongerANumber) {
  KindLibrary lib = gameWithFaultyButton([](Clip& farm) { farm.child("jmluang").setNumber(kNaN); });
  MonkeyResult r = play(lib);
  ASSERT_FALSE(r.ok);
  EXPECT_GE(r.failedAt, 0);
  // Events are numbered from 0 and play ends at the failing one, so a failure at event 7 means
  // that 8 were played.
  EXPECT_EQ(r.events, r.failedAt + 1);
  EXPECT_NE(r.violation.find("farm/jmluang holds \"NaN\""), std::string::npos) << r.violation;
}

TEST(Monkey, CatchesARootStepOutOfRange) {
  KindLibrary lib = gameWithFaultyButton([](Clip& farm) { farm.root().stopAt(22); });
  // 21 frames: a go-to beyond the last lands on 21, which is fine.
  EXPECT_TRUE(play(lib).ok);
  KindLibrary longer;
  // With no stops this root plays on through its 30 frames by itself, so it passes step 21 without
  // a button or a fault.
  longer.add(KindBuilder("root").frames(30).build());
  longer.link();
  MonkeyResult r = play(longer);
  ASSERT_FALSE(r.ok);
  EXPECT_NE(r.violation.find("the root is on step "), std::string::npos) << r.violation;
}

TEST(Monkey, CatchesAPurchaseBelowZero) {
  // The fault does nothing here, so the violation can come from the unchecked truck alone. The run
  // is longer than the default because a random drag has to end on the zone first.
  KindLibrary lib = gameWithFaultyButton([](Clip&) {}, false);
  MonkeyResult r = play(lib, 2000);
  ASSERT_FALSE(r.ok);
  EXPECT_EQ(r.violation, "a purchase took the money below 0: jmluang from 100 to -50");
}

TEST(Monkey, CatchesAStoredBestScoreThatFell) {
  KindLibrary lib = gameWithFaultyButton([](Clip& farm) {
    SlotStore& slots = *farm.platform().slots;
    // The first click finds no 30 and writes 30, the second finds 30 and writes 20. It takes two
    // clicks to make the score fall.
    slots.write("lvl2", "l2", slots.read("lvl2", "l2").value_or(0) == 30 ? 20 : 30);
    slots.flush("lvl2");
  });
  MonkeyResult r = play(lib);
  ASSERT_FALSE(r.ok);
  EXPECT_EQ(r.violation, "the stored best score lvl2 l2 fell from 30 to 20");
}

TEST(Monkey, KeepsTheEffectLogAsSmallOverALongRunAsOverAShortOne) {
  // Every click stores a score one higher.
  KindLibrary lib = gameWithFaultyButton(
      [](Clip& farm) {
        SlotStore& slots = *farm.platform().slots;
        // A score that rises keeps the best-score rule satisfied, so the run goes its full length
        // while each click still adds a flush line.
        slots.write("lvl2", "l2", slots.read("lvl2", "l2").value_or(0) + 1);
        slots.flush("lvl2");
      },
      true, true);
  MonkeyResult r = play(lib, 1000);
  ASSERT_TRUE(r.ok) << r.violation;
  // Guards the next check: with 1000 events this asks for more than 20 frames per event on
  // average, so kept sound lines would push the peak far above 2.
  ASSERT_GT(r.frames, 20000);  // a sound line on every one of them
  // One event stores at most once, and its flush line is forgotten once the store rule read it.
  EXPECT_LE(r.peakEffectLines, 2);
}

TEST(Monkey, AGameWithoutARootCannotBePlayed) {
  KindLibrary empty;
  empty.link();
  MonkeyResult r = play(empty);
  EXPECT_FALSE(r.ok);
  // No event was played, so failedAt is -1 although the run failed. Only ok tells success from
  // failure.
  EXPECT_EQ(r.failedAt, -1);
}

TEST(Monkey, PrintsItsRunAsAScenarioEndingInChecks) {
  KindLibrary lib = gameWithFaultyButton([](Clip& farm) { farm.child("label").setText("x"); });
  std::ostringstream script;
  MonkeyOptions o;
  o.seed = 5;
  o.events = 30;
  o.script = &script;
  o.traceEffects = true;
  ASSERT_TRUE(runMonkey(lib, o).ok);
  std::string s = script.str();
  // Position 0 means that the script starts with these lines, not merely that it contains them.
  EXPECT_EQ(s.find("# Random play, seed 5.\nslot lvl1 l1 -100000\n"), 0u) << s;
  EXPECT_NE(s.find("seed 5\nlaunch\n# step 1\n# event 0\n"), std::string::npos) << s;
  EXPECT_NE(s.find("expect step == 1\nexpect farm/jmluang text == "), std::string::npos) << s;
  // This game writes no slot, so the closing check expects the same value that the script gave the
  // slots at its start.
  EXPECT_NE(s.find("expect slot lvl6 l6 == -100000\n"), std::string::npos) << s;
}
