#pragma once
// A stage of a test's own kinds, drawn by the scene renderer onto a 1600 x 900 software surface
// (no display needed), and read back pixel by pixel.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "desktop/scene_look.hpp"
#include "platform/headless/headless.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/sdl/renderer.hpp"

namespace ff::sdltest {

struct Pixel {
  int r, g, b;
};

class SoftwareStage : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0);
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 1600, 900, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    ASSERT_NE(renderer_, nullptr);
  }
  void TearDown() override {
    scene_.reset();
    stage_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    SDL_Quit();
  }
  // Links the kinds added so far and launches the root kind given.
  void start(const std::string& root = "root") {
    lib_.link();
    stage_ = std::make_unique<Stage>(lib_, headless_.platform);
    stage_->launch(root);
    scene_ = std::make_unique<sdl::SceneRenderer>(renderer_, desktop::gameLook());
  }
  // Draws a frame of the stage and reads one pixel of it.
  Pixel at(int x, int y) {
    scene_->draw(*stage_);
    SDL_RenderFlush(renderer_);
    Uint32 v = static_cast<Uint32*>(surface_->pixels)[y * (surface_->pitch / 4) + x];
    return {int((v >> 16) & 255), int((v >> 8) & 255), int(v & 255)};
  }

  KindLibrary lib_;
  HeadlessPlatform headless_{"/nonexistent"};
  std::unique_ptr<Stage> stage_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<sdl::SceneRenderer> scene_;
};

}  // namespace ff::sdltest
