#pragma once
// Where the 1600 x 900 stage goes in a window of any size: as large as it fits, centred, with
// bars on the two sides it does not fill.
#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/runtime/scene.hpp"

namespace ff::sdl {

struct StageFit {
  SDL_Rect stage{0, 0, 0, 0};  // output pixels the stage covers
  float scale = 1;             // output pixels per stage unit
  // What the stage leaves of the output: above, below, left, right (empty ones have no size).
  std::array<SDL_Rect, 4> bars{};

  // An output pixel (x, y) in stage units.
  double stageX(double x) const { return (x - stage.x) / scale; }
  double stageY(double y) const { return (y - stage.y) / scale; }
};

inline StageFit fitStage(int outputW, int outputH) {
  StageFit fit;
  const int w = std::max(outputW, 1), h = std::max(outputH, 1);
  const double scale = std::min(double(w) / kStageWidth, double(h) / kStageHeight);
  fit.scale = float(scale);
  // The side that fills is given whole; the other one is rounded and centred.
  const int sw = std::min(w, int(std::lround(kStageWidth * scale)));
  const int sh = std::min(h, int(std::lround(kStageHeight * scale)));
  fit.stage = {(w - sw) / 2, (h - sh) / 2, sw, sh};
  const SDL_Rect& s = fit.stage;
  fit.bars = {SDL_Rect{0, 0, w, s.y}, SDL_Rect{0, s.y + sh, w, h - s.y - sh}, SDL_Rect{0, s.y, s.x, sh},
              SDL_Rect{s.x + sw, s.y, w - s.x - sw, sh}};
  return fit;
}

}  // namespace ff::sdl
