// The market dialogs on the real farm screens of the game, with the farm readied as a player
// would find it once the ponds are stocked: every market button shows, so that any dialog can be
// opened at once. The whole game is played from the start in the scenario files.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "data/kinds.hpp"
#include "data/shell_layout.hpp"
#include "game.hpp"
#include "platform/runtime/runtime.hpp"
#include "scenario/runner.hpp"
#include "stand_in_game.hpp"

using namespace ff;
using namespace ff::scenario;
using ff::testing::enterLevel;

namespace {

// Shows the market buttons of the farm on `level`: feed and medicine, and each pond's buy-fish
// and sell-fish button (pond 3's buy-fish button only on the farms that build pond 3 at once).
void showMarketButtons(Clip& farm, int level) {
  // Level 1 has one pond to ready, the other levels three. Pond 1's names carry no suffix and the
  // others end in `_2` and `_3`, so pond 2's sale button is `sellikanbtn_2`.
  const int ponds = level == 1 ? 1 : 3;
  for (const char* name : {"buypakanbtn", "buyobatbtn"}) farm.child(name).setVisible(true);
  for (int pond = 1; pond <= ponds; ++pond) {
    const std::string suffix = pond == 1 ? "" : "_" + std::to_string(pond);
    // On levels 2 and 3 the third pond's buy button is left as the farm made it. The feed test on
    // level 2 relies on that when it expects `buyikanbtn_3` to be hidden after the visit.
    if (pond < 3 || level >= 4) farm.child("buyikanbtn" + suffix).setVisible(true);
    farm.child("sellikanbtn" + suffix).setVisible(true);
  }
}

// Each test gets its own library and folder, and each call of `run` builds another game on them. A
// test with two scripts therefore plays the second on a new stage, entering its level again, and
// has to set its own money and stock.
class MarketDialogs : public ::testing::Test {
 protected:
  // The library has to be filled before `run` hands it to a `HeadlessGame`, so this is done here
  // and not inside the scripts.
  void SetUp() override { buildGame(lib); }

  // Runs the script on a fresh game whose farm screen is readied as soon as it opens. Returns ""
  // when every line held, else the driver's report.
  std::string run(const std::string& script) {
    HeadlessGame game(lib, folder.path());
    Target target = game.target(nullptr);
    Stage& stage = game.stage;
    bool readied = false;
    // The hook runs between the steps of the script, since the farm does not exist yet while the
    // script is still on its way to the level. It holds references to locals of this call, so it
    // must not be kept or run after `run` returns.
    target.afterStep = [&stage, &readied] {
      Clip& farm = stage.find("farm");
      // The buttons are shown once per run. Doing it after each step would undo the hiding that
      // the dialogs perform and that the scripts check, such as `buypakanbtn` going invisible one
      // frame after its click.
      if (readied || farm.isNull()) return;
      readied = true;
      // The level is read from the root's current frame, so the helper follows whichever level the
      // script entered and `run` needs no level argument.
      showMarketButtons(farm, data::levelOfStep(stage.root().frame()));
    };
    std::ostringstream report;
    Runner runner(target, "market", report);
    const Outcome outcome = runner.run(parse(script));
    // The outcome number is appended so that a run that did not pass can never return "", even if
    // the driver wrote nothing to the report.
    return outcome == Outcome::Passed ? "" : report.str() + "(outcome " + std::to_string(int(outcome)) + ")";
  }

  KindLibrary lib;
  TempFolder folder;
};

}  // namespace

// A full feed visit at 50 a sack for 100 units: the money goes from 500 to 300 and the stock from
// 100 to 500. The sacks are offered one at a time, the next one appearing once the last is
// dropped. The truck's frame is the count of sacks handled plus one, so it stands on 4 after three
// sacks, and the fourth moves it to 5 and sets it playing.
TEST_F(MarketDialogs, FourFeedSacksAndTheTruckDrivesOff) {
  // The dialog opens on frame 2 and waits on 28, hence at most 26 more frames. A waiting sack has
  // alpha 0 but is visible and can still be picked up. During the visit `sellikanbtn` stays
  // visible at -100, -100, so the check that it is not clickable rests on its place and not on its
  // visibility. The truck runs from 5 to 20 in 15 frames, one more frame releases the dialog to
  // 29, and 7 more bring it back to rest on 1 with the buttons home.
  EXPECT_EQ(run(enterLevel(2) + R"(
set farm/jmluang text "500"
set farm/jmlpakan text "100"
click farm/buypakanbtn
frames 1
expect farm/belipakanmc frame == 2
expect farm/buypakanbtn visible == false
expect farm/buyobatbtn visible == false
expect farm/kasihpakanmc visible == false
expect farm/kasihobatmc visible == false
expect farm/buypakanbtn x == -100
expect farm/buypakanbtn y == 0
expect farm/buyobatbtn y == 0
expect farm/sellikanbtn x == -100
expect farm/sellikanbtn y == -100
expect farm/sellikanbtn visible == true
expect farm/sellikanbtn clickable == false
expect farm/belipakanmc/truckpakan frame == 1
until farm/belipakanmc frame == 28 max 26
expect farm/belipakanmc/karung1 alpha == 0
expect farm/belipakanmc/karung1 visible == true
expect farm/belipakanmc/karung2 visible == false
expect farm/belipakanmc/karung1 x == 800
expect farm/belipakanmc/karung1 y == 315
mark
drag farm/belipakanmc/karung1 farm/belipakanmc/target1
expect event "sound.play touch.mp3 loops=1 volume=1"
expect event "sound.play drop.mp3 loops=1 volume=1"
expect farm/jmlpakan text == "200"
expect farm/jmluang text == "450"
expect farm/pakanplus/pakanplus1/pakanplus2 text == "+100"
expect farm/uangmin/uangmin1/uangmin2 text == "-50"
expect farm/pakanplus playing == true
expect farm/uangmin playing == true
expect farm/belipakanmc/karung1 visible == false
expect farm/belipakanmc/karung2 visible == true
expect farm/belipakanmc/karung2 alpha == 0
expect farm/belipakanmc/truckpakan frame == 2
drag farm/belipakanmc/karung2 farm/belipakanmc/target1
drag farm/belipakanmc/karung3 farm/belipakanmc/target1
expect farm/belipakanmc/truckpakan frame == 4
drag farm/belipakanmc/karung4 farm/belipakanmc/target1
expect farm/jmlpakan text == "500"
expect farm/jmluang text == "300"
expect farm/belipakanmc/truckpakan frame == 5
expect farm/belipakanmc/truckpakan playing == true
frames 15
expect farm/belipakanmc/truckpakan frame == 20
expect farm/belipakanmc frame == 28
frames 1
expect farm/belipakanmc frame == 29
expect farm/belipakanmc/karung4 exists == false
frames 7
expect farm/belipakanmc frame == 1
expect farm/belipakanmc playing == false
expect farm/buypakanbtn visible == true
expect farm/buypakanbtn x == 1350
expect farm/buypakanbtn y == 375
expect farm/buyobatbtn x == 1230
expect farm/buyikanbtn_2 x == 735
expect farm/buyikanbtn_3 visible == false
expect farm/buyikanbtn_3 x == 1350
expect farm/kasihobatmc visible == true
expect farm/daymc/timermc/timerG1txt text == "22"
)"),
            "");
}

// Money is tested before stock. With 49 and 950 both tests would refuse the sack, yet `uangkrgpkn`
// plays and `wrkrgpkn` does not. At 50 the money is enough, and the stock decides: 901 is refused,
// while 900 is accepted and becomes 1000. A refused sack still counts for the truck, but the next
// one appears with alpha 1 instead of 0. When the fourth sack is refused, the truck stands on 5
// without playing, so it is the closing notice that moves the dialog to 29. The first script then
// opens the dialog again to show that the sacks and the truck start afresh.
TEST_F(MarketDialogs, RefusedSacksAreUsedUpAndTheFarmNoticeEndsTheVisit) {
  // Money one below the price: the money notice, whatever the stock.
  EXPECT_EQ(run(enterLevel(2) + R"(
set farm/jmluang text "49"
set farm/jmlpakan text "950"
click farm/buypakanbtn
until farm/belipakanmc frame == 28
mark
drag farm/belipakanmc/karung1 farm/belipakanmc/target1
expect noevent "drop.mp3"
expect farm/jmluang text == "49"
expect farm/jmlpakan text == "950"
expect farm/uangkrgpkn playing == true
expect farm/wrkrgpkn playing == false
frames 1
expect farm/uangkrgpkn frame == 2
expect farm/belipakanmc/karung1 visible == false
expect farm/belipakanmc/karung2 visible == true
expect farm/belipakanmc/karung2 alpha == 1
expect farm/belipakanmc/karung2 x == 800
expect farm/belipakanmc/truckpakan frame == 2
frames 30
expect farm/belipakanmc frame == 28
click farm/uangkrgpkn/okbtn
frames 1
expect farm/uangkrgpkn frame == 1
frames 1
expect farm/belipakanmc frame == 29
until farm/belipakanmc frame == 1 max 7
expect farm/buypakanbtn x == 1350
click farm/buypakanbtn
until farm/belipakanmc frame == 28
expect farm/belipakanmc/truckpakan frame == 1
expect farm/belipakanmc/karung1 visible == true
expect farm/belipakanmc/karung1 alpha == 0
expect farm/belipakanmc/karung2 visible == false
)"),
            "");
  // Money at the price with the store above the limit: the store-full notice; a second refusal
  // while it waits closes it as its OK would.
  EXPECT_EQ(run(enterLevel(4) + R"(
set farm/jmluang text "50"
set farm/jmlpakan text "901"
click farm/buypakanbtn
until farm/belipakanmc frame == 28
drag farm/belipakanmc/karung1 farm/belipakanmc/target1
expect farm/wrkrgpkn playing == true
expect farm/uangkrgpkn playing == false
frames 1
expect farm/wrkrgpkn frame == 2
set farm/jmlpakan text "900"
drag farm/belipakanmc/karung2 farm/belipakanmc/target1
expect farm/jmlpakan text == "1000"
expect farm/jmluang text == "0"
drag farm/belipakanmc/karung3 farm/belipakanmc/target1
frames 1
expect farm/uangkrgpkn frame == 2
expect farm/belipakanmc/truckpakan frame == 4
drag farm/belipakanmc/karung4 farm/belipakanmc/target1
expect farm/belipakanmc/truckpakan frame == 5
expect farm/belipakanmc/truckpakan playing == false
frames 1
expect farm/uangkrgpkn frame == 1
frames 1
expect farm/belipakanmc frame == 29
until farm/belipakanmc frame == 1 max 7
expect farm/buypakanbtn y == 115
)"),
            "");
}

// The truck moves forward when a sack is picked up, not when it is bought, so a miss has to take
// that step back. If it did not, missed drops would use up the four stops of the visit without a
// sale.
TEST_F(MarketDialogs, AMissSendsTheItemHomeAndTheTruckOneStopBack) {
  // The press takes the truck from 1 to 2 and the sack to alpha 1; moving by 300 puts it at 800 +
  // 300 = 1100, and the release restores x 800, y 315, alpha 0 and truck frame 1. Losing the focus
  // counts as a miss even with the second sack right over the target, so the truck falls back to
  // 2, its place after one sale. The skip button then ends the visit with one sack paid for: 500 -
  // 50 = 450.
  EXPECT_EQ(run(enterLevel(2) + R"(
set farm/jmluang text "500"
set farm/jmlpakan text "0"
click farm/buypakanbtn
until farm/belipakanmc frame == 28
mark
press farm/belipakanmc/karung1
expect event "touch.mp3"
expect farm/belipakanmc/truckpakan frame == 2
expect farm/belipakanmc/karung1 alpha == 1
moveby 300 -150
expect farm/belipakanmc/karung1 x == 1100
release
expect noevent "drop.mp3"
expect farm/belipakanmc/karung1 x == 800
expect farm/belipakanmc/karung1 y == 315
expect farm/belipakanmc/karung1 alpha == 0
expect farm/belipakanmc/truckpakan frame == 1
expect farm/jmluang text == "500"
# Released at home: still a miss.
press farm/belipakanmc/karung1
release
expect farm/belipakanmc/truckpakan frame == 1
expect farm/jmlpakan text == "0"
drag farm/belipakanmc/karung1 farm/belipakanmc/target1
expect farm/jmlpakan text == "100"
# Sent to the background while carrying a sack: a miss.
press farm/belipakanmc/karung2
moveto farm/belipakanmc/target1
deactivate
expect farm/belipakanmc/karung2 x == 800
expect farm/belipakanmc/truckpakan frame == 2
expect farm/jmlpakan text == "100"
# Skip after one bought sack: the rest leave with the visit.
click farm/belipakanmc/skipbtn
frames 1
expect farm/belipakanmc frame == 29
until farm/belipakanmc frame == 1 max 7
expect farm/jmlpakan text == "100"
expect farm/jmluang text == "450"
)"),
            "");
}

// On level 1 a sack costs 10 instead of 50, and the notice for missing money sits inside the
// dialog and closes by itself, with no OK to click. The market buttons are hidden where they
// stand: `buypakanbtn` keeps x 1350 and is not moved to -100.
TEST_F(MarketDialogs, TutorialFeedTruckHasItsOwnTimedNotices) {
  // The refused second sack starts the notice, and 1 + 38 frames later the dialog still waits on
  // 28; the fortieth frame moves it to 29. That removes the third sack while the pointer still
  // carries it. The money is raised to 100 before the release, so that a sale would be affordable
  // and visible in the fields; both staying at 100 shows that dropping a sack that is gone buys
  // nothing.
  EXPECT_EQ(run(enterLevel(1) + R"(
set farm/jmluang text "10"
set farm/jmlpakan text "0"
click farm/buypakanbtn
frames 1
expect farm/buypakanbtn visible == false
expect farm/buypakanbtn x == 1350
expect farm/sellikanbtn visible == false
until farm/belipakanmc frame == 28
expect farm/tutisipakan playing == true
expect farm/belipakanmc/uangkurang visible == false
drag farm/belipakanmc/karung1 farm/belipakanmc/target1
expect farm/jmluang text == "0"
expect farm/uangmin/uangmin1/uangmin2 text == "-10"
expect farm/jmlpakan text == "100"
drag farm/belipakanmc/karung2 farm/belipakanmc/target1
expect farm/belipakanmc/uangkurang playing == true
frames 1
expect farm/belipakanmc/uangkurang visible == true
# Picking up the next sack while the notice shows; the visit ends under it.
press farm/belipakanmc/karung3
moveto farm/belipakanmc/target1
frames 38
expect farm/belipakanmc frame == 28
frames 1
expect farm/belipakanmc frame == 29
expect farm/belipakanmc/uangkurang exists == false
expect farm/belipakanmc/karung3 exists == false
set farm/jmluang text "100"
release
expect farm/jmlpakan text == "100"
expect farm/jmluang text == "100"
until farm/belipakanmc frame == 1 max 7
expect farm/tutkasihpakan playing == true
expect farm/buypakanbtn visible == true
expect farm/sellikanbtn visible == true
expect farm/kasihpakanmc visible == true
)"),
            "");
}

// A bottle costs 100 and adds 100. With 100 in money the first one is bought and the second is
// refused with nothing left, which leaves the truck on 3. In the second visit a stock of 200 may
// still grow to 300, but 300 is refused although 400 in money remains, so `wrkrgobat` plays and
// not `uangkrgobat`. As with the feed, a bottle that follows a refusal shows at alpha 1 and one
// that follows a sale waits at alpha 0. On level 5 the truck drives off after three bottles, one
// fewer than the sacks.
TEST_F(MarketDialogs, MedicineBottles) {
  // Money exactly 100 with stock 0: bought, and the next bottle is refused for money; stock 200
  // with money: bought to 300, then refused as full.
  EXPECT_EQ(run(enterLevel(3) + R"(
set farm/jmluang text "100"
set farm/jmlobat text "0"
click farm/buyobatbtn
frames 1
expect farm/buyobatbtn x == -100
expect farm/buyobatbtn y == -100
expect farm/kasihobatmc visible == false
until farm/beliobatmc frame == 28
mark
drag farm/beliobatmc/obat1 farm/beliobatmc/target1
expect event "drop.mp3"
expect farm/jmlobat text == "100"
expect farm/jmluang text == "0"
expect farm/obatplus/obatplus1/obatplus2 text == "+100"
expect farm/uangmin/uangmin1/uangmin2 text == "-100"
expect farm/beliobatmc/obat2 alpha == 0
drag farm/beliobatmc/obat2 farm/beliobatmc/target1
expect farm/uangkrgobat playing == true
expect farm/beliobatmc/obat3 alpha == 1
expect farm/beliobatmc/truckobat frame == 3
frames 1
click farm/uangkrgobat/okbtn
frames 2
expect farm/beliobatmc frame == 29
until farm/beliobatmc frame == 1 max 7
expect farm/buypakanbtn y == 375
set farm/jmluang text "500"
set farm/jmlobat text "200"
click farm/buyobatbtn
until farm/beliobatmc frame == 28
drag farm/beliobatmc/obat1 farm/beliobatmc/target1
expect farm/jmlobat text == "300"
drag farm/beliobatmc/obat2 farm/beliobatmc/target1
expect farm/wrkrgobat playing == true
expect farm/uangkrgobat playing == false
expect farm/jmluang text == "400"
)"),
            "");
  // Three bottles in a row drive the truck off; during the visit the day clock keeps counting.
  EXPECT_EQ(run(enterLevel(5) + R"(
set farm/jmluang text "300"
set farm/jmlobat text "0"
click farm/buyobatbtn
until farm/beliobatmc frame == 28
expect farm/daymc/timermc/timerG1txt text == "23"
seconds 2
expect farm/daymc/timermc/timerG1txt text == "21"
drag farm/beliobatmc/obat1 farm/beliobatmc/target1
drag farm/beliobatmc/obat2 farm/beliobatmc/target1
drag farm/beliobatmc/obat3 farm/beliobatmc/target1
expect farm/jmlobat text == "300"
expect farm/jmluang text == "0"
expect farm/beliobatmc/truckobat playing == true
until farm/beliobatmc frame == 29 max 16
until farm/beliobatmc frame == 1 max 7
expect farm/buypakanbtn y == 115
)"),
            "");
}

// The level 1 medicine truck differs from the later ones in its limit as well as in its silence: a
// stock of 300 still grows to 400 here, while on level 3 a stock of 300 is refused.
TEST_F(MarketDialogs, TutorialMedicineTruckRefusesSilently) {
  // Money of 50 is below the price of 100, so the first bottle is lost and the second appears.
  // After the money is set to 100 the second is bought, and the third meets an empty purse again.
  // The single `mark` stands before all three drags, so the last `noevent` covers the sale as well
  // as the refusals. There is no skip button and a refusal on the last bottle does not end the
  // visit, which is why the dialog is still on 28 after 60 frames.
  EXPECT_EQ(run(enterLevel(1) + R"(
set farm/jmluang text "50"
set farm/jmlobat text "300"
click farm/buyobatbtn
until farm/beliobatmc frame == 28
expect farm/beliobatmc/skipbtn exists == false
mark
drag farm/beliobatmc/obat1 farm/beliobatmc/target1
expect noevent "sound.play"
expect farm/jmlobat text == "300"
expect farm/beliobatmc/obat2 visible == true
set farm/jmluang text "100"
drag farm/beliobatmc/obat2 farm/beliobatmc/target1
expect farm/jmlobat text == "400"
drag farm/beliobatmc/obat3 farm/beliobatmc/target1
frames 60
expect farm/beliobatmc frame == 28
expect noevent "sound.play"
)"),
            "");
}

// Unlike the feed and medicine trucks, the fish truck holds the day clock: it reads 24 before and
// after three seconds of waiting, and drops to 23 one second after the visit has closed.
TEST_F(MarketDialogs, FishTruckStocksThePondAndAddsTheStartWeight) {
  // Each bag costs 50 and brings 1000 fish, so three bags take the money from 200 to 50 and show
  // one more `kolam` picture each. The first bag also sets the pond's three status clips playing.
  // The weight field is still 0 when the dialog reaches 29 and reads 50 when it is back on 1, so
  // the start weight is added once on the way out and not per bag. The stocked pond then offers
  // its sale button, while its buy button goes home to x 1020 but stays hidden.
  EXPECT_EQ(run(enterLevel(3) + R"(
set farm/jmluang text "200"
set farm/brtikan text "0"
click farm/buyikanbtn
frames 1
expect farm/buyikanbtn visible == false
expect farm/sellikanbtn visible == false
expect farm/buangairbtn visible == false
expect farm/kasihpakanmc visible == false
expect farm/buyikanbtn_2 x == -100
expect farm/daymc/timermc/timerG1txt text == "24"
until farm/beliikanmc frame == 28
seconds 3
expect farm/daymc/timermc/timerG1txt text == "24"
mark
drag farm/beliikanmc/ikan1 farm/beliikanmc/target1
expect event "sound.play touch.mp3 loops=1 volume=1"
expect event "sound.play fishdrop.mp3 loops=1 volume=1"
expect farm/jmlikan text == "1000"
expect farm/jmluang text == "150"
expect farm/ikanplus/ikanplus1/ikanplus2 text == "+1000"
expect farm/uangmin/uangmin1/uangmin2 text == "-50"
expect farm/statlapar playing == true
expect farm/statsakit playing == true
expect farm/statair playing == true
expect farm/kolam1k100 visible == true
expect farm/kolam2k100 visible == false
drag farm/beliikanmc/ikan2 farm/beliikanmc/target1
drag farm/beliikanmc/ikan3 farm/beliikanmc/target1
expect farm/jmlikan text == "3000"
expect farm/jmluang text == "50"
expect farm/kolam3k100 visible == true
expect farm/beliikanmc/truckikan frame == 4
expect farm/beliikanmc/truckikan playing == true
until farm/beliikanmc frame == 29 max 16
expect farm/brtikan text == "0"
until farm/beliikanmc frame == 1 max 7
expect farm/brtikan text == "50"
expect farm/sellikanbtn visible == true
expect farm/buyikanbtn visible == false
expect farm/buyikanbtn x == 1020
expect farm/buangairbtn visible == true
expect farm/jmlpakan visible == true
expect farm/obatbg visible == true
expect farm/buyobatbtn visible == true
expect farm/kasihobatmc visible == true
seconds 1
expect farm/daymc/timermc/timerG1txt text == "23"
)"),
            "");
}

// In the second script pond 2 is refused at 3001 fish, and its weight still goes from 10 to 60,
// since the exit adds 50 whether or not a bag was bought. Pond 1 is then given both faults, 49 in
// money and 3001 fish, to show that money is tested first here too. That click does not end the
// game, although 49 cannot pay for a bag, because pond 2 still holds fish; the check of `gameover`
// on frame 1 depends on that.
TEST_F(MarketDialogs, FishTruckRefusalsAndTheLevelTwoCopy) {
  // Level 2: no water schedule and the drain button stays hidden. Money exactly 50 buys the
  // first bag; the second is refused for money and its notice waits for OK, which ends the
  // visit, whose exit still adds the start weight.
  EXPECT_EQ(run(enterLevel(2) + R"(
set farm/jmluang text "50"
set farm/brtikan text "0"
click farm/buyikanbtn
until farm/beliikanmc frame == 28
drag farm/beliikanmc/ikan1 farm/beliikanmc/target1
expect farm/statlapar playing == true
expect farm/statsakit playing == true
expect farm/statair playing == false
drag farm/beliikanmc/ikan2 farm/beliikanmc/target1
expect farm/beliikanmc/uangkurang playing == true
expect farm/beliikanmc/wrpenuh playing == false
expect farm/jmlikan text == "1000"
expect farm/kolam2k100 visible == false
expect farm/beliikanmc/ikan3 alpha == 1
frames 40
expect farm/beliikanmc frame == 28
expect farm/beliikanmc/uangkurang frame == 2
click farm/beliikanmc/uangkurang/okbtn
frames 1
expect farm/beliikanmc/uangkurang frame == 1
expect farm/beliikanmc frame == 28
frames 1
expect farm/beliikanmc frame == 29
until farm/beliikanmc frame == 1 max 7
expect farm/brtikan text == "50"
expect farm/buangairbtn visible == false
expect farm/sellikanbtn visible == true
)"),
            "");
  // A pond one fish above its cap: `wrpenuh`; with money 49 as well: `uangkurang`. A refused first
  // bag starts nothing.
  EXPECT_EQ(run(enterLevel(4) + R"(
set farm/jmluang text "500"
set farm/jmlikan_2 text "3001"
set farm/brtikan_2 text "10"
click farm/buyikanbtn_2
frames 1
expect farm/buyikanbtn_2 visible == false
expect farm/buangairbtn_2 visible == false
until farm/beliikanmc_2 frame == 28
drag farm/beliikanmc_2/ikan1 farm/beliikanmc_2/target1
expect farm/beliikanmc_2/wrpenuh playing == true
expect farm/statlapar_2 playing == false
expect farm/jmlikan_2 text == "3001"
frames 1
click farm/beliikanmc_2/wrpenuh/okbtn
until farm/beliikanmc_2 frame == 1 max 10
expect farm/brtikan_2 text == "60"
expect farm/sellikanbtn_2 visible == true
expect farm/buangairbtn_2 visible == true
expect farm/sellikanbtn_2 x == 733
set farm/jmluang text "49"
set farm/jmlikan text "3001"
click farm/buyikanbtn
frames 1
expect farm/gameover frame == 1
until farm/beliikanmc frame == 28
drag farm/beliikanmc/ikan1 farm/beliikanmc/target1
expect farm/beliikanmc/uangkurang playing == true
expect farm/beliikanmc/wrpenuh playing == false
)"),
            "");
}

// The hold needs two things at once: money below the price of a bag, and no fish in the other two
// ponds. This script meets the second but has exactly the 50 needed, so the truck arrives. A bag
// on level 6 holds 2000 fish instead of the 1000 seen on levels 2 and 3.
TEST_F(MarketDialogs, FishTruckBankruptcyHold) {
  // Money exactly 50 with both other ponds empty: the truck arrives. With 49: game over on the
  // entry frame, and the day clock stays stopped.
  EXPECT_EQ(run(enterLevel(6) + R"(
set farm/jmluang text "50"
set farm/jmlikan_2 text "0"
set farm/jmlikan_3 text "0"
click farm/buyikanbtn
until farm/beliikanmc frame == 28 max 27
drag farm/beliikanmc/ikan1 farm/beliikanmc/target1
expect farm/jmlikan text == "2000"
expect farm/ikanplus/ikanplus1/ikanplus2 text == "+2000"
)"),
            "");
  // One unit less money and the dialog stops on frame 2, before the truck is seen. Five seconds
  // later nothing has moved on: the clock still reads 24 and `buypakanbtn` is still parked at
  // -100, because the exit that would put things back is not reached.
  EXPECT_EQ(run(enterLevel(5) + R"(
set farm/jmluang text "49"
set farm/jmlikan text "0"
set farm/jmlikan_2 text "0"
click farm/buyikanbtn_3
frames 1
expect farm/beliikanmc_3 frame == 2
expect farm/beliikanmc_3 playing == false
expect farm/gameover playing == true
expect farm/daymc/timermc/timerG1txt text == "24"
seconds 5
expect farm/beliikanmc_3 frame == 2
expect farm/gameover frame == 2
expect farm/daymc/timermc/timerG1txt text == "24"
expect farm/kasihpakanmc visible == false
expect farm/buypakanbtn x == -100
)"),
            "");
}

// One sale load per visit: the fields before the drop and what the load earns.
struct LoadCase {
  // Fish and weight are written to the farm's text fields as they stand, so they are strings and
  // may be negative.
  const char* fish;
  const char* weight;
  // The sign is part of the text that the pop-up shows. A load takes at most 750 fish, or all that
  // are left when there are fewer.
  const char* sold;     // the fish pop-up
  // The leading "+" has to stay, since the test compares the whole text with the pop-up and skips
  // one character to get the number.
  const char* revenue;  // the money pop-up and what the money and the counter gain
  const char* left;     // the fish count after the load
};

// The figures follow fish times weight divided by 1000, cut to three quarters when the weight is
// below 200. So 750 fish at 200 earn 150, but at 199 they earn 149.25 * 0.75 = 111.9375, which
// rounds to 112. Halves go up, as 157.5 gives 158, except where the floating-point product falls
// just short of the half: 750 at 290 gives 217 and 300 at 205 gives 61. Changing the order of the
// multiplications in the game could therefore change these results.
TEST_F(MarketDialogs, SaleRevenueByWeightRoundsHalvesUp) {
  // The rows pair each rule with its edges: both sides of weight 200, a pond of exactly 750 that
  // sells out, one of 749 that goes as a smaller last load, and a single fish whose 0.0375 rounds
  // to nothing.
  const LoadCase cases[] = {
      {"1000", "250", "-750", "+188", "250"},  // 187.5
      {"1000", "210", "-750", "+158", "250"},
      {"1000", "230", "-750", "+173", "250"},
      {"1000", "270", "-750", "+203", "250"},
      {"1000", "310", "-750", "+233", "250"},
      {"1000", "290", "-750", "+217", "250"},  // just under 217.5 in floating point
      {"1000", "200", "-750", "+150", "250"},
      {"1000", "199", "-750", "+112", "250"},   // 111.9375
      {"1000", "120", "-750", "+68", "250"},    // small fish, 67.5
      {"2000", "190", "-750", "+107", "1250"},  // 106.875
      {"750", "250", "-750", "+188", "0"},      // the last 750 by subtraction
      {"300", "205", "-300", "+61", "0"},       // a final load just under 61.5
      {"749", "200", "-749", "+150", "0"},      // 149.8
      {"749", "199", "-749", "+112", "0"},      // 111.78825
      {"500", "190", "-500", "+71", "0"},       // 71.25
      {"1", "50", "-1", "+0", "0"},
      {"1000", "-10", "-750", "+0", "250"},  // fish that weigh less than nothing earn nothing
  };
  // The level is entered once and all the rows are played in the same game, so each visit must
  // leave the farm ready for the next click on `sellikanbtn`.
  std::string script = enterLevel(3);
  for (const LoadCase& c : cases) {
    // `c.revenue + 1` steps past the "+", so "+188" becomes 188 and the script expects 1000 + 188
    // = 1188 in money and 5 + 188 = 193 on the counter. Before the skip the pond is filled to 1000
    // again: a visit that ends on an empty pond is settled as a harvest, which hides the sale
    // button and would stop the next row from opening its dialog.
    script +=
        std::string("set farm/jmlikan text \"") + c.fish + "\"\nset farm/brtikan text \"" + c.weight +
        "\"\nset farm/jmluang text \"1000\"\nset farm/jualx1 text \"5\"\nclick farm/sellikanbtn\n"
        "until farm/jualiikanmc frame == 28\ndrag farm/jualiikanmc/jikan farm/jualiikanmc/target1\n"
        "expect farm/ikanmin/ikanmin1/ikanmin2 text == \"" +
        c.sold + "\"\n" + "expect farm/uangplus/uangplus1/uangplus2 text == \"" + c.revenue + "\"\n" +
        "expect farm/jmluang number == " + std::to_string(1000 + std::stoi(c.revenue + 1)) + "\n" +
        "expect farm/jualx1 number == " + std::to_string(5 + std::stoi(c.revenue + 1)) + "\n" +
        "expect farm/jmlikan text == \"" + c.left + "\"\n" +
        "expect farm/jualiikanmc/jikan x == 700\nexpect farm/jualiikanmc/jikan alpha == 0\n"
        "expect farm/jualiikanmc/truckikan playing == true\n"
        "set farm/jmlikan text \"1000\"\nclick farm/jualiikanmc/skipbtn\nuntil farm/jualiikanmc frame == 1 max 9\n";
  }
  // An empty string is the pass value of `run`; on a failure gtest prints the driver's report in
  // its place.
  EXPECT_EQ(run(script), "");
}

// Each load is rounded on its own before it is added. Four loads of 187.5 count as 4 * 188 = 752
// and not 750, so the money ends at 100 + 752 = 852 and the counter at 752.
TEST_F(MarketDialogs, FourLoadsEndAVisitAndTheEmptyPondIsHarvested) {
  // The harvest cost fits 150 plus 13 for each `pakanx1`, 100 for each `obatx1` and 10 for each
  // `airx1`: 150 + 130 + 100 + 10 = 390, and 752 - 390 = 362 is the profit. The counters and the
  // weight return to 0 so that the next stock of fish starts a new account. The clock is held for
  // the whole visit, as with the fish truck. The profit reaches `cprofit` when the report is kept
  // with its button.
  EXPECT_EQ(run(enterLevel(3) + R"(
set farm/jmluang text "100"
set farm/jmlikan text "3000"
set farm/brtikan text "250"
set farm/jualx1 text "0"
set farm/pakanx1 text "10"
set farm/obatx1 text "1"
set farm/airx1 text "1"
click farm/sellikanbtn
frames 1
expect farm/buangairbtn visible == false
expect farm/kasihobatmc visible == false
expect farm/buyikanbtn_2 x == 100
expect farm/sellikanbtn_2 y == -100
expect farm/sellikanbtn x == -100
until farm/jualiikanmc frame == 28
expect farm/daymc/timermc/timerG1txt text == "24"
mark
drag farm/jualiikanmc/jikan farm/jualiikanmc/target1
expect event "touch.mp3"
frames 1
expect farm/jualiikanmc/truckikan frame == 2
drag farm/jualiikanmc/jikan farm/jualiikanmc/target1
frames 1
drag farm/jualiikanmc/jikan farm/jualiikanmc/target1
frames 1
expect farm/jualiikanmc/truckikan frame == 4
drag farm/jualiikanmc/jikan farm/jualiikanmc/target1
expect farm/jmlikan text == "0"
expect farm/jmluang text == "852"
expect farm/jualx1 text == "752"
expect farm/kolam1k100 visible == false
until farm/jualiikanmc/truckikan frame == 19 max 15
expect farm/jualiikanmc frame == 28
until farm/jualiikanmc frame == 1 max 8
expect farm/daymc/timermc/timerG1txt text == "24"
expect farm/sukses/smoney text == "390"
expect farm/sukses/fmoney text == "752"
expect farm/sukses/tscore text == "362"
expect farm/jualx1 text == "0"
expect farm/pakanx1 text == "0"
expect farm/obatx1 text == "0"
expect farm/airx1 text == "0"
expect farm/brtikan text == "0"
expect farm/isiairbtn visible == true
expect farm/sellikanbtn visible == false
expect farm/buyikanbtn visible == false
expect farm/buangairbtn visible == false
expect farm/statlapar frame == 1
expect farm/statlapar playing == false
expect farm/sukses playing == true
frames 1
expect farm/sukses frame == 2
expect farm/sukses visible == true
expect farm/sukses/keepbtn visible == true
expect farm/kasihobatmc visible == true
expect farm/buyikanbtn_2 x == 735
seconds 1
expect farm/daymc/timermc/timerG1txt text == "23"
click farm/sukses/keepbtn
expect farm/goal2/cprofit text == "362"
)"),
            "");
}

// A drop on the target that sells nothing is not treated as a miss: the load stays where it was
// dropped, at alpha 1, and the truck does not move. It can be picked up from there, and a release
// away from the target sends it home to x 700 and alpha 0.
TEST_F(MarketDialogs, SaleDropsThatSellNothingAndAPressOnAnEmptyPond) {
  // The pond holds 3001 fish, one more than the 3000 from which the four-load test sells. Later
  // the field is set to 0 by hand, and the mere press on the load closes the visit without a sound
  // and settles the harvest: the cost is 150 + 4 * 13 + 2 * 10 = 222, and 40 - 222 = -182 shows
  // that a loss is reported with its sign.
  EXPECT_EQ(run(enterLevel(4) + R"(
set farm/jmluang text "100"
set farm/jmlikan text "3001"
set farm/brtikan text "250"
click farm/sellikanbtn
until farm/jualiikanmc frame == 28
mark
drag farm/jualiikanmc/jikan farm/jualiikanmc/target1
expect noevent "uangplus"
expect farm/jmluang text == "100"
expect farm/jualiikanmc/jikan alpha == 1
expect farm/jualiikanmc/jikan x == 800
expect farm/jualiikanmc/jikan y == 700
expect farm/jualiikanmc/truckikan frame == 1
press farm/jualiikanmc/jikan
moveby 0 -300
release
expect farm/jualiikanmc/jikan x == 700
expect farm/jualiikanmc/jikan alpha == 0
set farm/jmlikan text "0"
set farm/jualx1 text "40"
set farm/pakanx1 text "4"
set farm/obatx1 text "0"
set farm/airx1 text "2"
mark
press farm/jualiikanmc/jikan
expect noevent "touch.mp3"
release
frames 1
expect farm/jualiikanmc frame == 29
until farm/jualiikanmc frame == 1 max 7
expect farm/sukses/smoney text == "222"
expect farm/sukses/fmoney text == "40"
expect farm/sukses/tscore text == "-182"
)"),
            "");
}

// The first visit spends the last 50 on one bag, which starts the hunger clip, and the refused
// second bag leads out through the notice. The script stops at `statlapar` frame 209, one frame
// before the pond is lost, to open pond 2's truck in time. The sale dialog then jumps from rest to
// its last frame, 35, and is back on 1 a frame later. With all counters at 0 the cost is the bare
// 150, hence a profit of -150. Its exit also lets the clock run again, from 24 to 23, although
// `beliikanmc_2` is still waiting on 28.
TEST_F(MarketDialogs, AStarvedPondsClosingEntrySettlesTheHarvest) {
  // Pond 1 starves out while the fish truck of pond 2 is open: the sale's exit runs from idle,
  // settles the pond and puts the market buttons home while the truck still waits.
  EXPECT_EQ(run(enterLevel(4) + R"(
set farm/jmluang text "50"
set farm/jualx1 text "0"
set farm/pakanx1 text "0"
set farm/obatx1 text "0"
set farm/airx1 text "0"
click farm/buyikanbtn
until farm/beliikanmc frame == 28
drag farm/beliikanmc/ikan1 farm/beliikanmc/target1
expect farm/statlapar playing == true
drag farm/beliikanmc/ikan2 farm/beliikanmc/target1
frames 1
click farm/beliikanmc/uangkurang/okbtn
until farm/beliikanmc frame == 1 max 10
expect farm/statlapar frame < 209
# Fish in pond 3 keep the farm from bankruptcy when pond 1 dies out with the money spent.
set farm/jmlikan_3 text "1"
until farm/statlapar frame == 209 max 100000
click farm/buyikanbtn_2
until farm/beliikanmc_2 frame == 28
expect farm/sellikanbtn x == -100
expect farm/daymc/timermc/timerG1txt text == "24"
until farm/statlapar frame == 210 max 100000
expect farm/jualiikanmc frame == 35
frames 1
expect farm/jualiikanmc frame == 1
expect farm/sukses/smoney text == "150"
expect farm/sukses/fmoney text == "0"
expect farm/sukses/tscore text == "-150"
expect farm/statlapar frame == 1
expect farm/isiairbtn visible == true
expect farm/sellikanbtn x == 1020
expect farm/sellikanbtn visible == false
expect farm/kasihpakanmc visible == true
expect farm/beliikanmc_2 frame == 28
seconds 1
expect farm/daymc/timermc/timerG1txt text == "23"
)"),
            "");
}

// On these two levels the report shows the money itself and its distance from 500, not the cost
// and income of a pond. Level 2: 100 fish at 200 earn 20, so 780 becomes 800 and the result is
// 300. Level 1: 380 becomes 400 and the result is -100. There the three later bags cost 150 of the
// 1000 and the last sale earns 3, giving 853, yet the report keeps 400 and -100 from the first
// harvest. The tutorial's start weight is 100, twice the 50 of level 2.
TEST_F(MarketDialogs, LevelFinalResultOfTheFirstTwoLevels) {
  // Level 2: the money less 500; a later harvest leaves the waiting result as it is.
  EXPECT_EQ(run(enterLevel(2) + R"(
set farm/jmluang text "780"
set farm/jmlikan text "100"
set farm/brtikan text "200"
click farm/sellikanbtn
until farm/jualiikanmc frame == 28
drag farm/jualiikanmc/jikan farm/jualiikanmc/target1
expect farm/jmluang text == "800"
expect farm/buyikanbtn visible == true
expect farm/buyikanbtn x == -100
press farm/jualiikanmc/jikan
release
until farm/jualiikanmc frame == 1 max 9
expect farm/sukses/smoney text == "800"
expect farm/sukses/fmoney text == "0"
expect farm/sukses/tscore text == "300"
expect farm/buyikanbtn visible == false
expect farm/buyikanbtn x == 1020
expect farm/isiairbtn visible == true
frames 1
expect farm/sukses frame == 2
)"),
            "");
  // Level 1: the pond stays filled and offers fish seed again; a second harvest while the
  // result waits changes nothing on it.
  EXPECT_EQ(run(enterLevel(1) + R"(
set farm/jmluang text "380"
set farm/jmlikan text "100"
set farm/brtikan text "200"
click farm/sellikanbtn
frames 1
expect farm/buypakanbtn visible == false
until farm/jualiikanmc frame == 28
expect farm/tutjualikan playing == true
drag farm/jualiikanmc/jikan farm/jualiikanmc/target1
expect farm/buyikanbtn visible == true
expect farm/buyikanbtn clickable == true
click farm/jualiikanmc/skipbtn
until farm/jualiikanmc frame == 1 max 9
expect farm/sukses/smoney text == "400"
expect farm/sukses/tscore text == "-100"
expect farm/buyikanbtn visible == true
expect farm/sellikanbtn visible == false
expect farm/buypakanbtn visible == false
expect farm/isiairbtn visible == false
expect farm/statlapar frame == 1
expect farm/brtikan text == "0"
frames 1
expect farm/sukses frame == 2
set farm/jmluang text "1000"
click farm/buyikanbtn
until farm/beliikanmc frame == 28
expect farm/tutikan playing == true
expect farm/statusbg visible == true
drag farm/beliikanmc/ikan1 farm/beliikanmc/target1
expect farm/statlapar playing == true
# The tutorial farm has no sickness holder for its truck to start.
expect farm/statsakit exists == false
drag farm/beliikanmc/ikan2 farm/beliikanmc/target1
drag farm/beliikanmc/ikan3 farm/beliikanmc/target1
until farm/beliikanmc frame == 1 max 60
expect farm/tutpakan playing == true
expect farm/brtikan text == "100"
expect farm/jmlpakan visible == true
set farm/jmlikan text "10"
set farm/brtikan text "300"
click farm/sellikanbtn
until farm/jualiikanmc frame == 28
drag farm/jualiikanmc/jikan farm/jualiikanmc/target1
click farm/jualiikanmc/skipbtn
until farm/jualiikanmc frame == 1 max 9
expect farm/jmluang text == "853"
expect farm/buyikanbtn visible == true
frames 2
expect farm/sukses frame == 2
expect farm/sukses/tscore text == "-100"
expect farm/sukses/smoney text == "400"
)"),
            "");
}

// Pond 1 earns 500 * 400 / 1000 = 200 less 150, a profit of 50. Pond 2 earns 300 less 150 + 2 * 13
// = 176, a profit of 124, so `cprofit` ends at 174. Pond 2's counters are cleared at its own exit,
// while the first report is still open, so its figures must be held apart from those fields until
// their turn. The script waits for the report to leave frame 2 before waiting for 2 again; without
// that the still open first report would satisfy the second wait.
TEST_F(MarketDialogs, TwoHarvestsInARowKeepBothProfits) {
  // Pond 2 is harvested while pond 1's report still waits: its report opens once the first
  // has been kept, and both profits count.
  EXPECT_EQ(run(enterLevel(4) + R"(
set farm/jmlikan text "500"
set farm/brtikan text "400"
set farm/jmlikan_2 text "600"
set farm/brtikan_2 text "500"
set farm/pakanx2 text "2"
click farm/sellikanbtn
until farm/jualiikanmc frame == 28
drag farm/jualiikanmc/jikan farm/jualiikanmc/target1
click farm/jualiikanmc/skipbtn
until farm/jualiikanmc frame == 1 max 9
frames 1
expect farm/sukses frame == 2
expect farm/sukses/tscore text == "50"
click farm/sellikanbtn_2
frames 1
expect farm/sellikanbtn_2 visible == false
until farm/jualiikanmc_2 frame == 28
drag farm/jualiikanmc_2/jikan farm/jualiikanmc_2/target1
expect farm/jualx2 text == "300"
click farm/jualiikanmc_2/skipbtn
until farm/jualiikanmc_2 frame == 1 max 9
expect farm/jualx2 text == "0"
expect farm/pakanx2 text == "0"
frames 2
expect farm/sukses frame == 2
expect farm/sukses/tscore text == "50"
click farm/sukses/keepbtn
expect farm/goal2/cprofit text == "50"
until farm/sukses frame != 2 max 2
until farm/sukses frame == 2 max 10
expect farm/sukses/tscore text == "124"
expect farm/sukses/smoney text == "176"
expect farm/sukses/fmoney text == "300"
click farm/sukses/keepbtn
expect farm/goal2/cprofit text == "174"
)"),
            "");
}

// The fish sales' own notices, which no drop plays: on levels 2 to 6 each keeps the build
// buttons off stage while it shows, puts them back after 40 frames and plays its sale on.
TEST(FishSaleNotices, TheTimedPairParksTheBuildButtons) {
  // This test stands outside the fixture because it needs no script: it builds its own library and
  // drives the stage directly.
  KindLibrary library;
  buildGame(library, false);
  HeadlessPlatform platform("/nonexistent-fish-sale-notices");
  Stage stage(library, platform.platform);
  // The farm screen is launched as the root itself, so there is no shell above it and the clips
  // are found as children of the root instead of under "farm".
  stage.launch(kinds::farmScreen(5));
  Clip& farm = stage.root();
  for (const char* sale : {"jualiikanmc", "jualiikanmc_2", "jualiikanmc_3"}) {
    Clip& dialog = farm.child(sale);
    // The dialog is put straight on its waiting frame, with no click on a sale button. This also
    // stops it, so finding it playing further down shows that the end of the notice set it going.
    dialog.stopAt(28);
    // The notice is started by hand, and the step after it lets it take effect before the
    // positions are read.
    dialog.child("wrpenuh").play();
    stage.step();
    for (const char* button : {"build1btn", "build2btn", "build3btn"}) {
      EXPECT_EQ(farm.child(button).x(), -100) << sale << " " << button;
      EXPECT_EQ(farm.child(button).y(), -100) << sale << " " << button;
    }
    // With the step above, these make 39 steps from `play()` to the checks that the notice is back
    // on frame 1.
    for (int f = 0; f < 38; ++f) stage.step();
    EXPECT_EQ(dialog.child("wrpenuh").frame(), 1) << sale;
    EXPECT_TRUE(dialog.playing()) << sale;
    // One coordinate per button is enough here, since each differs from the parked value of -100.
    EXPECT_EQ(farm.child("build1btn").x(), 666) << sale;
    EXPECT_EQ(farm.child("build2btn").y(), 450) << sale;
    EXPECT_EQ(farm.child("build3btn").x(), 1100) << sale;
    // Puts the dialog to rest before the next sale is tried. Left playing, it would run on into
    // its exit during the steps that the next sale's notice is timed with.
    dialog.stopAt(1);
  }
}
