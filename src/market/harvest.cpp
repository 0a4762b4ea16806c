#include "market/harvest.hpp"

#include "market/dialog.hpp"

namespace ff::market {
namespace {

struct Pond {
  Clip& farm;
  std::string suffix;
  int number;
  Clip& at(const std::string& base) const { return farm.child(base + suffix); }
  Clip& counter(const char* base) const { return farm.child(base + std::to_string(number)); }
};

void stockedPond(Clip& dialog, const Pond& p, const data::FishSaleCopy& row) {
  p.at("buyikanbtn").setVisible(false);
  p.at("sellikanbtn").setVisible(true);
  if (!row.tutorialHarvest) p.at("buangairbtn").setVisible(true);
  dialog.stopAt(data::kIdleFrame);
}

// Levels 1 and 2: the level's final result, the money less 500.
void wholeFarmFormula(const Pond& p) {
  Clip& panel = p.farm.child("sukses");
  Clip& smoney = panel.child("smoney");
  Clip& fmoney = panel.child("fmoney");
  smoney.setText(p.farm.child("jmluang").text());
  fmoney.setNumber(roundHalfUp(p.at("jmlikan").number() * p.at("brtikan").number() / 1000));
  panel.child("tscore").setNumber(roundHalfUp(smoney.number() + (fmoney.number() - 500)));
  panel.play();
}

// Levels 3 to 6: the pond cycle's cost against its revenue; the cycle counters start again.
void cycleFormula(Clip& dialog, const Pond& p) {
  dialog.stopAt(data::kIdleFrame);
  Clip& panel = p.farm.child("sukses");
  Clip& smoney = panel.child("smoney");
  Clip& fmoney = panel.child("fmoney");
  Clip& revenue = p.counter("jualx");
  Clip& feedings = p.counter("pakanx");
  Clip& doses = p.counter("obatx");
  Clip& fills = p.counter("airx");
  smoney.setNumber(150 + 13 * feedings.number() + 100 * doses.number() + 10 * fills.number());
  fmoney.setNumber(revenue.number());
  panel.child("tscore").setNumber(roundHalfUp(fmoney.number() - smoney.number()));
  for (Clip* c : {&revenue, &feedings, &doses, &fills}) c->setText("0");
  panel.play();
}

void harvest(Clip& dialog, const Pond& p, const data::FishSaleCopy& row) {
  p.at("buyikanbtn").setVisible(false);
  p.at("sellikanbtn").setVisible(false);
  p.at("brtikan").setNumber(0);
  p.at("buangairbtn").setVisible(false);
  p.at("isiairbtn").setVisible(true);
  for (const char* holder : {"statlapar", "statsakit", "statair"}) p.at(holder).stopAt(1);
  p.at("kolam803k").stopAt(1);
  for (const char* picture : {"kolam3k100", "kolam2k100", "kolam1k100", "kolam3k80", "kolam100"})
    p.at(picture).setVisible(false);
  p.at("kolam80").stopAt(1);
  p.at("maxmc").setVisible(false);
  if (row.formula() == data::HarvestFormula::Cycle) {
    cycleFormula(dialog, p);
  } else {
    wholeFarmFormula(p);
    dialog.stopAt(data::kIdleFrame);
  }
}

// The tutorial farm's pond stays full of water, ready for the next fish truck.
void tutorialHarvest(Clip& dialog, const Pond& p) {
  p.at("buyikanbtn").setVisible(true);
  p.at("sellikanbtn").setVisible(false);
  p.farm.child("buypakanbtn").setVisible(false);
  p.at("statlapar").stopAt(1);
  for (const char* picture : {"kolam3k100", "kolam2k100", "kolam1k100"}) p.at(picture).setVisible(false);
  p.at("brtikan").setNumber(0);
  p.at("maxmc").setVisible(false);
  wholeFarmFormula(p);
  dialog.stopAt(data::kIdleFrame);
}

}  // namespace

void settlePond(Clip& dialog, const data::FishSaleCopy& row) {
  Pond p{farmOf(dialog), pondSuffix(row.pond), row.pond};
  if (p.at("jmlikan").number() > 0)
    stockedPond(dialog, p, row);
  else if (row.tutorialHarvest)
    tutorialHarvest(dialog, p);
  else
    harvest(dialog, p, row);
}

}  // namespace ff::market
