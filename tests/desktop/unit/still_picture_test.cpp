// Pictures that look the same from frame to frame are drawn once and copied afterwards: the
// copies must look like the drawing, and a change of look must show on the next frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "data/picture_names.hpp"
#include "desktop/scene_look.hpp"
#include "platform/headless/headless.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/sdl/offscreen.hpp"
#include "platform/sdl/renderer.hpp"

using namespace ff;

namespace {

// A panel with words, a translucent drop zone, a button at a place between two pixels and a
// stock gauge of five frames, on the software renderer over a 1600 x 900 surface.
class StillPictureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(target_.renderer(), nullptr);
    lib_.add(KindBuilder("panel").look(Look{0, 0, 300, 120, pictures::kPanel, 0, "Pond status", 24}).build());
    lib_.add(KindBuilder("zone").look(Look{0, 0, 240, 180, pictures::kDropZone, 0, "Drop here", 0}).build());
    lib_.add(KindBuilder("btn").button().look(Look{0, 0, 90, 60, pictures::kButton, 0, "Fill", 0}).build());
    lib_.add(
        KindBuilder("gauge").frames(5).stopsOn(1).look(Look{0, 0, 60, 80, pictures::kGauge, 0, "Feed", 0}).build());
    lib_.add(KindBuilder("root")
                 .child("panel", "panel", 1, 1, 100, 100)
                 .child("zone", "zone", 1, 1, 500, 100)
                 .child("btn", "btn", 1, 1, 900.5, 130.25)
                 .child("gauge", "gauge", 1, 1, 1100, 100)
                 .stopsOn(1)
                 .build());
    lib_.link();
    stage_ = std::make_unique<Stage>(lib_, headless_.platform);
    stage_->launch();
    scene_ = std::make_unique<sdl::SceneRenderer>(target_.renderer(), desktop::gameLook());
  }
  std::vector<uint32_t> frame() {
    scene_->draw(*stage_);
    return target_.pixels();
  }
  // The largest difference of a colour channel between two frames, within a stage box.
  static int largestDifference(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b, int x0, int y0, int x1,
                               int y1) {
    int most = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        uint32_t p = a[size_t(y) * 1600 + size_t(x)], q = b[size_t(y) * 1600 + size_t(x)];
        for (int shift = 0; shift < 24; shift += 8)
          most = std::max(most, std::abs(int((p >> shift) & 255) - int((q >> shift) & 255)));
      }
    return most;
  }

  sdl::OffscreenTarget target_;
  KindLibrary lib_;
  HeadlessPlatform headless_{"/nonexistent"};
  std::unique_ptr<Stage> stage_;
  std::unique_ptr<sdl::SceneRenderer> scene_;
};

TEST_F(StillPictureTest, CopiesLookLikeTheDrawing) {
  std::vector<uint32_t> drawn = frame();  // first sight: drawn
  frame();                                // seen twice: kept
  std::vector<uint32_t> copied = frame();
  // Rounding of translucent edges only: no shift, no darkened rim, nothing left out.
  EXPECT_LE(largestDifference(drawn, copied, 0, 0, 1600, 900), 12);
}

TEST_F(StillPictureTest, AChangedLookShowsOnTheNextFrame) {
  frame();
  frame();
  std::vector<uint32_t> before = frame();
  stage_->find("gauge").stopAt(5);  // the gauge fills up
  std::vector<uint32_t> after = frame();
  EXPECT_GT(largestDifference(before, after, 1100, 100, 1160, 180), 60);
  // ... and looks as it would have been drawn afresh.
  sdl::SceneRenderer fresh(target_.renderer(), desktop::gameLook());
  fresh.draw(*stage_);
  EXPECT_LE(largestDifference(after, target_.pixels(), 1080, 80, 1180, 200), 12);
}

TEST_F(StillPictureTest, AKeptPictureTakesItsClipsOpacityAndPlace) {
  frame();
  frame();
  std::vector<uint32_t> opaque = frame();
  Clip& panel = stage_->find("panel");
  panel.setAlpha(0.5);
  std::vector<uint32_t> half = frame();
  EXPECT_GT(largestDifference(opaque, half, 150, 130, 350, 200), 40);
  panel.setAlpha(1);
  panel.setPosition(100, 500);
  std::vector<uint32_t> moved = frame();
  // The panel's old place shows the sky again, its new one the panel as it was.
  EXPECT_GT(largestDifference(opaque, moved, 150, 130, 350, 200), 40);
  EXPECT_LE(
      largestDifference(opaque, std::vector<uint32_t>(moved.begin() + 400 * 1600, moved.end()), 100, 100, 400, 220),
      12);
}

}  // namespace
