// The market dialogs on a stand-in farm screen that holds the fields, buttons, pop-up counters,
// notices, holders and day clock the dialogs reach, and the level's real result panel. The whole
// game is tested with the real farm screens in the scenario files.
#include <gtest/gtest.h>

#include <sstream>

#include "data/kinds.hpp"
#include "market/market.hpp"
#include "platform/runtime/runtime.hpp"
#include "scenario/runner.hpp"
#include "stand_in_game.hpp"
#include "shell/shell.hpp"

using namespace ff;
using namespace ff::scenario;
using ff::testing::enterLevel;

namespace {

const Look kBox{0, 0, 60, 40, "", 0, "", 0};

const char* const kPopUps[] = {"uangmin", "uangplus", "pakanplus", "obatplus", "ikanplus", "ikanmin"};

void addStandIns(KindLibrary& lib) {
  lib.add(KindBuilder("mt.field").textField("0").look(kBox).build());
  lib.add(KindBuilder("mt.button").button().look(kBox).build());
  lib.add(KindBuilder("mt.control").look(kBox).build());
  // Holders, fill pictures and hints: wait on frame 1 until played.
  lib.add(KindBuilder("mt.holder").frames(50).stopAt(1).look(kBox).build());
  for (const char* base : kPopUps) {
    std::string b = base;
    lib.add(KindBuilder("mt.popup.field." + b).child(b + "2", "mt.field", 1, 1).build());
    lib.add(KindBuilder("mt.popup." + b).frames(10).stopAt(1).child(b + "1", "mt.popup.field." + b, 1, 10).build());
  }
  // The farm's refusal notices: OK (or a second play) plays their dialog.
  for (auto [notice, dialog] : {std::pair{"uangkrgpkn", "belipakanmc"}, {"wrkrgpkn", "belipakanmc"},
                                {"uangkrgobat", "beliobatmc"}, {"wrkrgobat", "beliobatmc"}}) {
    std::string d = dialog;
    KindBuilder b(std::string("mt.notice.") + notice);
    b.frames(3).look(kBox).child("okbtn", "mt.button", 2, 2);
    b.stopAt(1, [](Clip& c) { c.setVisible(false); });
    b.stopAt(2, [](Clip& c) {
      c.setVisible(true);
      c.child("okbtn").onClick([r = c.ref()] {
        if (Clip* n = r.get()) n->play();
      });
    });
    b.script(3, [d](Clip& c) {
      c.parent().child(d).play();
      c.gotoAndStop(1);
    });
    lib.add(b.build());
  }
  lib.add(KindBuilder("mt.gameover")
              .frames(2)
              .look(kBox)
              .stopAt(1, [](Clip& c) { c.setVisible(false); })
              .stopAt(2, [](Clip& c) { c.setVisible(true); })
              .build());
  // The day clock: a long-running timer whose ticks it counts in its own text.
  lib.add(KindBuilder("mt.timermc").textField("0").script(1, [](Clip& c) {
    TimerRef t = c.addTimer("myTimerG1", 1000, 100000);
    t.onTick([r = c.ref()] {
      if (Clip* me = r.get()) me->setNumber(me->number() + 1);
    });
    t.start();
  }).build());
  lib.add(KindBuilder("mt.daymc").child("timermc", "mt.timermc", 1, 1).build());
  lib.add(KindBuilder("mt.goal2").child("cprofit", "mt.field", 1, 1).build());
}

struct Named {
  const char* name;
  const char* kind;
  double x = 0, y = 0;
};

void addFarm(KindLibrary& lib, int level) {
  KindBuilder farm(kinds::farmScreen(level));
  auto place = [&](const std::string& name, const std::string& kind, double x = 20, double y = 860, bool shown = true) {
    farm.child(name, kind, 1, 1, x, y);
    if (!shown) farm.hidden();
  };
  int ponds = level == 1 ? 1 : 3;
  std::vector<std::string> suffixes;
  for (int p = 1; p <= ponds; ++p) suffixes.push_back(p == 1 ? "" : "_" + std::to_string(p));
  place("jmluang", "mt.field");
  farm.text(level == 1 ? "100" : "500");
  place("jmlpakan", "mt.field", 20, 860, false);
  place("jmlobat", "mt.field", 20, 860, false);
  for (const char* c : {"pakanbg", "obatbg"}) place(c, "mt.control", 20, 860, false);
  place("kasihpakanmc", "mt.control");
  if (level > 1) place("kasihobatmc", "mt.control");
  for (int p = 1; p <= ponds; ++p) {
    const std::string& s = suffixes[p - 1];
    std::string n = std::to_string(p);
    place("jmlikan" + s, "mt.field", 20, 860, false);
    place("brtikan" + s, "mt.field", 20, 860, false);
    place("statusbg" + s, "mt.control", 20, 860, false);
    if (level >= 3)
      for (const char* c : {"jualx", "pakanx", "obatx", "airx"}) place(c + n, "mt.field");
    for (const char* c : {"statlapar", "statsakit", "statair", "kolam80", "kolam803k"}) place(c + s, "mt.holder");
    for (const char* c : {"kolam1k100", "kolam2k100", "kolam3k100", "kolam3k80", "kolam100", "maxmc"})
      place(c + s, "mt.control", 20, 860, false);
    for (const char* c : {"buangairbtn", "isiairbtn"}) place(c + s, "mt.button", 300, 800, false);
    place("ikanplus" + s, "mt.popup.ikanplus");
    place("ikanmin" + s, "mt.popup.ikanmin");
  }
  for (const char* c : {"uangmin", "uangplus", "pakanplus", "obatplus"}) place(c, std::string("mt.popup.") + c);
  // Market buttons at their homes; shown here so that every dialog can be opened at once.
  const double feedY = level <= 3 ? 375 : 115;
  place("buypakanbtn", "mt.button", 1350, feedY);
  place("buyobatbtn", "mt.button", 1230, 290);
  place("buyikanbtn", "mt.button", 1020, 115);
  place("sellikanbtn", "mt.button", 1020, 195);
  if (level > 1) {
    place("buyikanbtn_2", "mt.button", 735, 540);
    place("sellikanbtn_2", "mt.button", 733, 620);
    place("buyikanbtn_3", "mt.button", 1350, 375, level >= 4);
    place("sellikanbtn_3", "mt.button", 1350, 455);
    for (const char* n : {"uangkrgpkn", "wrkrgpkn", "uangkrgobat", "wrkrgobat"})
      place(n, std::string("mt.notice.") + n, 20, 20);
  } else {
    for (const char* h : {"tutikan", "tutpakan", "tutisipakan", "tutkasihpakan", "tutjualikan"})
      place(h, "mt.holder", 20, 20);
  }
  place("gameover", "mt.gameover", 20, 20);
  place("daymc", "mt.daymc", 20, 20);
  if (level >= 3) place("goal2", "mt.goal2");
  place("belipakanmc", kinds::feedTruck(level), 0, 0);
  place("beliobatmc", kinds::medicineTruck(level), 0, 0);
  for (int p = 1; p <= ponds; ++p) {
    const std::string& s = suffixes[p - 1];
    place("beliikanmc" + s, kinds::fishTruck(level, p), 0, 0);
    place("jualiikanmc" + s, kinds::fishSale(level, p), 0, 0);
  }
  place("sukses", kinds::resultPanel(level), 800, 450);
  farm.stopAt(1, [ponds](Clip& c) {
    auto opens = [&c](const std::string& button, const std::string& dialog) {
      c.child(button).onClick([r = c.ref(), dialog] {
        if (Clip* f = r.get()) f->child(dialog).play();
      });
    };
    opens("buypakanbtn", "belipakanmc");
    opens("buyobatbtn", "beliobatmc");
    for (int p = 1; p <= ponds; ++p) {
      std::string s = p == 1 ? "" : "_" + std::to_string(p);
      opens("buyikanbtn" + s, "beliikanmc" + s);
      opens("sellikanbtn" + s, "jualiikanmc" + s);
    }
  });
  lib.add(farm.build());
}

class MarketDialogs : public ::testing::Test {
 protected:
  void SetUp() override {
    shell::registerKinds(lib);
    market::registerKinds(lib);
    addStandIns(lib);
    for (int level = 1; level <= 6; ++level) addFarm(lib, level);
    lib.link(false);
  }

  std::string run(const std::string& script) { return ff::testing::runScript(lib, folder, "market", script); }

  KindLibrary lib;
  TempFolder folder;
};

}  // namespace

TEST_F(MarketDialogs, FourFeedSacksAndTheTruckDrivesOff) {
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
expect farm/daymc/timermc number > 1
)"),
            "");
}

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

TEST_F(MarketDialogs, AMissSendsTheItemHomeAndTheTruckOneStopBack) {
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

TEST_F(MarketDialogs, TutorialFeedTruckHasItsOwnTimedNotices) {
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
set farm/daymc/timermc text "0"
seconds 2
expect farm/daymc/timermc number == 2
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

TEST_F(MarketDialogs, TutorialMedicineTruckRefusesSilently) {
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

TEST_F(MarketDialogs, FishTruckStocksThePondAndAddsTheStartWeight) {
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
set farm/daymc/timermc text "0"
until farm/beliikanmc frame == 28
seconds 3
expect farm/daymc/timermc text == "0"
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
expect farm/daymc/timermc text == "1"
)"),
            "");
}

TEST_F(MarketDialogs, FishTruckRefusalsAndTheLevelTwoCopy) {
  // Level 2: no water schedule and the drain button stays hidden. Money exactly 50 buys the
  // first bag; the second is refused for money and its timed notice ends the visit, whose exit
  // still adds the start weight.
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
until farm/beliikanmc_2 frame == 1 max 50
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
  EXPECT_EQ(run(enterLevel(5) + R"(
set farm/jmluang text "49"
set farm/jmlikan text "0"
set farm/jmlikan_2 text "0"
click farm/buyikanbtn_3
frames 1
expect farm/beliikanmc_3 frame == 2
expect farm/beliikanmc_3 playing == false
expect farm/gameover playing == true
set farm/daymc/timermc text "0"
seconds 5
expect farm/beliikanmc_3 frame == 2
expect farm/gameover frame == 2
expect farm/daymc/timermc text == "0"
expect farm/kasihpakanmc visible == false
expect farm/buypakanbtn x == -100
)"),
            "");
}
