// A pond build clip: the farm's build button plays it; it hides that button, builds for its
// frames (data/pond_builds.hpp) and then shows the built pond and its fill button and takes the price. A pond is built
// once per visit of its level: nothing sends the clip back.
#include "data/farm_layout.hpp"
#include "data/instance_names.hpp"
#include "data/picture_names.hpp"
#include "data/pond_builds.hpp"
#include "data/pond_fields.hpp"
#include "farm/farm_common.hpp"

namespace ff::farm {
namespace {

using data::BuildClose;

void parkBuildButtons(Clip& farm) {
  for (const auto& pond : data::kPondLayouts)
    farm.child(pond.buildButton).setPosition(data::kParkedByBuild.x, data::kParkedByBuild.y);
}

// Puts the three build buttons back on their homes, leaving their visibility alone.
void buildButtonsHome(Clip& farm) {
  for (const auto& pond : data::kPondLayouts)
    farm.child(pond.buildButton).setPosition(pond.buildHome.x, pond.buildHome.y);
}

ClipKind buildPondBuild(const data::PondBuild& row) {
  const data::PondLayout& pond = data::pondLayout(row.pond);
  KindBuilder b(buildClipKind(row.level, row.pond));
  b.frames(data::kBuildFrames);
  b.look(Look{0, 0, data::kBuildClipW, data::kBuildClipH, pictures::kExcavator, kGold, "Building", 14});
  b.stopsOn(1, [](Clip& c) { c.setVisible(false); });
  b.script(data::kBuildStarts, [row, &pond](Clip& c) {
    c.setVisible(true);
    Clip& farm = c.parent();
    farm.child(pond.buildButton).setVisible(false);
    if (row.parks) parkBuildButtons(farm);
    if (row.sound) playEffect(c, data::kBuildSound);
  });
  b.stopsOn(data::kBuildFrames, [row, &pond](Clip& c) {
    c.setVisible(false);  // the digger leaves; the built pond shows
    Clip& farm = c.parent();
    farm.child(pond.builtPicture).setVisible(true);
    farm.child(pondName(data::names::kFillButton, row.pond)).setVisible(true);
    popUp(farm, data::names::kMoneyDown, 1, common::signedText('-', row.price));
    Clip& money = farm.child(data::kMoney);
    money.setNumber(money.number() - row.price);
    switch (row.close) {
      case BuildClose::Nothing: break;
      case BuildClose::FillHint: farm.child(data::names::kFillHint).play(); break;
      case BuildClose::Goal: farm.child(data::names::kFirstGoal).play(); break;
      case BuildClose::GoalThenHomes:
        farm.child(data::names::kFirstGoal).play();
        buildButtonsHome(farm);
        break;
      case BuildClose::HomesThenGoal:
        buildButtonsHome(farm);
        farm.child(data::names::kFirstGoal).play();
        break;
    }
  });
  return b.build();
}

}  // namespace

void registerPondBuilds(KindLibrary& library) {
  for (const auto& row : data::kPondBuilds) library.add(buildPondBuild(row));
}

}  // namespace ff::farm
