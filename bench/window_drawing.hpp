#pragma once
// The desktop's own busiest level-6 farm (bench/busy_level6.scn, as `fishfarm --start` plays it
// for bench/desktop_load.sh) drawn as its window draws it: the stage fitted and letterboxed into
// a picture of the window's size in an X window's pixel format (32-bit, no opacity), with the
// banner strip, the buttons and the readouts, by SDL's software renderer.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "busy_farm.hpp"
#include "desktop/scene_look.hpp"
#include "platform/sdl/app.hpp"
#include "platform/sdl/offscreen.hpp"
#include "platform/sdl/renderer.hpp"

namespace ff::bench {

inline constexpr Uint32 kWindowFormat = SDL_PIXELFORMAT_RGB888;

class WindowDrawing {
 public:
  WindowDrawing(int w, int h) : target_(w, h, kWindowFormat), farm_(FISHFARM_BUSY_FARM_SCRIPT) {
    if (!target_.renderer()) return;
    scene_ = std::make_unique<sdl::SceneRenderer>(target_.renderer(), desktop::gameLook());
    scene_->setTargetFormat(kWindowFormat);
  }
  bool ok() const { return scene_ != nullptr; }
  Stage& stage() { return farm_.stage(); }
  sdl::SceneRenderer& scene() { return *scene_; }
  SDL_Renderer* renderer() const { return target_.renderer(); }
  // One frame, as the window draws it before showing it.
  void draw() {
    sdl::drawFitted(target_.renderer(), *scene_, farm_.stage(), true);
    SDL_RenderFlush(target_.renderer());
  }
  // The same frame drawn by a renderer that keeps nothing yet: every picture drawn, none copied.
  void drawAfresh() {
    scene_ = std::make_unique<sdl::SceneRenderer>(target_.renderer(), desktop::gameLook());
    scene_->setTargetFormat(kWindowFormat);
    draw();
  }
  // The picture as drawn so far, row by row.
  std::vector<uint32_t> pixels() const { return target_.pixels(); }

 private:
  sdl::OffscreenTarget target_;
  BusyFarm farm_;
  std::unique_ptr<sdl::SceneRenderer> scene_;
};

}  // namespace ff::bench
