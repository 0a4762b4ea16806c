/*
 * Works out what a clip on a farm screen stands for from its kind id, name, picture, position and
 * place in the clip tree, so that the drawing code can ask about one clip at a time. `farmLevel`
 * is the base of nearly all of it: a query climbs from the clip to the farm expected above it and
 * gives up when that yields level 0. The level then picks the farm's row, whose pond counts bound
 * the search for a pond number from 1. The only state kept here is tables of names built on first
 * use; clips are read, never changed.
 */
#include "desktop/farm_view.hpp"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "data/exit_dialogs.hpp"
#include "data/farm_layout.hpp"
#include "data/instance_names.hpp"
#include "data/kinds.hpp"
#include "data/market_controls.hpp"
#include "data/market_layout.hpp"
#include "data/picture_names.hpp"
#include "data/pond_fields.hpp"
#include "data/pond_tools.hpp"
#include "data/result_panel_table.hpp"

namespace ff::desktop {

namespace {

// The kind ids that a farm screen and its dialogs carry, and the titles of its pond dialogs, made
// once: the renderer asks for every clip it draws.
struct LevelIds {
  // Pond arrays are indexed by pond - 1.
  std::string farm, feedTruck, medicineTruck;
  std::string fishTruck[data::kMaxPonds], fishSale[data::kMaxPonds];
  std::string fishTruckTitle[data::kMaxPonds], fishSaleTitle[data::kMaxPonds];
};

// A pond dialog's title names its pond on a farm of more than one.
std::string pondWords(const char* what, const char* join, int pond, int ponds) {
  // "Fish seed" with " for pond ", pond 2 of 3, gives "Fish seed for pond 2"; on a farm of one
  // pond it stays "Fish seed".
  std::string words = what;
  if (ponds > 1) words += join + std::to_string(pond);
  return words;
}

const LevelIds& levelIds(int level) {
  static const std::vector<LevelIds> ids = [] {
    // One row more than there are levels: row 0 stays empty, so a level is its own index.
    std::vector<LevelIds> out(data::kLevels + 1);
    for (int l = 1; l <= data::kLevels; ++l) {
      LevelIds& row = out[size_t(l)];
      row.farm = kinds::farmScreen(l);
      row.feedTruck = kinds::feedTruck(l);
      row.medicineTruck = kinds::medicineTruck(l);
      const int ponds = data::farmLevel(l).ponds;
      for (int pond = 1; pond <= data::kMaxPonds; ++pond) {
        row.fishTruck[pond - 1] = kinds::fishTruck(l, pond);
        row.fishSale[pond - 1] = kinds::fishSale(l, pond);
        row.fishTruckTitle[pond - 1] = pondWords("Fish seed", " for pond ", pond, ponds);
        row.fishSaleTitle[pond - 1] = pondWords("Fish sale", ", pond ", pond, ponds);
      }
    }
    return out;
  }();
  // The index is not checked, so callers must rule out level 0 first. The reference stays good
  // because the table never changes once built.
  return ids[size_t(level)];
}

// Whether name is base followed by the pond's suffix.
bool isPondName(std::string_view name, std::string_view base, int pond) {
  // The prefix test must come first: substr throws when base is longer than name. The rest must
  // equal the suffix exactly, so a longer name sharing the base does not match.
  return name.starts_with(base) && name.substr(base.size()) == data::pondNames(pond).suffix;
}

}  // namespace

int farmLevel(const Clip& c) {
  if (c.isNull()) return 0;
  const std::string& id = c.kind().id;
  for (int level = 1; level <= data::kLevels; ++level)
    if (id == levelIds(level).farm) return level;
  return 0;
}

namespace {

// The child of a dialog that shows its truck.
const Clip* truckOf(const Clip& dialog) {
  // Looks at direct children only and takes the first with the truck picture.
  for (const auto& part : dialog.children())
    if (part->kind().look.picture == pictures::kTruck) return part.get();
  return nullptr;
}

}  // namespace

// A clip that fails the first test leaves `open` untouched; past it `open` is reset, so a later
// false still wipes what the caller had there.
bool openDialog(const Clip& c, OpenDialog& open) {
  const int level = farmLevel(c.parent());
  if (level == 0 || !c.visible() || c.frame() < data::kEntryFrame || c.frame() > data::kExitFrame) return false;
  const std::string& id = c.kind().id;
  const LevelIds& ids = levelIds(level);
  const int ponds = data::farmLevel(level).ponds;
  open = OpenDialog{};
  if (id == ids.feedTruck) {
    open.title = "Feed for the farm";
  } else if (id == ids.medicineTruck) {
    open.title = "Medicine for the farm";
  } else {
    // A match sets `open.pond`, which ends the loop; 0 afterwards means that the clip is no dialog
    // of this farm.
    for (int pond = 1; pond <= ponds && open.pond == 0; ++pond) {
      if (id == ids.fishTruck[pond - 1])
        open.title = ids.fishTruckTitle[pond - 1];
      else if (id == ids.fishSale[pond - 1])
        open.title = ids.fishSaleTitle[pond - 1], open.sale = true;
      else
        continue;
      open.pond = pond;
    }
    if (open.pond == 0) return false;
  }
  const Clip* truck = truckOf(c);
  // Waiting needs both the armed frame and a truck that has stopped; a dialog without a truck
  // never waits.
  open.waits = c.frame() == data::kArmedFrame && truck && !truck->playing();
  return true;
}

// Tries three places in turn: directly on the farm, inside the day dial, and inside a pond tool.
// The result is the closed pond's number, or 0.
int closedPondPart(const Clip& c) {
  const Clip& parent = c.parent();
  int level = farmLevel(parent);
  const std::string& name = c.name();
  if (level > 0) {  // a holder of a pond the level never builds
    const data::FarmLevel& row = data::farmLevel(level);
    // With 1 buildable pond of 3, ponds 2 and 3 are tested; when all can be built the loop does
    // not run.
    for (int pond = row.buildable + 1; pond <= row.ponds; ++pond)
      for (std::string_view base :
           {data::names::kHungerStatus, data::names::kWaterStatus, data::names::kSicknessStatus})
        if (isPondName(name, base, pond)) return pond;
    return 0;
  }
  level = farmLevel(parent.parent());
  if (level == 0) return 0;
  const int buildable = data::farmLevel(level).buildable;
  if (parent.name() == data::names::kDayDial) {  // a pond's daily gain under the dial
    // Runs to kMaxPonds, not to the farm's own pond count, so gains of ponds the farm lacks count
    // as closed too.
    for (int pond = buildable + 1; pond <= data::kMaxPonds; ++pond)
      if (name == data::pondNames(pond).dailyGain) return pond;
    return 0;
  }
  const int pond = toolZonePond(c);
  // A clip that is no tool zone gives pond 0, which is never above the buildable count.
  return pond > buildable ? pond : 0;
}

// Anything but a farm's day dial gets the full pond count, meaning no limit.
int dialOpenPonds(const Clip& c) {
  const int level = farmLevel(c.parent());
  if (level == 0 || c.name() != data::names::kDayDial) return data::kMaxPonds;
  return data::farmLevel(level).buildable;
}

// The zone's parent must be one of the tools and its grandparent the farm.
int toolZonePond(const Clip& c) {
  const Clip& tool = c.parent();
  if (farmLevel(tool.parent()) == 0) return 0;
  bool isTool = false;
  for (std::string_view name : data::kBothTools) isTool = isTool || tool.name() == name;
  if (!isTool) return 0;
  for (int pond = 1; pond <= data::kMaxPonds; ++pond)
    if (c.name() == data::kToolZones[size_t(pond - 1)]) return pond;
  return 0;
}

namespace {

bool pondPicture(std::string_view picture) {
  for (const char* p : {pictures::kPondDry, pictures::kPondBuilt, pictures::kPondWater, pictures::kPondWaterLow,
                        pictures::kPondFish, pictures::kPondClosed})
    if (picture == p) return true;
  return false;
}

}  // namespace

// The plot is known by its place alone: x and y must equal the pond's site exactly, so a picture
// shifted even slightly belongs to no pond.
int plotPond(const Clip& c) {
  if (!pondPicture(c.kind().look.picture) || farmLevel(c.parent()) == 0) return 0;
  for (int pond = 1; pond <= data::kMaxPonds; ++pond) {
    const data::FarmPos site = data::pondLayout(pond).site;
    if (c.x() == site.x && c.y() == site.y) return pond;
  }
  return 0;
}

int buttonPond(const Clip& c) {
  if (!c.kind().button) return 0;
  const int level = farmLevel(c.parent());
  if (level == 0 || data::farmLevel(level).ponds <= 1) return 0;
  const std::string& name = c.name();
  for (int pond = 1; pond <= data::kMaxPonds; ++pond) {
    // Build buttons have a full name per pond in the layout, while the others are a base name plus
    // the pond's suffix.
    if (name == data::pondLayout(pond).buildButton) return pond;
    for (std::string_view base : {data::names::kFillButton, data::names::kDrainButton, data::names::kBuyFishButton,
                                  data::names::kSellFishButton})
      if (isPondName(name, base, pond)) return pond;
  }
  return 0;
}

SkyBadge skyBadge(const Clip& c) {
  if (farmLevel(c.parent()) == 0) return SkyBadge::None;
  if (c.name() == data::names::kDayBadge) return SkyBadge::Day;
  if (c.name() == data::names::kNightBadge) return SkyBadge::Night;
  return SkyBadge::None;
}

bool skyBadgeNow(const Clip& c, SkyBadge badge) {
  const Clip& dial = c.parent().child(data::names::kDayDial);
  // Without a dial that can turn, it is always day.
  if (dial.isNull() || dial.frameCount() <= 1) return badge == SkyBadge::Day;
  // The first half of the dial is day. With 241 frames, frame 120 gives 238 < 240, day, and frame
  // 121 gives 240 < 240, night.
  const bool day = 2 * (dial.frame() - 1) < dial.frameCount() - 1;
  return day == (badge == SkyBadge::Day);
}

bool harvestReportTitle(const Clip& c) {
  const Clip& panel = c.parent();
  if (!c.kind().textField || panel.name() != data::names::kResult) return false;
  const int level = farmLevel(panel.parent());
  // The level test matters because the same panel name holds the final result on levels 1 and 2.
  // The title is told from the panel's other text fields by its position.
  return level > 0 && data::hasHarvestReport(level) && c.x() == data::kResultTitleX && c.y() == data::kResultTitleY;
}

bool pondEmptied(const Clip& farm, int pond) {
  const Clip& weight = farm.child(std::string(data::kFishWeight) + data::pondNames(pond).suffix);
  // A missing weight field counts as not emptied.
  return !weight.isNull() && weight.number() == 0;
}

const Clip* shownTopWeightBadge(const Clip& farm, int pond) {
  // Must precede the array lookup below, which has no bounds check.
  if (pond < 1 || pond > data::kMaxPonds) return nullptr;
  static const std::array<std::string_view, data::kMaxPonds> kNames{data::pondInstance(data::kTopWeightMarker, 1),
                                                                    data::pondInstance(data::kTopWeightMarker, 2),
                                                                    data::pondInstance(data::kTopWeightMarker, 3)};
  const Clip& badge = farm.child(kNames[size_t(pond - 1)]);
  return !badge.isNull() && badge.visible() ? &badge : nullptr;
}

bool backAgainLine(const Clip& c) {
  const Clip& dialog = c.parent();
  // The dialog has to hang directly on the root, so its parent may have no parent.
  if (!c.kind().textField || dialog.isNull() || !dialog.parent().parent().isNull()) return false;
  bool exitDialog = false;
  for (const data::ExitDialog& d : data::kExitDialogs) exitDialog = exitDialog || dialog.name() == d.instance;
  // The line's place is the sum of the dialog's corner and the offsets inside it, compared
  // exactly; placing the line by other numbers would stop it being recognised.
  return exitDialog && c.x() == data::kDialogX + data::kDialogLineX &&
         c.y() == data::kDialogY + data::kDialogButtonY + data::kDialogAgainDy;
}

}  // namespace ff::desktop
