#include "shell/result_panels.hpp"
#include "data/instance_names.hpp"
#include "data/pond_fields.hpp"

#include <array>
#include <cmath>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <utility>

#include "common/looks.hpp"
#include "common/palette.hpp"
#include "data/kinds.hpp"
#include "data/picture_names.hpp"
#include "data/result_panel_table.hpp"
#include "platform/runtime/runtime.hpp"
#include "shell/best_scores.hpp"
#include "shell/shell_common.hpp"

namespace ff::shell {
namespace {

using data::ResultButton;

// Inner kinds shared by every panel.
constexpr const char* kFigureKind = "shell.result.figure";
constexpr const char* kLabelKind = "shell.result.label";
constexpr const char* kTitleKind = "shell.result.title";
constexpr const char* kOutcomeKind = "shell.result.outcome";  // `starmc` of a level-final result
constexpr const char* kHarvestKind = "shell.result.harvest";  // `starmc` of a harvest report
constexpr const char* kMoodKind = "shell.result.mood";
constexpr const char* kOkKind = "shell.result.ok";
constexpr const char* kKeepKind = "shell.result.keep";
constexpr const char* kMenuKind = "shell.result.menu";  // Keep of a final result: back to the menu
constexpr const char* kTryKind = "shell.result.try";

using common::kCharcoal;
using common::kPaper;

// The panel is drawn around its origin; the farm places it in the middle of the stage.
constexpr Look kPanelLook{data::kResultPanelLeft,
                          data::kResultPanelTop,
                          data::kResultPanelW,
                          data::kResultPanelH,
                          pictures::kPanel,
                          kPaper,
                          "",
                          0};
constexpr double kLabelX = data::kResultLabelX;
constexpr double kFieldX = data::kScoreOpenX;
constexpr double kScoreY = data::kScoreOpenY, kFirstMoneyY = data::kResultFirstMoneyY;
constexpr double kSecondMoneyY = data::kResultSecondMoneyY;
constexpr double kButtonX = data::kResultButtonX, kButtonY = data::kResultButtonY;

// ---------------------------------------------------------------- the panel's memory
// An opener writes its three figures into the panel and plays it, whatever the panel is doing.
// So that a harvest landing while the panel is open (another pond emptied) never overwrites or
// closes it unkept, the panel keeps a queue of the figures it was given; the first entry is the
// one it shows. A harvest report shows the others in turn, each once the one before has been
// kept; a final result shows only its first and lets later ones go. A newcomer is told by the
// fields' texts having been written since the panel last wrote or read them, or by a play the
// panel did not make itself.

constexpr std::array<const char*, 3> kFigureNames{data::names::kReportMoney, data::names::kReportFishValue,
                                                  data::names::kReportScore};
using Figures = std::array<double, kFigureNames.size()>;

// What a panel keeps between its frames.
struct PanelMemory {
  std::deque<Figures> queue;  // the figures given, the shown entry first
  // The fields' text versions when the panel last wrote or read them (none yet: any text is new).
  std::optional<std::array<uint64_t, kFigureNames.size()>> seen;
  bool closingByButton = false;  // frame 3 or 4 was reached by a button, not by an opener
  bool answered = false;         // a button has answered this opening
  bool reopened = false;         // a final played while open goes back to frame 2 unchanged
};

PanelMemory& memory(Clip& panel) { return panel.state<PanelMemory>(); }
int queued(Clip& panel) { return static_cast<int>(memory(panel).queue.size()); }

void noteSeen(Clip& panel) {
  auto& seen = memory(panel).seen.emplace();
  for (size_t i = 0; i < kFigureNames.size(); ++i) seen[i] = panel.child(kFigureNames[i]).textVersion();
}

bool writtenSinceSeen(Clip& panel) {
  const auto& seen = memory(panel).seen;
  if (!seen) return true;
  for (size_t i = 0; i < kFigureNames.size(); ++i)
    if ((*seen)[i] != panel.child(kFigureNames[i]).textVersion()) return true;
  return false;
}

void pushFields(Clip& panel) {
  Figures entry;
  for (size_t i = 0; i < kFigureNames.size(); ++i) entry[i] = panel.child(kFigureNames[i]).number();
  memory(panel).queue.push_back(entry);
}

void popFront(Clip& panel) {
  auto& queue = memory(panel).queue;
  if (!queue.empty()) queue.pop_front();
}

bool sameNumber(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

// Puts the first entry back into the fields; a field that already reads it keeps its text as
// the opener wrote it.
void showFront(Clip& panel) {
  if (queued(panel) > 0)
    for (size_t i = 0; i < kFigureNames.size(); ++i) {
      Clip& field = panel.child(kFigureNames[i]);
      const double shown = memory(panel).queue.front()[i];
      if (!sameNumber(field.number(), shown)) field.setNumber(shown);
    }
  noteSeen(panel);
}

// Takes what a newcomer wrote into the fields (queued, or let go) and shows the first entry
// again. `played` tells that an opener is known to have played the panel.
void absorbNewcomer(Clip& panel, bool played, bool keepNewcomers) {
  if (keepNewcomers && (played || writtenSinceSeen(panel))) pushFields(panel);
  showFront(panel);
}

// Opening from idle: what the opener wrote is the first entry.
void takeOpener(Clip& panel, bool keepNewcomers) {
  if (queued(panel) == 0)
    pushFields(panel);
  else
    absorbNewcomer(panel, false, keepNewcomers);
  showFront(panel);
}

// An open panel stops on frame 2; playing there means an opener has played it since.
bool playedWhileOpen(const Clip& panel) { return panel.frame() == 2 && panel.playing(); }

// Starts the closing frames after a button; frame 3 tells a button from an opener by this.
void closeBy(Clip& panel, int frame) {
  memory(panel).closingByButton = true;
  if (frame == 3)
    panel.play();
  else
    panel.stopAt(frame);
}

bool takeClosing(Clip& panel) { return std::exchange(memory(panel).closingByButton, false); }

void hideAndWait(Clip& panel) {
  panel.stop();
  panel.setVisible(false);
}

void showButtons(Clip& panel, ResultButton shown) {
  panel.child(data::names::kOkButton).setVisible(shown == ResultButton::Ok);
  panel.child("keepbtn").setVisible(shown == ResultButton::Keep);
  panel.child("trybtn").setVisible(shown == ResultButton::Try);
}

// The buttons answer once per opening: a second click before the panel has gone on (a quick
// double click) does nothing, until the panel opens again and puts its handlers anew.
template <class F>
void putHandler(Clip& panel, const char* button, F handler) {
  memory(panel).answered = false;
  panel.child(button).onClick([ref = panel.ref(), handler]() {
    Clip* p = ref.get();
    if (!p || std::exchange(memory(*p).answered, true)) return;
    handler(*p);
  });
}

// ---------------------------------------------------------------- final result

data::Outcome outcomeOf(const data::FinalResultCopy& row, double score, double money) {
  if (score < row.failBelow) return money >= row.moneyLine ? data::kFailedWithMoney : data::kFailedBroke;
  if (score >= row.passLow && score <= row.passHigh) return data::kPassed;
  return data::kBeyondBand;
}

void askForInterstitial(Clip& c) {
  Ads* ads = c.platform().ads;
  if (!ads) return;
  ads->useInterstitialUnit(c.platform().adSettings.interstitialId);
  if (ads->interstitialReady())
    ads->showInterstitial();
  else
    ads->requestInterstitial();
}

// Every button of a final first undoes what a later opener wrote into it.
void keepFinalAsItWas(Clip& panel) { absorbNewcomer(panel, playedWhileOpen(panel), false); }

// OK keeps the level's score (stored now, or handed on to the level's end) and closes.
void acceptFinal(Clip& panel, const data::FinalResultCopy& row) {
  keepFinalAsItWas(panel);
  double score = panel.child(row.scoreField).number();
  if (row.storesAtOk) {
    if (SlotStore* slots = panel.platform().slots) storeBestScore(*slots, slotOfLevel(row.level), score);
  } else {
    Clip& root = panel.root();
    root.child(keptScoreName(row.level)).setText(formatNumber(score));
    root.setVar(handedOnVar(row.level), 1);
  }
  closeBy(panel, 3);
}

void openFinal(Clip& c, const data::FinalResultCopy& row) {
  if (std::exchange(memory(c).reopened, false)) {  // back from an opener that played it while open
    c.stop();
    return;
  }
  c.setVisible(true);
  Clip& score = c.child(row.scoreField);
  score.setPosition(data::kScoreOpenX, data::kScoreOpenY);
  c.stop();
  takeOpener(c, false);
  c.parent().child(data::names::kDayDial).child(data::names::kClockHolder).timer(data::names::kClockTimer).stop();
  data::Outcome o = outcomeOf(row, score.number(), c.parent().child(data::kMoney).number());
  showButtons(c, o.button);
  c.child("starmc").stopAt(o.starFrame);
  c.child("catt").stopAt(o.moodFrame);
  putHandler(c, data::names::kOkButton, [&row](Clip& p) { acceptFinal(p, row); });
  putHandler(c, "keepbtn", [](Clip& p) {
    keepFinalAsItWas(p);
    closeBy(p, 4);
  });
  putHandler(c, "trybtn", [](Clip& p) {
    keepFinalAsItWas(p);
    closeBy(p, 3);
  });
  askForInterstitial(c);
}

// Frame 3: OK or Try moves the root from the play screen to the level's end.
void closeFinal(Clip& c) {
  if (!takeClosing(c)) {  // an opener played the open final: it stays as it was
    keepFinalAsItWas(c);
    memory(c).reopened = true;
    c.stopAt(2);
    return;
  }
  Clip& root = c.root();
  root.stopAt(root.frame() + 1);
  c.stopAt(1);
}

// Frame 4: Keep leaves the level for the menu route; nothing is stored.
void leaveFinal(Clip& c) {
  takeClosing(c);
  c.root().playFrom(2);
  c.stopAt(1);
}

// ---------------------------------------------------------------- harvest report

void keepReport(Clip& panel) {
  absorbNewcomer(panel, playedWhileOpen(panel), true);
  Clip& score = panel.child(data::names::kReportScore);
  score.setPosition(data::kScoreKeptX, data::kScoreKeptY);
  // A profit that is not a number adds nothing, so that the kept profit stays one.
  const double profit = score.number();
  Clip& kept = panel.parent().find("goal2/cprofit");
  if (!std::isnan(profit)) kept.setNumber(kept.number() + profit);
  popFront(panel);
  closeBy(panel, 3);
}

// OK and Try never show on a report; they would close it unkept.
void dropReport(Clip& panel) {
  absorbNewcomer(panel, playedWhileOpen(panel), true);
  popFront(panel);
  closeBy(panel, 3);
}

void openReport(Clip& c) {
  c.setVisible(true);
  Clip& score = c.child(data::names::kReportScore);
  score.setPosition(data::kScoreOpenX, data::kScoreOpenY);
  c.stop();
  takeOpener(c, true);
  if (score.number() < 0) {
    c.child("catt").stopAt(data::kReportLossMood);
  } else {
    c.child("starmc").stopAt(data::kReportProfitStar);
    c.child("catt").stopAt(data::kReportProfitMood);
  }
  showButtons(c, ResultButton::Keep);
  putHandler(c, data::names::kOkButton, dropReport);
  putHandler(c, "keepbtn", keepReport);
  putHandler(c, "trybtn", dropReport);
}

// Frames 3 and 4: the report closes; a report that arrived while it was open opens next.
void closeReport(Clip& c) {
  bool byButton = takeClosing(c);
  absorbNewcomer(c, !byButton, true);
  if (!byButton) {  // an opener played the open report: the newcomer waits its turn
    c.stopAt(2);
    return;
  }
  c.stopAt(1);
  if (queued(c) > 0) {
    showFront(c);
    c.play();
  }
}

// ---------------------------------------------------------------- kinds

struct Labels {
  const char* title;
  const char* score;
  const char* firstMoney;
  const char* secondMoney;
};

void placeLabel(KindBuilder& b, const char* words, double x, double y, const char* kind = kLabelKind) {
  b.child("", kind, 1, 4, x, y).text(words);
}

// The parts every panel has. In `sukses2` only the kept profit shows.
void placeParts(KindBuilder& b, const Labels& words, bool finalOfGoals, const char* keepKind, const char* starsKind) {
  placeLabel(b, words.title, data::kResultTitleX, data::kResultTitleY, kTitleKind);
  b.child("starmc", starsKind, 1, 4, data::kResultStarsX, data::kResultStarsY);
  b.child("catt", kMoodKind, 1, 4, data::kResultMoodX, data::kResultMoodY);
  placeLabel(b, words.score, kLabelX, kScoreY);
  b.child(data::names::kReportScore, kFigureKind, 1, 4, kFieldX, kScoreY);
  if (finalOfGoals) {
    b.hidden();
    b.child(data::names::kSecondReportScore, kFigureKind, 1, 4, kFieldX, kScoreY);
  }
  if (words.firstMoney) placeLabel(b, words.firstMoney, kLabelX, kFirstMoneyY);
  b.child(data::names::kReportMoney, kFigureKind, 1, 4, kFieldX, kFirstMoneyY);
  if (finalOfGoals) b.hidden();
  if (words.secondMoney) placeLabel(b, words.secondMoney, kLabelX, kSecondMoneyY);
  b.child(data::names::kReportFishValue, kFigureKind, 1, 4, kFieldX, kSecondMoneyY);
  if (finalOfGoals) b.hidden();
  b.child(data::names::kOkButton, kOkKind, 1, 4, kButtonX, kButtonY).hidden();
  b.child("keepbtn", keepKind, 1, 4, kButtonX, kButtonY).hidden();
  b.child("trybtn", kTryKind, 1, 4, kButtonX, kButtonY).hidden();
}

ClipKind finalResultKind(std::string id, const data::FinalResultCopy& row) {
  bool ofGoals = row.scoreField == data::names::kSecondReportScore;
  KindBuilder b(std::move(id));
  b.frames(4).look(kPanelLook);
  // A failed final's Keep takes the player back to the menu: its button says so.
  if (ofGoals)
    placeParts(b, {"Level result", "Kept profit", nullptr, nullptr}, true, kMenuKind, kOutcomeKind);
  else
    placeParts(b, {"Level result", "Score", "Money", "Fish value"}, false, kMenuKind, kOutcomeKind);
  b.script(1, hideAndWait)
      .script(2, [&row](Clip& c) { openFinal(c, row); })
      .script(3, closeFinal)
      .script(4, leaveFinal);
  return b.build();
}

ClipKind harvestReportKind(std::string id) {
  KindBuilder b(std::move(id));
  b.frames(4).look(kPanelLook);
  placeParts(b, {"Harvest report", "Profit", "Cost", "Revenue"}, false, kKeepKind, kHarvestKind);
  b.script(1, hideAndWait).script(2, openReport).script(3, closeReport).script(4, closeReport);
  return b.build();
}

void registerParts(KindLibrary& lib) {
  ff::addTextFieldKind(
      lib, kFigureKind,
      {0, data::kResultFigureRise, data::kResultFigureW, data::kResultFigureH, pictures::kText, kCharcoal, "", 30},
      "0");
  ff::addTextFieldKind(
      lib, kLabelKind,
      {0, data::kResultLabelRise, data::kResultLabelW, data::kResultLabelH, pictures::kText, kCharcoal, "", 24});
  ff::addTextFieldKind(
      lib, kTitleKind,
      {0, data::kResultTitleRise, data::kResultTitleW, data::kResultTitleH, pictures::kText, kCharcoal, "", 36});
  // The outcome picture: frames 1 and 2 a failed level, 3 and 4 a passed one; a harvest report's
  // shows its crate on every frame. Mood: frames 2 to 6.
  for (auto [id, picture] : {std::pair{kOutcomeKind, pictures::kOutcome}, std::pair{kHarvestKind, pictures::kHarvest}})
    lib.add(KindBuilder(id)
                .frames(4)
                .stopsOn(1)
                .look({0, 0, data::kResultStarsW, data::kResultStarsH, picture, 0xF2C200FF, "", 0})
                .build());
  lib.add(KindBuilder(kMoodKind)
              .frames(6)
              .stopsOn(1)
              .look({0, 0, data::kResultMoodSize, data::kResultMoodSize, pictures::kMood, 0x4A90D9FF, "", 0})
              .build());
  auto button = [&](const char* id, const char* words) {
    ff::addButtonKind(lib, id,
                      common::buttonLook(data::kResultButtonW, data::kResultButtonH, words, 24, common::kLeaf));
  };
  button(kOkKind, "OK");
  button(kKeepKind, "Keep");
  button(kMenuKind, "Menu");
  button(kTryKind, "Try");
}

}  // namespace

void registerResultPanels(KindLibrary& library) {
  registerParts(library);
  for (const auto& row : data::kFinalResults) {
    if (data::hasHarvestReport(row.level)) {
      library.add(harvestReportKind(kinds::resultPanel(row.level)));
      library.add(finalResultKind(kinds::finalResult(row.level), row));
    } else {
      library.add(finalResultKind(kinds::resultPanel(row.level), row));
    }
  }
}

}  // namespace ff::shell
