// The desktop window's rules that need no window: which renderer it takes, when it draws again
// and how long it may sleep.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/sdl/app.hpp"
#include "platform/sdl/redraw.hpp"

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
