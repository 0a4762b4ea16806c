// What a full-stage backdrop hides is not drawn at all: only a backdrop that is shown, fully
// opaque and over the whole stage may hide what lies under it.
#include <functional>

#include "data/picture_names.hpp"
#include "software_stage.hpp"

using namespace ff;

namespace {

// root: a "sky" backdrop, a red "square" at 0, 300 (200 x 200), then a green "cover" backdrop.
class BackdropCover : public sdltest::SoftwareStage {
 protected:
  void SetUp() override {
    SoftwareStage::SetUp();
    lib_.add(KindBuilder("sky").look(Look{0, 0, 1600, 900, pictures::kBackground, 0x2040C0FF, "", 0}).build());
    lib_.add(KindBuilder("square").look(Look{0, 0, 200, 200, pictures::kPanel, 0xFF0000FF, "", 0}).build());
    lib_.add(KindBuilder("cover").look(Look{0, 0, 1600, 900, pictures::kBackground, 0x20C040FF, "", 0}).build());
    lib_.add(KindBuilder("root")
                 .child("sky", "sky", 1, 1)
                 .child("square", "square", 1, 1, 0, 300)
                 .child("cover", "cover", 1, 1)
                 .stopsOn(1)
                 .build());
    start();
  }
  // Whether the square shows at (x, y): the pixel there changes when it is hidden.
  bool squareShows(int x, int y) {
    const sdltest::Pixel shown = at(x, y);
    stage_->find("square").setVisible(false);
    const sdltest::Pixel hidden = at(x, y);
    stage_->find("square").setVisible(true);
    return shown.r != hidden.r || shown.g != hidden.g || shown.b != hidden.b;
  }
};

}  // namespace

TEST_F(BackdropCover, OnlyAShownOpaqueBackdropOverTheWholeStageHidesWhatIsUnderIt) {
  const struct {
    const char* what;
    std::function<void(Clip&)> cover;
    int x, y;
    bool shows;
  } cases[] = {
      {"an opaque backdrop over the stage", [](Clip&) {}, 150, 400, false},
      {"a half-faded backdrop", [](Clip& c) { c.setAlpha(0.5); }, 150, 400, true},
      {"a nearly opaque backdrop", [](Clip& c) { c.setAlpha(0.98); }, 150, 400, true},
      {"a hidden backdrop", [](Clip& c) { c.setVisible(false); }, 150, 400, true},
      {"a backdrop moved right, left of it", [](Clip& c) { c.setX(40); }, 20, 400, true},
      {"a backdrop moved right, under it", [](Clip& c) { c.setX(40); }, 150, 400, false},
      {"a backdrop moved down, above it", [](Clip& c) { c.setY(320); }, 150, 310, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Clip& cover = stage_->find("cover");
    cover.setVisible(true);
    cover.setAlpha(1);
    cover.setPosition(0, 0);
    c.cover(cover);
    EXPECT_EQ(squareShows(c.x, c.y), c.shows);
  }
}

TEST_F(BackdropCover, WithoutAnyBackdropTheStageIsFilledWithTheSky) {
  stage_->find("sky").setVisible(false);
  stage_->find("cover").setVisible(false);
  const sdltest::Pixel sky = at(1500, 850);
  EXPECT_EQ(sky.r, 143);
  EXPECT_EQ(sky.g, 211);
  EXPECT_EQ(sky.b, 244);
}
