// What the desktop draws from a farm screen's state, on small stand-in farms that carry the
// game's kind ids, names and places: the pond an open dialog serves is ringed and named in its
// drop zone, which shows only while the truck waits; a plot the level never builds is drawn
// closed; the banner has a band of its own outside the stage; the quit and leave dialogs dim
// nothing behind them; panels are solid.
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "data/exit_dialogs.hpp"
#include "data/farm_layout.hpp"
#include "data/kinds.hpp"
#include "data/market_layout.hpp"
#include "data/picture_names.hpp"
#include "data/pond_fields.hpp"
#include "desktop/farm_view.hpp"
#include "desktop/pictures.hpp"
#include "game.hpp"
#include "platform/sdl/stage_fit.hpp"
#include "software_stage.hpp"

using namespace ff;

namespace {

using sdltest::Pixel;

// Both tests use loose ranges, not exact colours. Blue tells them apart: golden needs it below
// 110, sandy between 101 and 169.
bool golden(Pixel p) { return p.r > 200 && p.g > 150 && p.b < 110; }
bool sandy(Pixel p) { return p.r > 190 && p.g > 160 && p.b > 100 && p.b < 170; }

class FarmPicturesTest : public sdltest::SoftwareStage {
 protected:
  void SetUp() override {
    SoftwareStage::SetUp();
    lib_.add(KindBuilder("grass").look(Look{0, 0, 1600, 900, pictures::kPanel, 0x6A994EFF, "", 0}).build());
    lib_.add(KindBuilder("plot")
                 .look(Look{0, 0, float(data::kSiteW), float(data::kSiteH), pictures::kPondDry, 0, "", 0})
                 .build());
    lib_.add(KindBuilder("plot.closed")
                 .look(Look{0, 0, float(data::kSiteW), float(data::kSiteH), pictures::kPondClosed, 0, "", 0})
                 .build());
    lib_.add(KindBuilder("truck")
                 .frames(19)
                 .stopsOn(1)
                 .stopsOn(2)
                 .stopsOn(3)
                 .stopsOn(4)
                 .stopsOn(19)
                 .look(Look{-260, -100, 520, 200, pictures::kTruck, 0xD9534FFF, "", 0})
                 .build());
    lib_.add(KindBuilder("zone.area")
                 .look(Look{-150, -70, 300, 140, pictures::kDropZone, 0x5CB85C80, "Drop here", 0})
                 .build());
    lib_.add(KindBuilder("zone").child("", "zone.area", 1, 1).build());
    lib_.add(KindBuilder("badge")
                 .look(Look{0, 0, float(data::kTopWeightMarkerW), float(data::kTopWeightMarkerH), pictures::kMarker,
                            0xF2CC8FFF, "Max weight", 14})
                 .build());
  }
  // A farm screen of the level with its three plots (those past the ponds it builds closed, as
  // the farm pictures them), each with its "Max weight" badge, and the market dialogs given
  // (kind ids).
  void farm(int level, const std::vector<std::pair<std::string, std::string>>& dialogs) {
    for (const auto& [name, id] : dialogs)
      lib_.add(
          KindBuilder(id)
              .frames(data::kExitFrame)
              .stopsOn(data::kIdleFrame)
              .stopsOn(data::kArmedFrame)
              .child("truckikan", "truck", data::kEntryFrame, data::kExitFrame, data::kTruckSpot.x, data::kTruckSpot.y)
              .child("target1", "zone", data::kEntryFrame, data::kExitFrame, data::kDropZoneSpot.x,
                     data::kDropZoneSpot.y)
              .build());
    KindBuilder b(kinds::farmScreen(level));
    b.child("", "grass", 1, 1);
    for (int pond = 1; pond <= data::kMaxPonds; ++pond)
      b.child("", pond > data::farmLevel(level).buildable ? "plot.closed" : "plot", 1, 1, data::pondLayout(pond).site.x,
              data::pondLayout(pond).site.y);
    for (int pond = 1; pond <= data::kMaxPonds; ++pond)
      b.child(std::string(data::pondInstance(data::kTopWeightMarker, pond)), "badge", 1, 1,
              data::pondLayout(pond).site.x + data::kTopWeightMarkerAt.x,
              data::pondLayout(pond).site.y + data::kTopWeightMarkerAt.y);
    for (const auto& [name, id] : dialogs) b.child(name, id, 1, 1);
    lib_.add(b.stopsOn(1).build());
    start(kinds::farmScreen(level));
  }
  // A root holding the grass and the clips given (name, kind, x, y).
  void rootWith(const std::vector<std::tuple<std::string, std::string, double, double>>& clips) {
    KindBuilder root("root");
    root.child("", "grass", 1, 1);
    for (const auto& [name, kind, x, y] : clips) root.child(name, kind, 1, 1, x, y);
    lib_.add(root.stopsOn(1).build());
    start();
  }
  Clip& find(const std::string& path) { return stage_->find(path); }
  // A point on the left of the ring that marks a pond (just outside its bank).
  static std::pair<int, int> ringPoint(int pond) {
    const data::FarmPos site = data::pondLayout(pond).site;
    return {int(site.x) - 10, int(site.y + data::kSiteH / 2)};
  }
};

}  // namespace

TEST_F(FarmPicturesTest, AnOpenDialogRingsItsOwnPondAndNamesItWhileItsTruckWaits) {
  farm(5, {{"beliikanmc", kinds::fishTruck(5, 1)}, {"jualiikanmc_2", kinds::fishSale(5, 2)}});
  Clip& sale = find("jualiikanmc_2");
  const auto [x1, y1] = ringPoint(1);
  const auto [x2, y2] = ringPoint(2);
  EXPECT_FALSE(golden(at(x2, y2))) << "no dialog open";

  sale.stopAt(data::kArmedFrame);
  desktop::OpenDialog open;
  ASSERT_TRUE(desktop::openDialog(sale, open));
  EXPECT_EQ(open.pond, 2);
  EXPECT_EQ(open.title, "Fish sale, pond 2");
  EXPECT_TRUE(open.waits);
  EXPECT_TRUE(golden(at(x2, y2)));
  EXPECT_FALSE(golden(at(x1, y1))) << "pond 1's dialog is closed";
  // The zone's title band is dark behind light words; without the zone, the truck shows.
  const int zx = int(data::kDropZoneSpot.x), zy = int(data::kDropZoneSpot.y - 70 + 20);
  const Pixel waiting = at(zx - 120, zy);

  find("jualiikanmc_2/truckikan").play();  // driving off
  ASSERT_TRUE(desktop::openDialog(sale, open));
  EXPECT_FALSE(open.waits);
  const Pixel leaving = at(zx - 120, zy);
  EXPECT_GT(std::abs(waiting.g - leaving.g) + std::abs(waiting.r - leaving.r), 40) << "the zone is still drawn";
  EXPECT_TRUE(golden(at(x2, y2))) << "the pond stays ringed until the dialog closes";

  sale.stopAt(data::kIdleFrame);
  EXPECT_FALSE(desktop::openDialog(sale, open));
  EXPECT_FALSE(golden(at(x2, y2)));
}

// The ring round the pond being sold crosses the top of the pond's "Max weight" badge: the
// badge stays whole over it, and where the badge is hidden the ring shows.
TEST_F(FarmPicturesTest, ThePondsMaxWeightBadgeIsDrawnOverTheRingRoundThePond) {
  farm(5, {{"jualiikanmc_2", kinds::fishSale(5, 2)}});
  Clip& sale = find("jualiikanmc_2");
  Clip& badge = find(std::string(data::pondInstance(data::kTopWeightMarker, 2)));
  const data::FarmPos site = data::pondLayout(2).site;
  // The badge's middle band, clear of its round ends; the ring crosses it on its way round.
  const int left = int(site.x + data::kTopWeightMarkerAt.x + data::kTopWeightMarkerH / 2 + 2);
  const int right =
      int(site.x + data::kTopWeightMarkerAt.x + data::kTopWeightMarkerW - data::kTopWeightMarkerH / 2 - 2);
  const int top = int(site.y + data::kTopWeightMarkerAt.y + 3);
  const int bottom = int(site.y + data::kTopWeightMarkerAt.y + data::kTopWeightMarkerH - 3);
  auto band = [&] {
    scene_->draw(*stage_);
    SDL_RenderFlush(renderer_);
    std::vector<Pixel> out;
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x) {
        Uint32 v = static_cast<Uint32*>(surface_->pixels)[y * (surface_->pitch / 4) + x];
        out.push_back({int((v >> 16) & 255), int((v >> 8) & 255), int(v & 255)});
      }
    return out;
  };
  const std::vector<Pixel> alone = band();
  sale.stopAt(data::kArmedFrame);
  const std::vector<Pixel> ringed = band();
  ASSERT_EQ(alone.size(), ringed.size());
  int changed = 0;
  for (size_t i = 0; i < alone.size(); ++i)
    changed +=
        std::abs(alone[i].r - ringed[i].r) + std::abs(alone[i].g - ringed[i].g) + std::abs(alone[i].b - ringed[i].b) >
        24;
  EXPECT_EQ(changed, 0) << "of " << alone.size() << " pixels of the badge";

  badge.setVisible(false);
  int lit = 0;
  for (const Pixel& p : band()) lit += golden(p);
  EXPECT_GT(lit, 20) << "the ring shows where the badge is hidden";
}

TEST_F(FarmPicturesTest, DialogTitlesNameWhatTheySellAndThePondOnlyOnFarmsOfManyPonds) {
  struct Case {
    int level;
    std::string id;
    int pond;
    const char* title;
  };
  const Case cases[] = {
      {5, kinds::fishTruck(5, 3), 3, "Fish seed for pond 3"},
      {6, kinds::fishSale(6, 1), 1, "Fish sale, pond 1"},
      {1, kinds::fishTruck(1, 1), 1, "Fish seed"},
      {1, kinds::fishSale(1, 1), 1, "Fish sale"},
      {4, kinds::feedTruck(4), 0, "Feed for the farm"},
      {2, kinds::medicineTruck(2), 0, "Medicine for the farm"},
  };
  for (const Case& c : cases) {
    KindLibrary lib;
    lib.add(KindBuilder(c.id).frames(data::kExitFrame).stopsOn(1).stopsOn(data::kArmedFrame).build());
    lib.add(KindBuilder(kinds::farmScreen(c.level)).child("dialog", c.id, 1, 1).stopsOn(1).build());
    lib.link();
    HeadlessPlatform platform{"/nonexistent"};
    Stage stage(lib, platform.platform);
    stage.launch(kinds::farmScreen(c.level));
    Clip& dialog = stage.find("dialog");
    desktop::OpenDialog open;
    EXPECT_FALSE(desktop::openDialog(dialog, open)) << c.title << " while idle";
    dialog.stopAt(data::kEntryFrame);
    ASSERT_TRUE(desktop::openDialog(dialog, open)) << c.title;
    EXPECT_EQ(open.pond, c.pond) << c.title;
    EXPECT_EQ(open.title, c.title);
    EXPECT_FALSE(open.waits) << c.title << ": no truck";
  }
}

TEST(FarmPlots, TheFarmPicturesThePlotsItNeverBuildsClosed) {
  KindLibrary lib;
  buildGame(lib);
  for (int level = 1; level <= data::kLevels; ++level) {
    const data::FarmLevel& row = data::farmLevel(level);
    std::vector<int> closed, open;  // the ponds whose site each kind of plot stands on
    for (const Placement& p : lib.find(kinds::farmScreen(level))->placements) {
      const std::string_view picture = p.kind->look.picture;
      if (picture != pictures::kPondClosed && picture != pictures::kPondDry) continue;
      for (int pond = 1; pond <= data::kMaxPonds; ++pond)
        if (p.x == data::pondLayout(pond).site.x && p.y == data::pondLayout(pond).site.y)
          (picture == pictures::kPondClosed ? closed : open).push_back(pond);
    }
    std::vector<int> wantClosed, wantOpen;
    for (int pond = 1; pond <= row.ponds; ++pond) (pond > row.buildable ? wantClosed : wantOpen).push_back(pond);
    EXPECT_EQ(closed, wantClosed) << "level " << level;
    EXPECT_EQ(open, wantOpen) << "level " << level;
  }
}

TEST_F(FarmPicturesTest, PartsOfPlotsTheLevelNeverBuildsAreDrawnFaint) {
  // Level 2 builds pond 1 only; level 4 ponds 1 and 2; level 5 all three.
  const int closed[][3] = {{0, 2, 3}, {0, 0, 3}, {0, 0, 0}};
  const int levels[] = {2, 4, 5};
  for (int i = 0; i < 3; ++i) {
    KindLibrary lib;
    lib.add(KindBuilder("holder").build());
    lib.add(KindBuilder("dial")
                .child("brtt", "holder", 1, 1)
                .child("brtt2", "holder", 1, 1)
                .child("brtt3", "holder", 1, 1)
                .build());
    KindBuilder b(kinds::farmScreen(levels[i]));
    for (const char* holder : {"statlapar", "statair", "statsakit_2", "statsakit_3"}) b.child(holder, "holder", 1, 1);
    b.child("daymc", "dial", 1, 1);
    lib.add(b.stopsOn(1).build());
    lib.link();
    HeadlessPlatform platform{"/nonexistent"};
    Stage stage(lib, platform.platform);
    stage.launch(kinds::farmScreen(levels[i]));
    // The schedule holders of those ponds are drawn faint; those of the ponds the level builds
    // are not.
    EXPECT_EQ(desktop::closedPondPart(stage.find("statlapar")), 0);
    EXPECT_EQ(desktop::closedPondPart(stage.find("statair")), 0);
    EXPECT_EQ(desktop::closedPondPart(stage.find("statsakit_2")), closed[i][1]);
    EXPECT_EQ(desktop::closedPondPart(stage.find("statsakit_3")), closed[i][2]);
    // So are their daily gains under the day dial, and the dial's rows that name them.
    EXPECT_EQ(desktop::closedPondPart(stage.find("daymc/brtt")), 0);
    EXPECT_EQ(desktop::closedPondPart(stage.find("daymc/brtt2")), closed[i][1]);
    EXPECT_EQ(desktop::closedPondPart(stage.find("daymc/brtt3")), closed[i][2]);
    EXPECT_EQ(desktop::dialOpenPonds(stage.find("daymc")), closed[i][1] ? 1 : closed[i][2] ? 2 : 3);
    EXPECT_EQ(desktop::dialOpenPonds(stage.find("statair")), 3);
  }
}

// Both samples sit at the same offset within their plots and both plots use the same kind, so only
// the closed state can make them differ.
TEST_F(FarmPicturesTest, AClosedPlotShowsNoDiggingGround) {
  farm(2, {});
  const data::FarmPos one = data::pondLayout(1).site, three = data::pondLayout(3).site;
  // Just inside the bank, left of the middle: sand on a plot ready to dig.
  EXPECT_TRUE(sandy(at(int(one.x + 40), int(one.y + data::kSiteH / 2))));
  EXPECT_FALSE(sandy(at(int(three.x + 40), int(three.y + data::kSiteH / 2))));
}

// The banner has a band of its own along the top of the window, the window's width: at every
// window size the stage is drawn under it the same with the banner or without, and the banner
// shows in the band.
TEST_F(FarmPicturesTest, TheBannerHasABandOfItsOwnAndCoversNothingOfTheStage) {
  lib_.add(KindBuilder("notice").look(Look{0, 0, 400, 100, pictures::kNotice, 0, "Game over", 20}).build());
  lib_.add(KindBuilder("ok").look(Look{0, 0, 90, 50, pictures::kButton, 0xE07A5FFF, "OK", 0}).build());
  rootWith({{"gameover", "notice", 640, 5}, {"okbtn", "ok", 940, 20}});
  for (const auto& [w, h] : {std::pair{1600, 900}, {960, 540}, {1920, 1080}, {1280, 1024}, {2560, 1080}}) {
    SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
    const sdl::StageFit fit = sdl::fitStage(w, h);
    EXPECT_EQ(fit.band.x, 0);
    EXPECT_EQ(fit.band.y, 0);
    EXPECT_EQ(fit.band.w, w);
    EXPECT_GE(fit.stage.y, fit.band.h);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr);
    auto drawn = [&](bool banner) {
      sdl::SceneRenderer scene(renderer, desktop::gameLook(), false);
      scene.drawWindow(*stage_, banner, w, h);
      SDL_RenderFlush(renderer);
      const auto* px = static_cast<const uint32_t*>(surface->pixels);
      return std::vector<uint32_t>(px, px + size_t(surface->pitch / 4) * size_t(h));
    };
    const std::vector<uint32_t> bare = drawn(false), withBanner = drawn(true);
    const size_t row = size_t(surface->pitch / 4);
    int stageDiffers = 0, bandDiffers = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const bool differs = bare[size_t(y) * row + size_t(x)] != withBanner[size_t(y) * row + size_t(x)];
        if (y < fit.band.h)
          bandDiffers += differs;
        else
          stageDiffers += differs;
      }
    EXPECT_EQ(stageDiffers, 0);
    EXPECT_GT(bandDiffers, w);  // the strip is drawn across the band
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
}

// The buttons behind a Back dialog can still be pressed: nothing behind it is dimmed.
TEST_F(FarmPicturesTest, TheQuitAndLeaveDialogsDimNothingBehindThem) {
  lib_.add(KindBuilder("exit").frames(3).stopsOn(1).stopsOn(2).stopsOn(3).build());
  rootWith({{data::kQuitDialog, "exit", 0, 0}, {data::kLeaveDialog, "exit", 0, 0}});
  const Pixel open = at(100, 800);
  for (const data::ExitDialog& d : data::kExitDialogs) {
    Clip& dialog = find(d.instance);
    for (int frame : {2, 3}) {
      dialog.stopAt(frame);
      EXPECT_NEAR(at(100, 800).g, open.g, 2) << d.instance << " on frame " << frame;
    }
    dialog.stopAt(1);
    EXPECT_NEAR(at(100, 800).g, open.g, 2) << d.instance << " closed";
  }
}

// Both looks have an opacity of 240 out of 255 over pure red, which has no green. Blended, the
// note's green of 243 would fall to about 229 and miss the limit of 230; drawn solid, it passes.
TEST_F(FarmPicturesTest, PanelsAndNoticesAreSolidWhateverTheirColoursOpacity) {
  lib_.add(KindBuilder("red").look(Look{0, 0, 1600, 900, pictures::kPanel, 0xFF0000FF, "", 0}).build());
  lib_.add(KindBuilder("card").look(Look{0, 0, 300, 200, pictures::kPanel, 0xFFF8E7F0, "", 0}).build());
  lib_.add(KindBuilder("note").look(Look{0, 0, 300, 200, pictures::kNotice, 0xFFF3C4F0, "", 0}).build());
  rootWith({{"", "red", 0, 0}, {"card", "card", 200, 300}, {"note", "note", 800, 300}});
  // Each point lies 150 right of and 120 below its panel's corner, well inside the 300 by 200 box.
  for (const Pixel p : {at(350, 420), at(950, 420)}) {
    EXPECT_GT(p.g, 230) << "red shows through";
    EXPECT_GT(p.b, 180) << "red shows through";
  }
}
