// The desktop window's rules that need no window: which renderer it takes, when it draws again
// and how long it may sleep.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "desktop/scene_look.hpp"
#include "platform/headless/headless.hpp"
#include "platform/sdl/app.hpp"
#include "platform/sdl/redraw.hpp"
#include "platform/sdl/renderer.hpp"

using namespace ff::sdl;

TEST(RendererChoice, AnOpenGlRendererOnAMesaSoftwareRasteriserGivesWayToSdlsOwn) {
  const struct {
    const char* renderer;
    const char* gl;
    bool software;
  } cases[] = {
      {"opengl", "llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {"opengles2", "llvmpipe (LLVM 12.0.0, 128 bits)", true},
      {"opengl", "softpipe", true},
      {"opengl", "Mesa DRI swrast", true},
      {"opengl", "Software Rasterizer", true},
      {"OpenGL", "LLVMPIPE (LLVM 9)", true},
      {"opengl", "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
      {"opengl", "NVIDIA GeForce GTX 1060/PCIe/SSE2", false},
      {"opengl", "AMD Radeon RX 580 (radeonsi, polaris10, LLVM 15.0.6, DRM 3.49)", false},
      {"opengl", "", false},  // the driver would not say
      {"software", "", false},
      {"direct3d11", "", false},
      {"metal", "llvmpipe", false},  // only OpenGL renderers are asked
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.renderer) + " / " + c.gl);
    EXPECT_EQ(softwareRasteriser(c.renderer, c.gl), c.software);
  }
}

TEST(RendererChoice, OnlyGraphicsDeviceNodesCountAsAGpu) {
  const struct {
    const char* folder;
    const char* name;
    bool gpu;
  } cases[] = {
      {"/dev/dri", "renderD128", true}, {"/dev/dri", "card0", true},   {"/dev/dri", "by-path", false},
      {"/dev", "nvidia0", true},        {"/dev", "nvidiactl", false},  {"/dev", "nvidia-uvm", false},
      {"/dev", "card0", false},         {"/dev", "renderD128", false}, {"/dev", "null", false},
      {"/dev/snd", "card0", false},     {"/dev/dri", "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.folder) + "/" + c.name);
    EXPECT_EQ(graphicsDeviceName(c.folder, c.name), c.gpu);
  }
}

TEST(Redraw, DrawsWhenWhatItWouldShowDiffersAndNeverUnseen) {
  const int button = 0, other = 0;
  const ShownState drawn{7, &button, false, true};
  auto with = [&](auto change) {
    ShownState s = drawn;
    change(s);
    return s;
  };
  const struct {
    const char* what;
    ShownState now;
    RedrawMoment moment;
    bool draws;
  } cases[] = {
      {"nothing changed", drawn, {}, false},
      {"the stage changed", with([](ShownState& s) { s.revision = 8; }), {}, true},
      {"another button under the pointer", with([&](ShownState& s) { s.lit = &other; }), {}, true},
      {"the pointer left the button", with([](ShownState& s) { s.lit = nullptr; }), {}, true},
      {"the mouse held on the button", with([](ShownState& s) { s.held = true; }), {}, true},
      {"the ad strip went", with([](ShownState& s) { s.banner = false; }), {}, true},
      {"the window was uncovered or resized", drawn, {.exposed = true}, true},
      {"a clock's hands are due to move", drawn, {.motionDue = true}, true},
      {"a while without drawing", drawn, {.sinceDrawn = 0.9}, false},
      {"the safety redraw", drawn, {.sinceDrawn = kSafetyRedrawSeconds}, true},
      {"a clock that went wrong", drawn, {.sinceDrawn = NAN}, true},
      {"the stage changed while minimised", with([](ShownState& s) { s.revision = 8; }), {.unseen = true}, false},
      {"uncovered while hidden", drawn, {.unseen = true, .exposed = true, .motionDue = true, .sinceDrawn = 5}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(needsDrawing(drawn, c.now, c.moment), c.draws);
  }
}

TEST(Redraw, SleepsUntilTheNextStepOrTheSafetyRedrawWhicheverComesFirst) {
  const struct {
    const char* what;
    double untilStep, sinceDrawn;
    bool unseen;
    double wait;
  } cases[] = {
      {"a step due before the safety redraw", 0.03, 0.2, false, 0.03},
      {"the safety redraw before the step", 0.04, 0.99, false, 0.01},
      {"a drawing overdue", 0.04, 1.5, false, 0.0},
      {"a step due now", 0.0, 0.1, false, 0.0},
      {"unseen: only the step wakes it", 0.04, 1.5, true, 0.04},
      {"a step time that is no number", NAN, 0.1, false, 0.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_NEAR(secondsToWait(c.untilStep, c.sinceDrawn, c.unseen), c.wait, 1e-12);
  }
}

TEST(Redraw, APictureThatMovesWithTheTimeIsDueAtItsNextLookOnly) {
  EXPECT_DOUBLE_EQ(nextLookAt(0.0, 0.5), 0.5);
  EXPECT_DOUBLE_EQ(nextLookAt(0.49, 0.5), 0.5);
  EXPECT_DOUBLE_EQ(nextLookAt(0.5, 0.5), 1.0);  // seen at its look's first moment: the next one
  EXPECT_DOUBLE_EQ(nextLookAt(10.2, 0.5), 10.5);
  EXPECT_TRUE(std::isinf(nextLookAt(3.0, 0)));  // it never moves with the time
  EXPECT_TRUE(std::isinf(nextLookAt(3.0, NAN)));
}

// The banner's band takes the top rows across the whole width; the stage fits under it.
TEST(StageFitting, TheStageFillsOneSideUnderTheBannersBandAndTheBarsCoverTheRestExactly) {
  const struct {
    int w, h;
    SDL_Rect stage;
    int band;
  } cases[] = {
      {1600, 900, {42, 47, 1516, 853}, 47},     // the stage's own size: the band takes its share
      {1280, 720, {34, 38, 1212, 682}, 38},     // the window's first size
      {1920, 1200, {0, 90, 1920, 1080}, 60},    // a taller screen: the band, bars above and below
      {2560, 1080, {371, 57, 1818, 1023}, 57},  // a wider one: bars left and right
      {1000, 800, {0, 134, 1000, 562}, 31},     // 562.5 rows: the half-covered one goes to a bar
      {480, 270, {12, 14, 455, 256}, 14},       // the smallest window
      {1, 1, {0, 0, 1, 1}, 0},
      {0, 0, {0, 0, 1, 1}, 0},  // a window of no size yet draws as if of one pixel
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
    const StageFit fit = fitStage(c.w, c.h);
    EXPECT_EQ(fit.stage.x, c.stage.x);
    EXPECT_EQ(fit.stage.y, c.stage.y);
    EXPECT_EQ(fit.stage.w, c.stage.w);
    EXPECT_EQ(fit.stage.h, c.stage.h);
    EXPECT_EQ(fit.band.h, c.band);
    // Stage, band and bars tile the output: every pixel belongs to exactly one of them.
    const int w = std::max(c.w, 1), h = std::max(c.h, 1);
    EXPECT_EQ(fit.band.w, w);
    long long covered =
        static_cast<long long>(fit.stage.w) * fit.stage.h + static_cast<long long>(fit.band.w) * fit.band.h;
    for (const SDL_Rect& bar : fit.bars) {
      ASSERT_GE(bar.w, 0);
      ASSERT_GE(bar.h, 0);
      SDL_Rect overlap;
      EXPECT_FALSE(bar.w > 0 && bar.h > 0 && SDL_IntersectRect(&bar, &fit.stage, &overlap));
      EXPECT_FALSE(bar.w > 0 && bar.h > 0 && fit.band.h > 0 && SDL_IntersectRect(&bar, &fit.band, &overlap));
      covered += static_cast<long long>(bar.w) * bar.h;
    }
    EXPECT_EQ(covered, static_cast<long long>(w) * h);
    // The stage's corners come back from output pixels as the stage's own corners.
    EXPECT_NEAR(fit.stageX(fit.stage.x), 0, 1e-9);
    EXPECT_NEAR(fit.stageY(fit.stage.y), 0, 1e-9);
    EXPECT_NEAR(fit.stageX(fit.stage.x + fit.stage.w), 1600, 1600.0 / fit.stage.w);
    EXPECT_NEAR(fit.stageY(fit.stage.y + fit.stage.h), 900, 900.0 / fit.stage.h);
  }
}

// Frames are not cleared before the stage is drawn: every pixel of the stage's rect must be
// covered by the drawing itself, or it keeps whatever the window showed there before.
TEST(StageFitting, TheDrawingOfTheStageCoversEveryPixelOfItsRect) {
  ff::KindLibrary library;
  ff::HeadlessPlatform platform{"/nonexistent"};
  const ff::Stage stage(library, platform.platform);  // not launched: the sky alone
  std::vector<std::pair<int, int>> sizes{{1000, 800}, {801, 451}, {999, 1000}, {1366, 768}, {1280, 720}};
  for (int w = 480; w <= 1700; w += 97)
    for (int h = 270; h <= 1100; h += 61) sizes.push_back({w, h});
  for (const auto& [w, h] : sizes) {
    SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface, nullptr);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 255, 0, 255, 255);  // what the window showed before
    SDL_RenderClear(renderer);
    {
      SceneRenderer scene(renderer, ff::desktop::gameLook(), false);
      const StageFit fit = fitStage(w, h);
      SDL_RenderSetViewport(renderer, &fit.stage);
      SDL_RenderSetScale(renderer, fit.scale, fit.scale);
      scene.draw(stage);
      SDL_RenderFlush(renderer);
      int stale = 0;
      const auto* pixels = static_cast<const uint32_t*>(surface->pixels);
      for (int y = fit.stage.y; y < fit.stage.y + fit.stage.h; ++y)
        for (int x = fit.stage.x; x < fit.stage.x + fit.stage.w; ++x)
          stale += (pixels[size_t(y) * size_t(surface->pitch / 4) + size_t(x)] & 0xFFFFFF) == 0xFF00FF;
      EXPECT_EQ(stale, 0);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
}
