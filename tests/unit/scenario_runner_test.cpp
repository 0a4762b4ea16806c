/*
 * Plays short scripts against a small headless game and compares the outcome, the report, the
 * trace and the dumps. The text goes through parse, then the runner drives the game by way of a
 * target that carries the trace, the dump stream and a hook after each step. A failed check is
 * reported and the script goes on (Failed), while a line that cannot be carried out stops it
 * (Broken). Every call of run starts a new game in a new folder, but the streams and counters of
 * the fixture carry over between calls within one test. The last two tests do without the fixture.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/runtime/runtime.hpp"
#include "scenario/runner.hpp"
#include "tiny_game.hpp"

using namespace ff;
using ff::tiny::box;
using namespace ff::scenario;

namespace {

// A small game: a five-frame root that stops on 5; a button on every frame, a hidden button, a
// button parked off stage, a money field, a handle that can be dragged onto a pond, and on
// frame 3 onwards a clip "late".
class TinyGame : public ::testing::Test {
 protected:
  // In the builder, hidden() and text() apply to the child added just before them. The root names
  // kinds that are added only further down, so link() comes after the last add.
  void SetUp() override {
    lib.add(KindBuilder("root")
                .frames(5)
                .stopsOn(5)
                .child("play", "btn", 1, 5, 100, 100)
                .child("ghost", "btn", 1, 5, 300, 100)
                .hidden()
                .child("parked", "btn", 1, 5, -500, 100)
                .child("quit", "quitbtn", 1, 5, 500, 100)
                .child("money", "field", 1, 5, 10, 10)
                .text("150")
                .child("box", "pond", 1, 5, 800, 400)
                .child("fish", "handle", 1, 5, 200, 600)
                .child("late", "pond", 3, 5, 0, 0)
                .build());
    lib.add(KindBuilder("btn").look(box(50, 50)).button().build());
    lib.add(KindBuilder("quitbtn")
                .look(box(50, 50))
                .button()
                .script(1, [](Clip& c) { c.onClick([&c] { c.stage().exitApp(); }); })
                .build());
    // The kind's own text is "0", but the root gives its child "150", and that is what the scripts
    // see.
    lib.add(KindBuilder("field").look(box(80, 20)).textField("0").build());
    lib.add(KindBuilder("pond").look(box(200, 100)).build());
    // Pressing the handle starts a carry. Releasing it ends the carry, notes the name of the zone
    // below and plays a sound, which gives the scripts an effect to look for. Over no zone the
    // name is empty.
    lib.add(KindBuilder("handle")
                .look(box(40, 40))
                .script(1,
                        [this](Clip& c) {
                          c.onPointerDown([&c] { c.beginCarry(); });
                          c.onPointerUp([this, &c] {
                            c.endCarry();
                            dropped = c.zoneUnder().name();
                            c.platform().sound->play("splash.mp3", 0, 1);
                          });
                        })
                .build());
    lib.link();
  }

  // Runs one script from a fresh start. The folder is declared before the game and the runner, so
  // it is destroyed after them. Without withTrace the target gets a null trace stream.
  Outcome run(std::string_view text, bool withTrace = false) {
    TempFolder folder;
    HeadlessGame game(lib, folder.path());
    Target t = game.target(withTrace ? &trace : nullptr);
    // Counts steps of the clock. Launching is not one of them.
    t.afterStep = [this] { ++steps; };
    t.dump = &dumped;
    Runner runner(std::move(t), "t.scn", report);
    Scenario script = parse(text);
    Outcome o = runner.run(script);
    return o;
  }

  // Shared by all the games of one test; as a member it outlives each game made inside run.
  KindLibrary lib;
  std::string dropped;
  // Nothing clears these between runs. A test that compares a whole stream must do so after the
  // first run that writes to it, or empty the stream itself.
  std::ostringstream report, trace, dumped;
  int steps = 0;
};

}  // namespace

TEST_F(TinyGame, LaunchIsStepOneAndFramesAdvance) {
  EXPECT_EQ(run("launch\nexpect step == 1\nexpect late exists == false\nframes 2\nexpect step == 3\n"
                "expect late exists == true\nseconds 1\nexpect step == 5\n"),
            Outcome::Passed)
      << report.str();
  // 2 frames and 24 for the second. The root stops on 5 but the clock keeps going, so the steps
  // outnumber the frames it moved.
  EXPECT_EQ(steps, 26);
}

TEST_F(TinyGame, UntilStopsAsSoonAsTheConditionHoldsAndFailsAfterItsLimit) {
  EXPECT_EQ(run("launch\nuntil late exists == true\nexpect step == 3\n"), Outcome::Passed) << report.str();
  // From step 1 the clip "late" appears on frame 3, two steps on; the until must not use up the
  // rest of its limit.
  EXPECT_EQ(steps, 2);
  // The counter runs on over several scripts, so it is reset before the next count.
  steps = 0;
  // Three steps from step 1 lead to step 4, so the limit runs out. The check on the last line
  // still holds, so the failure comes from the until alone.
  EXPECT_EQ(run("launch\nuntil step == 5 max 3\nexpect step == 4\n"), Outcome::Failed);
  EXPECT_EQ(steps, 3);
  EXPECT_NE(report.str().find("t.scn:2: expected step == 5 within 3 frames but saw 4"), std::string::npos)
      << report.str();
}

TEST_F(TinyGame, FailedChecksAreReportedAndTheScriptGoesOn) {
  EXPECT_EQ(run("launch\nexpect money text == \"151\"\nexpect money number < 100\nexpect play x == 100\n"
                "expect ghost visible == true\n"),
            Outcome::Failed);
  EXPECT_EQ(report.str(),
            "t.scn:2: expected money text == \"151\" but saw \"150\"\n"
            "t.scn:3: expected money number < 100 but saw 150\n"
            "t.scn:5: expected ghost visible == true but saw false\n");
}

TEST_F(TinyGame, NotANumberFailsEveryComparison) {
  // "12abc" reads as NaN. In plain C++ NaN != 5 is true, so the runner has to treat NaN apart for
  // this check to fail.
  EXPECT_EQ(run("launch\nset money text \"12abc\"\nexpect money number != 5\n"), Outcome::Failed);
  // A check that asks for NaN is no check at all: a malformed line.
  EXPECT_EQ(run("launch\nset money text \"12abc\"\nexpect money number == NaN\n"), Outcome::Broken);
  // Blanks around a number are ignored when a text is read as one.
  EXPECT_EQ(run("launch\nset money text \" 40 \"\nexpect money number == 40\n"), Outcome::Passed) << report.str();
}

TEST_F(TinyGame, ClickRefusesHiddenOffStageAndNonButtons) {
  EXPECT_EQ(run("launch\nexpect play clickable == true\nexpect ghost clickable == false\n"
                "expect parked clickable == false\nclick play\n"),
            Outcome::Passed)
      << report.str();
  // At step 1 "late" does not exist yet. For click that is a failed check like the other refusals,
  // so all four lines are reported; press with an unresolved path breaks the script instead.
  EXPECT_EQ(run("launch\nclick ghost\nclick parked\nclick box\nclick late\n"), Outcome::Failed);
  std::string r = report.str();
  EXPECT_NE(r.find("t.scn:2: expected ghost clickable but saw hidden"), std::string::npos) << r;
  EXPECT_NE(r.find("t.scn:3: expected parked clickable but saw off stage"), std::string::npos) << r;
  EXPECT_NE(r.find("t.scn:4: expected box clickable but saw not a button"), std::string::npos) << r;
  EXPECT_NE(r.find("t.scn:5: expected late clickable but saw no such clip"), std::string::npos) << r;
}

TEST_F(TinyGame, UnresolvedPathsBreakTheScriptExceptForExists) {
  EXPECT_EQ(run("launch\nexpect nothing/here exists == false\nexpect late/x exists == false\n"), Outcome::Passed)
      << report.str();
  for (std::string_view line : {"press nothing", "expect late text == \"\"", "drag fish nowhere", "moveto nowhere",
                                "set nowhere text \"1\"", "dump nowhere", "until nowhere visible == true"}) {
    // Empties the report, so that the searches below see only the message of this line.
    std::ostringstream().swap(report);
    EXPECT_EQ(run("launch\n" + std::string(line) + "\nexpect step == 99\n"), Outcome::Broken) << line;
    EXPECT_NE(report.str().find("t.scn:2: error: path"), std::string::npos) << line << ": " << report.str();
    EXPECT_EQ(report.str().find("t.scn:3"), std::string::npos) << "a broken script stops";
  }
}

TEST_F(TinyGame, OrderOfSetUpAndRunningLinesIsEnforced) {
  EXPECT_EQ(run("launch\nslot lvl1 l1 3\n"), Outcome::Broken);
  EXPECT_EQ(run("launch\nseed 4\n"), Outcome::Broken);
  EXPECT_EQ(run("frames 1\n"), Outcome::Broken);
  EXPECT_EQ(run("click play\n"), Outcome::Broken);
  EXPECT_EQ(run("launch\nlaunch\n"), Outcome::Broken);
  // "box" has no text field, so writing or reading its text is an error in the script and not a
  // failed check.
  EXPECT_EQ(run("launch\nset box text \"3\"\n"), Outcome::Broken) << "not a text field";
  EXPECT_EQ(run("launch\nexpect box number == 0\n"), Outcome::Broken) << "not a text field";
  EXPECT_EQ(run("launch\nexpect box text == \"\"\n"), Outcome::Broken) << "not a text field";
  // A malformed line anywhere stops the file before anything runs.
  EXPECT_EQ(run("launch\nframes 3\nframes x\n"), Outcome::Broken);
  // The count covers every run above: the three good frames before the malformed line were not
  // played either.
  EXPECT_EQ(steps, 0);
}

TEST_F(TinyGame, DragCarriesTheHandleToTheCentreOfTheZone) {
  // The centres are brought together: the box at 800, 400 measures 200 by 100, so its centre is
  // 900, 450. Less half of the 40 by 40 handle, that gives 880, 430.
  EXPECT_EQ(run("launch\nmark\ndrag fish box\nexpect event \"sound.play splash.mp3\"\n"
                "expect fish x == 880\nexpect fish y == 430\n"),
            Outcome::Passed)
      << report.str();
  EXPECT_EQ(dropped, "box");
  // A marker no clip is named after, so that the empty name below proves the release handler ran
  // again.
  dropped = "?";
  EXPECT_EQ(run("launch\npress fish\nmoveby 10 -20\nrelease\nexpect fish x == 210\nexpect fish y == 580\n"),
            Outcome::Passed)
      << report.str();
  EXPECT_EQ(dropped, "");
  EXPECT_EQ(run("launch\npress box\n"), Outcome::Failed) << "nothing there takes a press";
}

TEST_F(TinyGame, EventsCountFromTheLastMark) {
  EXPECT_EQ(run("launch\ndrag fish box\nexpect event \"splash\"\nmark\nexpect noevent \"splash\"\n"
                "drag fish box\nexpect noevent \"splash\"\n"),
            Outcome::Failed);
  EXPECT_EQ(report.str(), "t.scn:7: expected noevent \"splash\" but saw \"sound.play splash.mp3 loops=0 volume=1\"\n");
}

TEST_F(TinyGame, AfterExitNothingRunsAndChecksSeeTheLastState) {
  // After the exit the ten frames are not played, clicking the hidden ghost is no failure and the
  // drag leaves the fish at 200. Checks are still evaluated, against the state at the exit.
  EXPECT_EQ(run("launch\nframes 1\nclick quit\nexpect event \"app.exit\"\nframes 10\nclick ghost\n"
                "drag fish box\nexpect step == 2\nexpect fish x == 200\n"),
            Outcome::Passed)
      << report.str();
  EXPECT_EQ(steps, 1);
  // No step runs any more, so the condition can never come true and the until has to fail.
  EXPECT_EQ(run("launch\nclick quit\nuntil step == 3\n"), Outcome::Failed);
}

TEST_F(TinyGame, SlotsArePresetOnDiskWithoutAFlushEffect) {
  // Slots can be set and checked before launch. Presetting one must not show up as an effect, or a
  // noevent check on flushes would fail through the script's own set-up.
  EXPECT_EQ(run("slot lvl3 l3 12\nexpect slot lvl3 l3 == 12\nlaunch\nexpect noevent \"store.flush\"\n"
                "expect slot lvl3 l3 >= 12\nexpect slot lvl3 l4 absent\n"),
            Outcome::Passed)
      << report.str();
}

TEST_F(TinyGame, TracePrintsEffectsAndStepChanges) {
  EXPECT_EQ(run("launch\nframes 2\ndrag fish box\nframes 5\n", true), Outcome::Passed) << report.str();
  // Effects and steps share one stream in the order they happen. The root stops on 5, so the
  // remaining frames print no further step.
  EXPECT_EQ(trace.str(), "step 1\nstep 2\nstep 3\nsound.play splash.mp3 loops=0 volume=1\nstep 4\nstep 5\n");
}

TEST_F(TinyGame, DumpWritesTheTreeAsJson) {
  EXPECT_EQ(run("launch\ndump money\n"), Outcome::Passed);
  // An exact match works only because this is the first dump; the next one is appended to the same
  // stream. A clip that is no button has no clickable entry.
  EXPECT_EQ(dumped.str(),
            "{\"name\": \"money\", \"kind\": \"field\", \"frame\": 1, \"frames\": 1, \"playing\": true, "
            "\"visible\": true, \"x\": 10, \"y\": 10, \"alpha\": 1, \"text\": \"150\"}\n");
  EXPECT_EQ(run("launch\ndump\n"), Outcome::Passed);
  EXPECT_NE(dumped.str().find("\"name\": \"ghost\""), std::string::npos);
  // The dump of "money" has no such entry, so a match can only come from the second dump.
  EXPECT_NE(dumped.str().find("\"clickable\": false"), std::string::npos);
}

TEST(ScenarioFile, RunsAFileOnTheRealGameWithHooks) {
  TempFolder folder;
  std::string file = folder.path() + "/a.scn";
  {
    // The inner block closes the file, so its content is written out before the scenario is read.
    std::ofstream out(file);
    out << "slot lvl1 l1 3\nexpect slot lvl1 l1 == 3\nexpect slot lvl1 l1 == 4\n";
  }
  std::ostringstream report;
  int ends = 0;
  RunOptions options;
  // Adds 1 for a stage that was not launched and 10 for one that was. The script never launches,
  // so a total of 1 means the hook ran exactly once, on an unlaunched stage.
  options.atEnd = [&](Stage& stage) { ends += stage.launched() ? 10 : 1; };
  options.report = &report;
  // A failed check gives 1, and a file that cannot be opened gives 2 below.
  EXPECT_EQ(runScenarioFile(file, options), 1);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(report.str(), file + ":3: expected slot lvl1 l1 == 4 but saw 3\n");
  EXPECT_EQ(runScenarioFile(folder.path() + "/missing.scn", options), 2);
}

// The root goes from 1 to 2 and on to 4 within the first of the three frames. Looking at the step
// only after each clock step would miss step 2; the trace has to print it all the same.
TEST(ScenarioTrace, SeesEveryStepChangeEvenWithinOneClockStep) {
  KindLibrary lib;
  // Step 2 moves straight on to step 4 and stops there, logging nothing.
  lib.add(KindBuilder("root").frames(5).script(2, [](Clip& c) { c.stopAt(4); }).build());
  lib.link();
  TempFolder folder;
  HeadlessGame game(lib, folder.path());
  std::ostringstream trace, report;
  Runner runner(game.target(&trace), "t.scn", report);
  EXPECT_EQ(runner.run(parse("launch\nframes 3\nexpect step == 4\n")), Outcome::Passed) << report.str();
  EXPECT_EQ(trace.str(), "step 1\nstep 2\nstep 4\n");
}
