#pragma once
// Where the 1600 x 900 stage goes in a window of any size: the banner's band along the top of
// the window, the full width, and under it the stage as large as it fits, centred, with bars on
// the two sides it does not fill.
#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/runtime/scene.hpp"

namespace ff::sdl {

// The banner's band is this many stage units high, at the stage's scale: it is never part of
// the stage, so the banner covers nothing of the game and never moves.
inline constexpr double kBannerBand = 50;

struct StageFit {
  SDL_Rect stage{0, 0, 0, 0};  // output pixels the stage covers
  SDL_Rect band{0, 0, 0, 0};   // the banner's band: the top rows, the output's width
  float scale = 1;             // output pixels per stage unit
  // What the stage and the band leave of the output: above, below, left, right (empty ones have
  // no size).
  std::array<SDL_Rect, 4> bars{};

  // An output pixel (x, y) in stage units.
  double stageX(double x) const { return (x - stage.x) / scale; }
  double stageY(double y) const { return (y - stage.y) / scale; }
};

inline StageFit fitStage(int outputW, int outputH) {
  StageFit fit;
  const int w = std::max(outputW, 1), h = std::max(outputH, 1);
  // The band takes its rows at the scale at which band and stage fit together; the stage then
  // fills what is left below it.
  const double together = std::min(double(w) / kStageWidth, double(h) / (kStageHeight + kBannerBand));
  const int bandH = std::clamp(int(std::lround(kBannerBand * together)), 0, h - 1);
  fit.band = {0, 0, w, bandH};
  const int below = h - bandH;
  const double scale = std::min(double(w) / kStageWidth, double(below) / kStageHeight);
  // The stage covers the whole pixels that a drawing of it at this scale fills, centred: frames
  // are not cleared first, so a pixel of the stage that the drawing only partly covered would
  // keep what was there before. A scale a hair under the ratio would leave the side that fills
  // a pixel short: it is taken up to the next float that fills it.
  fit.scale = float(scale);
  while (int(float(kStageWidth) * fit.scale) < w && int(float(kStageHeight) * fit.scale) < below)
    fit.scale = std::nextafter(fit.scale, 2 * fit.scale);
  const int sw = std::clamp(int(float(kStageWidth) * fit.scale), 1, w);
  const int sh = std::clamp(int(float(kStageHeight) * fit.scale), 1, below);
  fit.stage = {(w - sw) / 2, bandH + (below - sh) / 2, sw, sh};
  const SDL_Rect& s = fit.stage;
  fit.bars = {SDL_Rect{0, bandH, w, s.y - bandH}, SDL_Rect{0, s.y + sh, w, h - s.y - sh}, SDL_Rect{0, s.y, s.x, sh},
              SDL_Rect{s.x + sw, s.y, w - s.x - sw, sh}};
  return fit;
}

}  // namespace ff::sdl
