// A pond tool: always armed, it waits with its handle transparent at home. A press with one
// portion in stock picks the handle up; a release over the drop zone of a pond that holds fish
// spends the portion on that pond. Every other release only sends the handle home. The tools
// refuse silently.
#include <cmath>
#include <limits>

#include "data/farm_layout.hpp"
#include "data/instance_names.hpp"
#include "data/picture_names.hpp"
#include "data/pond_fields.hpp"
#include "data/pond_tools.hpp"
#include "data/sounds.hpp"
#include "farm/farm_common.hpp"

namespace ff::farm {
namespace {

using data::ToolCopy;
using data::ToolNames;

constexpr const char* kZoneAreaKind = "farm.zone.area";

std::string zoneKind(int pond) { return "farm.zone.P" + std::to_string(pond); }
std::string handleKind(data::ToolKind kind) {
  return kind == data::ToolKind::Feeding ? "farm.handle.feed" : "farm.handle.medicine";
}
std::string splashKind(data::SplashForm form) {
  switch (form) {
    case data::SplashForm::Feeding: return kFeedSplashKind;
    case data::SplashForm::FeedingWithSellHint: return kFeedHintSplashKind;
    case data::SplashForm::Medicine: return kMedicineSplashKind;
  }
  return "";
}
const char* zoneName(int pond) { return data::kToolZones[size_t(pond - 1)]; }

// A drop zone lies over its pond site; the tool stands at its own origin on the farm.
data::FarmPos zonePlace(int pond, data::FarmPos tool) {
  const data::FarmPos site = data::pondLayout(pond).site;
  return {site.x + data::kZoneInset - tool.x, site.y + data::kZoneInset - tool.y};
}

// How far back a feeding moves the hunger holder. A fish weight that is 0, negative or not a
// number would make the length unbounded or a move forward: the holder then restarts its
// schedule from frame 2, as an unbounded rewind does. A rewind never moves a holder forward.
double feedingLength(const ToolCopy& copy, double fish, double weight) {
  if (copy.length == data::RewindLength::Fixed) return copy.fixedLength;
  if (!(weight > 0)) return std::numeric_limits<double>::infinity();
  const double k = roundHalfUp((data::kRewindFishTerm / fish + data::kRewindWeightTerm / weight) * data::kRewindScale);
  return k >= 1 ? k : 1;
}

void sendHome(Clip& handle, const ToolCopy& copy) {
  handle.setPosition(copy.home.x, copy.home.y);
  handle.setAlpha(0);
}

// A press on the handle picks a portion up, when the stock holds one.
void pickUp(Clip& tool, const ToolCopy& copy) {
  const ToolNames& names = data::toolNames(copy.kind);
  Clip& farm = tool.parent();
  Clip& handle = tool.child(names.handle);
  if (farm.child(names.stock).number() >= names.portion) {
    playEffect(tool, data::kPickUpSound);
    if (copy.hidesOther) farm.child(names.other).setVisible(false);
    handle.setAlpha(1);
    handle.beginCarry();
  } else {
    handle.setAlpha(0);
  }
}

// Spends one portion on pond p.
void applyTo(Clip& tool, const ToolCopy& copy, int pond) {
  const ToolNames& names = data::toolNames(copy.kind);
  Clip& farm = tool.parent();
  popUp(farm, names.popUp, 1, common::signedText('-', names.portion));
  Clip& stock = farm.child(names.stock);
  stock.setNumber(stock.number() - names.portion);
  Clip& holder = farm.child(pondName(names.holder, pond));
  if (copy.kind == data::ToolKind::Feeding) {
    const double fish = farm.child(pondName(data::kFishCount, pond)).number();
    const double weight = farm.child(pondName(data::kFishWeight, pond)).number();
    rewind(holder, feedingLength(copy, fish, weight));
  } else {
    holder.child(data::names::kDeathRate).setText(data::kDoseDeathRate);
    rewind(holder, copy.fixedLength);
  }
  if (copy.counts) countOne(farm, data::cycleCounter(names.counter, pond));
  tool.child(pondName(names.splash, pond)).play();
}

// The object under the released handle, looking through the other tool: a closing entry may
// show that tool again during a carry, and the medicine tool's zones lie over the feeding tool's.
Clip& underHandle(Clip& tool, Clip& handle, const ToolNames& names) {
  const Clip* other = &tool.parent().child(names.other);
  return handle.zoneUnder([other](const Clip& c) { return &c == other; });
}

// The release gives the portion to the stocked pond whose zone it lies on, if any, and sends
// the handle home.
void drop(Clip& tool, const ToolCopy& copy) {
  const ToolNames& names = data::toolNames(copy.kind);
  Clip& farm = tool.parent();
  Clip& handle = tool.child(names.handle);
  Clip& under = underHandle(tool, handle, names);
  int taker = 0;
  for (int pond = 1; pond <= copy.ponds && taker == 0; ++pond) {
    if (under.isNull() || &under.parent() != &tool.child(zoneName(pond))) continue;
    if (!(farm.child(names.stock).number() >= names.portion)) continue;
    if (!(farm.child(pondName(data::kFishCount, pond)).number() > 0)) continue;
    taker = pond;
  }
  if (taker > 0) applyTo(tool, copy, taker);
  sendHome(handle, copy);
  if (copy.hidesOther) farm.child(names.other).setVisible(true);
  handle.endCarry();
}

ClipKind buildTool(std::string id, const ToolCopy& copy, data::FarmPos at) {
  const ToolNames& names = data::toolNames(copy.kind);
  KindBuilder b(std::move(id));
  for (int pond = 1; pond <= copy.ponds; ++pond) {
    const data::FarmPos zone = zonePlace(pond, at);
    b.child(zoneName(pond), zoneKind(pond), 1, 1, zone.x, zone.y);
  }
  for (int pond = 1; pond <= copy.ponds; ++pond) {
    const data::FarmPos zone = zonePlace(pond, at);
    const double dy = copy.kind == data::ToolKind::Feeding ? 0 : data::kSplashH + data::kSplashInset;
    b.child(pondName(names.splash, pond), splashKind(copy.splash), 1, 1, zone.x + data::kSplashInset,
            zone.y + data::kSplashInset + dy);
  }
  b.child(names.handle, handleKind(copy.kind), 1, 1, copy.home.x, copy.home.y);
  b.stopsOn(1, [copy](Clip& tool) {
    const ToolNames& n = data::toolNames(copy.kind);
    Clip& handle = tool.child(n.handle);
    Clip* self = &tool;  // the handle goes with its tool
    handle.onPointerDown([self, copy] { pickUp(*self, copy); });
    handle.onPointerUp([self, copy] { drop(*self, copy); });
    handle.setAlpha(0);
  });
  return b.build();
}

void registerToolParts(KindLibrary& lib) {
  if (lib.contains(kZoneAreaKind)) return;
  const float w = static_cast<float>(data::kSiteW - 2 * data::kZoneInset);
  const float h = static_cast<float>(data::kSiteH - 2 * data::kZoneInset);
  addLook(lib, kZoneAreaKind, Look{0, 0, w, h, pictures::kDropZone, 0xFFFFFF20, "", 0});
  for (int pond = 1; pond <= data::kMaxPonds; ++pond)
    lib.add(KindBuilder(zoneKind(pond)).child("", kZoneAreaKind, 1, 1, 0, 0).build());
  const float hw = static_cast<float>(data::kHandleW), hh = static_cast<float>(data::kHandleH);
  addLook(lib, handleKind(data::ToolKind::Feeding),
          Look{-hw / 2, -hh / 2, hw, hh, pictures::kFeedTool, kGold, "Feed fish", 17});
  addLook(lib, handleKind(data::ToolKind::Medicine),
          Look{-hw / 2, -hh / 2, hw, hh, pictures::kMedicineTool, kCream, "Heal fish", 17});
}

}  // namespace

void registerPondTools(KindLibrary& library) {
  registerToolParts(library);
  for (const auto& level : data::kLevelTools) {
    library.add(buildTool(feedingToolKind(level.level), level.feeding, data::kFeedingToolPlace));
    if (level.medicine)
      library.add(buildTool(medicineToolKind(level.level), *level.medicine, data::kMedicineToolPlace));
  }
}

}  // namespace ff::farm
