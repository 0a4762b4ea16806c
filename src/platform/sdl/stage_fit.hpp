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
  // The stage covers the whole pixels that a drawing of it at this scale fills, centred: frames
  // are not cleared first, so a pixel of the stage that the drawing only partly covered would
  // keep what was there before. A scale a hair under the ratio would leave the side that fills
  // a pixel short: it is taken up to the next float that fills it.
  fit.scale = float(scale);
  while (int(float(kStageWidth) * fit.scale) < w && int(float(kStageHeight) * fit.scale) < h)
    fit.scale = std::nextafter(fit.scale, 2 * fit.scale);
  const int sw = std::clamp(int(float(kStageWidth) * fit.scale), 1, w);
  const int sh = std::clamp(int(float(kStageHeight) * fit.scale), 1, h);
  fit.stage = {(w - sw) / 2, (h - sh) / 2, sw, sh};
  const SDL_Rect& s = fit.stage;
  fit.bars = {SDL_Rect{0, 0, w, s.y}, SDL_Rect{0, s.y + sh, w, h - s.y - sh}, SDL_Rect{0, s.y, s.x, sh},
              SDL_Rect{s.x + sw, s.y, w - s.x - sw, sh}};
  return fit;
}

}  // namespace ff::sdl
