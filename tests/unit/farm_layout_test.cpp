// The layout rules that the farm's scenarios rely on, checked on every level's farm screen as the
// game builds it: the names each farm declares, buttons under 100 units, drop zones clear of the
// handles' homes, handles apart, and notices and hints clear of both.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "data/farm_layout.hpp"
#include "data/kinds.hpp"
#include "data/life_layout.hpp"
#include "game.hpp"
#include "platform/headless/headless.hpp"
#include "platform/runtime/runtime.hpp"

namespace ff {
namespace {

class FarmScreen {
 public:
  explicit FarmScreen(int level) {
    buildGame(library_, false);
    stage_ = std::make_unique<Stage>(library_, platform_.platform);
    stage_->launch(kinds::farmScreen(level));
  }
  Clip& farm() const { return stage_->root(); }
  Rect box(const Clip& c) const { return stage_->bounds(c); }
  Rect ownBoxOnStage(const Clip& c) const {
    Rect own = c.ownBox();
    return {own.x + stage_->globalX(c) - c.x(), own.y + stage_->globalY(c) - c.y(), own.w, own.h};
  }
  // A box of the given size at the clip's place, for a clip that shows its words in a child.
  Rect sizedAt(const Clip& c, double w, double h) const { return {stage_->globalX(c), stage_->globalY(c), w, h}; }

 private:
  KindLibrary library_;
  HeadlessPlatform platform_{"/nonexistent-farm-layout-test"};
  std::unique_ptr<Stage> stage_;
};

using Names = std::vector<std::string>;

// The names each farm screen declares, by the groups they come in.
const Names kEveryFarm = {"jmluang",  "jmlpakan",    "jmlobat",    "pakanbg",     "obatbg",     "sisapakan",
                          "sisaobat", "buypakanbtn", "buyobatbtn", "belipakanmc", "beliobatmc", "kasihpakanmc",
                          "uangmin",  "uangplus",    "pakanplus",  "pakanmin",    "obatplus",   "obatmin",
                          "daymc",    "siang",       "malam",      "gameover",    "sukses"};
// Pond 1's names on every farm; the three-pond farms add kPondOneOfThree.
const Names kPondOne = {"jmlikan",     "brtikan",    "statusbg",    "maxmc",       "ikanplus",
                        "ikanmin",     "brtplus",    "brtmin",      "build1btn",   "build1",
                        "kolam0",      "isiairbtn",  "isiair",      "buangairbtn", "kolam80",
                        "kolam100",    "kolam1k100", "kolam2k100",  "kolam3k100",  "buyikanbtn",
                        "sellikanbtn", "beliikanmc", "jualiikanmc", "statlapar",   "statair"};
const Names kPondOneOfThree = {"isiair2", "buangair", "kolam803k", "kolam3k80", "statsakit"};
const Names kTutorialFarm = {"statikan",    "tutbuild",      "tutisiair", "tutikan",    "tutpakan",
                             "tutisipakan", "tutkasihpakan", "tutjual",   "tutjualikan"};
const Names kThreePondFarms = {"kasihobatmc", "uangkrg", "uangkrgpkn", "uangkrgobat", "wrkrgpkn", "wrkrgobat"};
const Names kLevelsThreeToSix = {"jualx1", "jualx2", "jualx3", "pakanx1", "pakanx2", "pakanx3",
                                 "obatx1", "obatx2", "obatx3", "airx1",   "airx2",   "airx3",
                                 "goal1",  "goal1t", "goal2",  "goal2t",  "sukses2"};
const Names kLevelSixOnly = {"gameover2"};

// Pond 2's or pond 3's names: pond 1's with the suffix, but the build button, the build clip and
// the built pond's picture, which number the pond.
Names laterPond(int pond) {
  const std::string n = std::to_string(pond);
  Names out;
  for (const Names* group : {&kPondOne, &kPondOneOfThree})
    for (const std::string& name : *group) {
      if (name == "build1btn")
        out.push_back("build" + n + "btn");
      else if (name == "build1")
        out.push_back("build" + n);
      else if (name == "kolam0")
        out.push_back("kolam0" + n);
      else
        out.push_back(name + "_" + n);
    }
  return out;
}

Names expectedNames(int level) {
  std::vector<const Names*> groups{&kEveryFarm, &kPondOne};
  Names pond2 = laterPond(2), pond3 = laterPond(3);
  if (level == 1) groups.push_back(&kTutorialFarm);
  if (level >= 2) groups.insert(groups.end(), {&kPondOneOfThree, &pond2, &pond3, &kThreePondFarms});
  if (level >= 3) groups.push_back(&kLevelsThreeToSix);
  if (level == 6) groups.push_back(&kLevelSixOnly);
  Names out;
  for (const Names* g : groups) out.insert(out.end(), g->begin(), g->end());
  std::sort(out.begin(), out.end());
  return out;
}

// The instance names of the farm screen's children, sorted (a name twice is listed twice).
Names namedChildren(const Clip& farm) {
  Names out;
  for (const auto& c : farm.children())
    if (!c->name().empty() && c->name() != "goalwatcher") out.push_back(c->name());
  std::sort(out.begin(), out.end());
  return out;
}

std::string joined(const Names& names) {
  std::string out;
  for (const std::string& n : names) out += (out.empty() ? "" : " ") + n;
  return out;
}

TEST(FarmLayout, EachLevelDeclaresItsNames) {
  const size_t counts[] = {57, 119, 136, 136, 136, 137};
  for (int level = 1; level <= 6; ++level) {
    const Names expected = expectedNames(level);
    ASSERT_EQ(expected.size(), counts[level - 1]) << "the name lists of level " << level;
    FarmScreen screen(level);
    const Names actual = namedChildren(screen.farm());
    Names missing, extra;
    std::set_difference(expected.begin(), expected.end(), actual.begin(), actual.end(), std::back_inserter(missing));
    std::set_difference(actual.begin(), actual.end(), expected.begin(), expected.end(), std::back_inserter(extra));
    EXPECT_EQ(joined(missing), "") << "names missing on level " << level;
    EXPECT_EQ(joined(extra), "") << "names extra on level " << level;
  }
}

// The pond tools of a farm as the scenarios name them: the feeding tool on every farm and the
// medicine tool beside it on the three-pond farms, each with its handle and one drop zone per
// pond. A part that is missing is a failure of the test that asks, never a part left out.
struct PondTool {
  Clip* tool;
  Clip* handle;
  std::vector<Clip*> zones;
};

std::vector<PondTool> pondTools(const FarmScreen& screen, int level) {
  std::vector<std::pair<const char*, const char*>> named{{"kasihpakanmc", "kmakan"}};
  if (level >= 2) named.push_back({"kasihobatmc", "kobat"});
  const int ponds = level == 1 ? 1 : 3;
  std::vector<PondTool> tools;
  for (const auto& [name, handleName] : named) {
    Clip& t = screen.farm().child(name);
    Clip& handle = t.child(handleName);
    EXPECT_FALSE(handle.isNull()) << name << "/" << handleName << " on level " << level;
    if (handle.isNull()) continue;
    PondTool tool{&t, &handle, {}};
    for (int pond = 1; pond <= ponds; ++pond) {
      Clip& z = t.child("target" + std::to_string(pond));
      EXPECT_FALSE(z.isNull()) << name << "/target" << pond << " on level " << level;
      if (!z.isNull()) tool.zones.push_back(&z);
    }
    tools.push_back(tool);
  }
  return tools;
}

TEST(FarmLayout, ZonesHandlesNoticesAndHintsKeepApart) {
  for (int level = 1; level <= 6; ++level) {
    FarmScreen screen(level);
    std::vector<Rect> zones, handles;
    std::vector<std::pair<double, double>> homes;
    for (const PondTool& t : pondTools(screen, level)) {
      for (Clip* z : t.zones) zones.push_back(screen.box(*z));
      const Rect handle = screen.box(*t.handle);
      handles.push_back(handle);
      homes.push_back({handle.cx(), handle.cy()});
    }
    for (const Rect& z : zones)
      for (const auto& [hx, hy] : homes) EXPECT_FALSE(z.contains(hx, hy)) << "level " << level;
    for (size_t i = 0; i < handles.size(); ++i)
      for (size_t j = i + 1; j < handles.size(); ++j)
        EXPECT_FALSE(handles[i].overlaps(handles[j])) << "level " << level;

    for (const auto& c : screen.farm().children()) {
      const std::string& name = c->name();
      const bool notice =
          name.rfind("uangkrg", 0) == 0 || name.rfind("wrkrg", 0) == 0 || name.rfind("gameover", 0) == 0;
      const bool hint = name.rfind("tut", 0) == 0;
      if (c->kind().button) {
        EXPECT_LT(c->kind().look.w, 100) << name;
        EXPECT_LT(c->kind().look.h, 100) << name;
      }
      if (!notice && !hint) continue;
      Rect r = screen.ownBoxOnStage(*c);
      for (const Rect& z : zones) EXPECT_FALSE(r.overlaps(z)) << name << " on level " << level;
      for (const auto& [hx, hy] : homes) EXPECT_FALSE(r.contains(hx, hy)) << name << " on level " << level;
    }
  }
}

// A drop at a zone's centre meets the zone itself, not something lying over it. A drop looks
// past the other tool, as the game's does.
TEST(FarmLayout, ZoneCentresAreFree) {
  for (int level = 1; level <= 6; ++level) {
    FarmScreen screen(level);
    const std::vector<PondTool> tools = pondTools(screen, level);
    for (const PondTool& t : tools) {
      auto otherTool = [&tools, &t](const Clip& c) {
        return std::any_of(tools.begin(), tools.end(), [&](const PondTool& o) { return o.tool == &c && &o != &t; });
      };
      for (Clip* z : t.zones) {
        Rect r = screen.box(*z);
        Clip* hit = screen.farm().stage().topmostAt(r.cx(), r.cy(), nullptr, otherTool);
        ASSERT_NE(hit, nullptr);
        EXPECT_EQ(&hit->parent(), z) << t.tool->name() << "/" << z->name() << " on level " << level << " meets "
                                     << hit->name();
      }
    }
  }
}

// The whole game links with every kind it places registered: no placement across subsystems
// stands in as an empty clip.
TEST(FarmLayout, EveryPlacedKindIsRegistered) {
  KindLibrary library;
  buildGame(library, false);
  EXPECT_EQ(library.link(false), std::vector<std::string>{});
}

// Where the market dialogs meet the farm: with each dialog on its armed frame, its own refusal
// notices lie over no pond tool's drop zone, no handle's home (the tools' and its own), no farm
// button and no money or stock figure, its drop zone holds no handle's home, and a drop at the
// zone's centre meets the zone itself.
TEST(FarmLayout, MarketDialogsKeepClearOfTheFarmsZonesAndHandles) {
  for (int level = 1; level <= 6; ++level) {
    const int ponds = level == 1 ? 1 : 3;
    std::vector<std::string> dialogs{"belipakanmc", "beliobatmc"};
    for (const char* base : {"beliikanmc", "jualiikanmc"})
      for (int pond = 1; pond <= ponds; ++pond)
        dialogs.push_back(base + (pond == 1 ? std::string() : "_" + std::to_string(pond)));
    for (const std::string& name : dialogs) {
      FarmScreen screen(level);
      std::vector<Rect> zones;
      std::vector<std::pair<double, double>> homes;
      for (const PondTool& t : pondTools(screen, level)) {
        for (Clip* z : t.zones) zones.push_back(screen.box(*z));
        Rect h = screen.box(*t.handle);
        homes.push_back({h.cx(), h.cy()});
      }
      Clip& dialog = screen.farm().child(name);
      dialog.stopAt(28);
      for (const char* handle : {"karung1", "obat1", "ikan1", "jikan"})
        if (Clip& h = dialog.child(handle); !h.isNull()) {
          Rect r = screen.ownBoxOnStage(h);
          homes.push_back({r.cx(), r.cy()});
        }
      Clip& zone = dialog.child("target1");
      ASSERT_FALSE(zone.isNull()) << name;
      Rect zr = screen.box(zone);
      for (const auto& [hx, hy] : homes) EXPECT_FALSE(zr.contains(hx, hy)) << name << " on level " << level;
      for (const char* notice : {"uangkurang", "wrpenuh"}) {
        Clip& n = dialog.child(notice);
        if (n.isNull()) continue;
        Rect r = screen.ownBoxOnStage(n);
        for (const Rect& z : zones) EXPECT_FALSE(r.overlaps(z)) << name << "/" << notice << " on level " << level;
        for (const auto& [hx, hy] : homes)
          EXPECT_FALSE(r.contains(hx, hy)) << name << "/" << notice << " on level " << level;
        for (const char* field : {"jmluang", "jmlpakan", "jmlobat"})
          EXPECT_FALSE(r.overlaps(screen.ownBoxOnStage(screen.farm().child(field))))
              << name << "/" << notice << " over " << field;
        // The farm's buttons stay pressable while a dialog's notice shows.
        for (const auto& c : screen.farm().children()) {
          if (c->kind().button) {
            EXPECT_FALSE(r.overlaps(screen.ownBoxOnStage(*c))) << name << "/" << notice << " over " << c->name();
          }
        }
      }
      Clip* hit = screen.farm().stage().topmostAt(zr.cx(), zr.cy());
      ASSERT_NE(hit, nullptr) << name;
      EXPECT_EQ(&hit->parent(), &zone) << name << " on level " << level << " meets " << hit->name();
      // The build, fill and drain buttons stay pressable during a visit: nothing of the dialog
      // lies over them.
      for (const auto& c : screen.farm().children()) {
        const std::string& button = c->name();
        if (!c->kind().button || button.find("ikanbtn") != std::string::npos || button.rfind("buy", 0) == 0) continue;
        if (name == "jualiikanmc" && button == "build1btn") continue;  // pond 1 is built before it is sold
        c->setVisible(true);
        Rect b = screen.box(*c);
        Clip* top = screen.farm().stage().topmostAt(b.cx(), b.cy());
        EXPECT_EQ(top, c.get()) << button << " under " << name << " on level " << level << ": "
                                << (top ? top->name() : "nothing");
      }
    }
  }
}

// Everything the farm's market dialogs show on their armed frame (truck, drop zone, items), by
// dialog and part name.
std::vector<std::pair<std::string, Rect>> dialogParts(FarmScreen& screen, Clip& farm) {
  std::vector<std::pair<std::string, Rect>> parts;
  for (const auto& c : farm.children()) {
    if (c->kind().id.rfind("market.", 0) != 0) continue;
    c->stopAt(28);
    for (const auto& part : c->children())
      if (part->visible()) parts.push_back({c->name() + "/" + part->name(), screen.box(*part)});
    c->stopAt(1);
  }
  return parts;
}

// Each pond's own readouts stand by that pond: wholly on stage, within reach of its own site and
// nearer to it than to any other pond's, on no other pond's readouts, on no button's home, and
// clear of everything a market dialog shows on its armed frame (truck, drop zone, items) and of
// the pond tools' handles, so that no visit hides what a pond shows.
TEST(FarmLayout, PondReadoutsStandByTheirPondAndClearOfTheDialogs) {
  constexpr double kReach = 130;  // from the site's edge to a readout's centre
  auto distance = [](const Rect& r, double px, double py) {
    const double dx = std::max({r.x - px, 0.0, px - (r.x + r.w)}), dy = std::max({r.y - py, 0.0, py - (r.y + r.h)});
    return std::hypot(dx, dy);
  };
  for (int level = 1; level <= 6; ++level) {
    FarmScreen screen(level);
    Clip& farm = screen.farm();
    const int ponds = data::farmLevel(level).ponds;
    auto sited = [](int pond) {
      const data::FarmPos at = data::pondLayout(pond).site;
      return Rect{at.x, at.y, data::kSiteW, data::kSiteH};
    };
    // What must stay in sight, pond by pond; a holder keeps the room of its clocks under it.
    std::vector<std::vector<std::pair<std::string, Rect>>> readouts(ponds + 1);
    for (int pond = 1; pond <= ponds; ++pond) {
      const std::string suffix = pond == 1 ? "" : "_" + std::to_string(pond);
      for (const char* base : {"statusbg", "jmlikan", "brtikan"})
        readouts[pond].push_back({base + suffix, screen.ownBoxOnStage(farm.child(base + suffix))});
      for (const char* base : {"ikanplus", "ikanmin", "brtplus", "brtmin"})
        readouts[pond].push_back(
            {base + suffix, screen.sizedAt(farm.child(base + suffix), data::kPopUpW, data::kPopUpH)});
      for (const char* base : {"statlapar", "statair", "statsakit"}) {
        Clip& holder = farm.child(base + suffix);
        if (holder.isNull()) continue;
        Rect r = screen.ownBoxOnStage(holder);
        r.h = std::max(r.h, data::kHolderClockY + data::kClockH);
        readouts[pond].push_back({base + suffix, r});
      }
    }
    std::vector<std::pair<std::string, Rect>> keepOff;
    for (const auto& c : farm.children())
      if (c->kind().button) keepOff.push_back({c->name(), screen.ownBoxOnStage(*c)});
    for (const char* tool : {"kasihpakanmc", "kasihobatmc"})
      if (Clip& t = farm.child(tool); !t.isNull())
        keepOff.push_back({tool, screen.box(t.child(std::string(tool) == "kasihpakanmc" ? "kmakan" : "kobat"))});
    for (auto& part : dialogParts(screen, farm)) keepOff.push_back(std::move(part));
    for (int pond = 1; pond <= ponds; ++pond)
      for (const auto& [name, r] : readouts[pond]) {
        const std::string where = name + " on level " + std::to_string(level);
        EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= kStageWidth && r.y + r.h <= kStageHeight) << where;
        const double own = distance(sited(pond), r.cx(), r.cy());
        EXPECT_LE(own, kReach) << where << " stands " << own << " from its pond";
        for (int other = 1; other <= ponds; ++other) {
          if (other == pond) continue;
          EXPECT_LT(own, distance(sited(other), r.cx(), r.cy())) << where << " is nearer pond " << other;
          for (const auto& [otherName, o] : readouts[other])
            EXPECT_FALSE(r.overlaps(o)) << where << " over " << otherName;
        }
        for (const auto& [what, o] : keepOff) EXPECT_FALSE(r.overlaps(o)) << where << " under " << what;
      }
  }
}

// The goals stay in sight while a truck visits: no market dialog's part covers them.
TEST(FarmLayout, GoalsStayClearOfTheDialogs) {
  for (int level = 3; level <= 6; ++level) {
    FarmScreen screen(level);
    Clip& farm = screen.farm();
    const auto parts = dialogParts(screen, farm);
    for (const char* goal : {"goal1", "goal2"}) {
      const Rect r = screen.ownBoxOnStage(farm.child(goal));
      ASSERT_GT(r.w, 0) << goal << " on level " << level;
      for (const auto& [what, o] : parts)
        EXPECT_FALSE(r.overlaps(o)) << goal << " on level " << level << " under " << what;
    }
  }
}

}  // namespace
}  // namespace ff
