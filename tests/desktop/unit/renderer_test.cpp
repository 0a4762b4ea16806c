// The renderer honours what the runtime says of each clip: shown or hidden, where, how opaque;
// and a text field's words are laid out again only when its text changes.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "platform/headless/headless.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/sdl/renderer.hpp"

using namespace ff;

namespace {

struct Pixel {
  int r, g, b;
};

class RendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);  // no display needed
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0);
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 1600, 900, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    ASSERT_NE(renderer_, nullptr);
    // A red square panel, and a text field beside it.
    lib_.add(KindBuilder("square").look(Look{0, 0, 200, 200, "panel", 0xFF0000FF, "", 0}).build());
    lib_.add(KindBuilder("field").textField("500").look(Look{0, 0, 200, 60, "text", 0x000000FF, "", 30}).build());
    lib_.add(KindBuilder("root")
                 .child("box", "square", 1, 1, 100, 100)
                 .child("money", "field", 1, 1, 600, 100)
                 .stopAt(1)
                 .build());
    lib_.link();
    stage_ = std::make_unique<Stage>(lib_, headless_.platform);
    stage_->launch();
    scene_ = std::make_unique<sdl::SceneRenderer>(renderer_);
  }
  void TearDown() override {
    scene_.reset();
    stage_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    SDL_Quit();
  }
  Pixel at(int x, int y) {
    scene_->draw(*stage_, false);
    SDL_RenderFlush(renderer_);
    Uint32 v = static_cast<Uint32*>(surface_->pixels)[y * (surface_->pitch / 4) + x];
    return {int((v >> 16) & 255), int((v >> 8) & 255), int(v & 255)};
  }
  Clip& box() { return stage_->find("box"); }

  KindLibrary lib_;
  HeadlessPlatform headless_{"/nonexistent"};
  std::unique_ptr<Stage> stage_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<sdl::SceneRenderer> scene_;
};

bool reddish(Pixel p) { return p.r > 200 && p.g < 60 && p.b < 60; }

}  // namespace

TEST_F(RendererTest, DrawsAShownClipWhereItStandsAndNothingOfAHiddenOne) {
  EXPECT_TRUE(reddish(at(200, 200)));
  Pixel empty = at(1000, 600);
  EXPECT_FALSE(reddish(empty));

  box().setVisible(false);
  Pixel hidden = at(200, 200);
  EXPECT_NEAR(hidden.r, empty.r, 2);
  EXPECT_NEAR(hidden.b, empty.b, 2);

  box().setVisible(true);
  box().setPosition(900, 500);
  EXPECT_FALSE(reddish(at(200, 200)));
  EXPECT_TRUE(reddish(at(1000, 600)));
}

TEST_F(RendererTest, OpacityBlendsTheClipWithWhatIsUnderIt) {
  Pixel empty = at(1000, 600);
  box().setAlpha(0.5);
  Pixel half = at(200, 200);
  // Half of the red over half of what is under it (the panel's soft shadow darkens it a bit).
  EXPECT_NEAR(half.r, (255 + empty.r) / 2, 20);
  EXPECT_NEAR(half.b, (0 + empty.b) / 2, 20);
  box().setAlpha(0);
  Pixel none = at(200, 200);
  EXPECT_NEAR(none.b, empty.b, 2);
}

TEST_F(RendererTest, AWaitingDragHandleIsPaintedAndAHiddenOneIsNot) {
  box().setAlpha(0);
  box().onPointerDown([] {});
  EXPECT_TRUE(reddish(at(200, 200)));  // transparent, but a handle waiting to be picked up
  box().setVisible(false);
  EXPECT_FALSE(reddish(at(200, 200)));
}

TEST_F(RendererTest, TextIsLaidOutAgainOnlyWhenItChanges) {
  if (!sdl::TextPainter(renderer_, true).ready()) GTEST_SKIP() << "no DejaVu Sans on this machine";
  Clip& money = stage_->find("money");
  at(0, 0);
  size_t first = scene_->text().layoutsMade();
  EXPECT_GE(first, 1u);
  at(0, 0);
  at(0, 0);
  EXPECT_EQ(scene_->text().layoutsMade(), first);
  money.setText("450");
  at(0, 0);
  EXPECT_EQ(scene_->text().layoutsMade(), first + 1);
  at(0, 0);
  EXPECT_EQ(scene_->text().layoutsMade(), first + 1);
}
