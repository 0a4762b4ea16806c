/*
 * Brings one pond's buttons, fish pictures and status clips into line with the fish left in it
 * after a sale. settlePond binds the pond to its farm and picks one of three paths, and each path
 * stops the dialog on its idle frame. The two paths for a pond without fish also zero its weight
 * and open the farm's result panel, filled by one of two formulas. The fish count must be up to
 * date before the call, since it alone tells a stocked pond from an empty one.
 */
#include "market/harvest.hpp"
#include "data/instance_names.hpp"
#include "data/pond_fields.hpp"

#include "market/dialog.hpp"

namespace ff::market {
namespace {

// at() finds clips by suffix and counter() by number, so both must name the same pond. The farm is
// held by reference, so a Pond must not outlive that clip.
struct Pond {
  Clip& farm;
  std::string suffix;
  int number;
  Clip& at(const std::string& base) const { return farm.child(base + suffix); }
  Clip& counter(const char* base) const { return farm.child(data::cycleCounter(base, number)); }
};

void stockedPond(Clip& dialog, const Pond& p, const data::FishSaleCopy& row) {
  p.at(data::names::kBuyFishButton).setVisible(false);
  p.at(data::names::kSellFishButton).setVisible(true);
  // A row with tutorialHarvest set leaves the drain button as it was; its harvest keeps the water
  // in the pond.
  if (!row.tutorialHarvest) p.at(data::names::kDrainButton).setVisible(true);
  dialog.stopAt(data::kIdleFrame);
}

// Levels 1 and 2: the level's final result, the money and fish value less the whole-farm deduction.
void wholeFarmFormula(const Pond& p) {
  Clip& panel = p.farm.child(data::names::kResult);
  Clip& smoney = panel.child(data::names::kReportMoney);
  Clip& fmoney = panel.child(data::names::kReportFishValue);
  smoney.setText(p.farm.child(data::kMoney).text());
  fmoney.setNumber(
      roundHalfUp(p.at(data::kFishCount).number() * p.at(data::kFishWeight).number() / data::kGramsPerKilogram));
  // Reads back the panel's own two fields, so both must be set before this step; the fish value
  // enters already rounded.
  panel.child(data::names::kReportScore)
      .setNumber(roundHalfUp(smoney.number() + (fmoney.number() - data::kWholeFarmDeduction)));
  panel.play();
}

// Levels 3 to 6: the pond cycle's cost against its revenue; the cycle counters start again.
void cycleFormula(Clip& dialog, const Pond& p) {
  dialog.stopAt(data::kIdleFrame);
  Clip& panel = p.farm.child(data::names::kResult);
  Clip& smoney = panel.child(data::names::kReportMoney);
  Clip& fmoney = panel.child(data::names::kReportFishValue);
  Clip& revenue = p.counter(data::names::kSaleCounter);
  Clip& feedings = p.counter(data::names::kFeedingsCounter);
  Clip& doses = p.counter(data::names::kDosesCounter);
  Clip& fills = p.counter(data::names::kFillsCounter);
  // In this formula the money field carries the cycle's cost, not the farm's money.
  smoney.setNumber(data::kCycleBaseCost + data::kCycleCostPerFeeding * feedings.number() +
                   data::kCycleCostPerDose * doses.number() + data::kCycleCostPerFill * fills.number());
  fmoney.setNumber(revenue.number());
  // Revenue 500 against a cost of 320 gives 180; a cycle that cost more than it earned gives a
  // negative result.
  panel.child(data::names::kReportScore).setNumber(roundHalfUp(fmoney.number() - smoney.number()));
  // These are references to the live counters, so they may be cleared only after the cost and the
  // revenue have been read.
  for (Clip* c : {&revenue, &feedings, &doses, &fills}) c->setText("0");
  panel.play();
}

void harvest(Clip& dialog, const Pond& p, const data::FishSaleCopy& row) {
  p.at(data::names::kBuyFishButton).setVisible(false);
  p.at(data::names::kSellFishButton).setVisible(false);
  p.at(data::kFishWeight).setNumber(0);
  p.at(data::names::kDrainButton).setVisible(false);
  p.at(data::names::kFillButton).setVisible(true);
  for (const char* holder : {data::names::kHungerStatus, data::names::kSicknessStatus, data::names::kWaterStatus})
    p.at(holder).stopAt(1);
  p.at(data::names::kStockedPondFill).stopAt(1);
  for (const char* picture : {data::names::kFishPictures[2], data::names::kFishPictures[1],
                              data::names::kFishPictures[0], data::names::kPondLowWater, data::names::kPondWater})
    p.at(picture).setVisible(false);
  p.at(data::names::kEmptyPondFill).stopAt(1);
  p.at(data::kTopWeightMarker).setVisible(false);
  if (row.formula() == data::HarvestFormula::Cycle) {
    cycleFormula(dialog, p);
  } else {
    // Unlike cycleFormula, this formula does not stop the dialog, so the branch does it
    // afterwards.
    wholeFarmFormula(p);
    dialog.stopAt(data::kIdleFrame);
  }
}

// The tutorial farm's pond stays full of water, ready for the next fish truck.
void tutorialHarvest(Clip& dialog, const Pond& p) {
  p.at(data::names::kBuyFishButton).setVisible(true);
  p.at(data::names::kSellFishButton).setVisible(false);
  // Looked up without the pond suffix: this button belongs to the farm as a whole.
  p.farm.child(data::names::kBuyFeedButton).setVisible(false);
  p.at(data::names::kHungerStatus).stopAt(1);
  for (const char* picture :
       {data::names::kFishPictures[2], data::names::kFishPictures[1], data::names::kFishPictures[0]})
    p.at(picture).setVisible(false);
  p.at(data::kFishWeight).setNumber(0);
  p.at(data::kTopWeightMarker).setVisible(false);
  wholeFarmFormula(p);
  dialog.stopAt(data::kIdleFrame);
}

}  // namespace

void settlePond(Clip& dialog, const data::FishSaleCopy& row) {
  Pond p{farmOf(dialog), pondSuffix(row.pond), row.pond};
  if (p.at(data::kFishCount).number() > 0)
    stockedPond(dialog, p, row);
  else if (row.tutorialHarvest)
    tutorialHarvest(dialog, p);
  else
    harvest(dialog, p, row);
}

}  // namespace ff::market
