#pragma once
// A picture in memory that the software renderer draws into, with the dummy video driver:
// drawing without a display (tests, benchmarks). 1600 x 900 ARGB unless told otherwise (a
// window's size and pixel format, to draw as into the window).
#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace ff::sdl {

class OffscreenTarget {
 public:
  explicit OffscreenTarget(int w = 1600, int h = 900, Uint32 format = SDL_PIXELFORMAT_ARGB8888) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return;
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
  }
  ~OffscreenTarget() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    SDL_Quit();
  }
  OffscreenTarget(const OffscreenTarget&) = delete;
  OffscreenTarget& operator=(const OffscreenTarget&) = delete;
  SDL_Renderer* renderer() const { return renderer_; }
  // The picture as drawn so far, 0xAARRGGBB row by row.
  std::vector<uint32_t> pixels() const {
    SDL_RenderFlush(renderer_);
    const auto* p = static_cast<const uint32_t*>(surface_->pixels);
    return std::vector<uint32_t>(p, p + size_t(surface_->w) * size_t(surface_->h));
  }

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

}  // namespace ff::sdl
