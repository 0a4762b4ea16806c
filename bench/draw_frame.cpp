// Drawing the desktop's busiest level-6 farm as its window draws it (bench/window_drawing.hpp),
// in ms per frame, at three window sizes, beside a floor: the same pictures' boxes filled by
// plain copies (one opaque texture in the window's format, copied row by row onto every box the
// drawing drew). `floor_ms` is the floor's time per frame and `ratio` the drawing's time over it:
// how far the drawing is from what copying its pictures alone would cost. The farm moves on one
// advance between two frames (outside the timing), so changing texts are laid out again and the
// fish swim as in play.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "window_drawing.hpp"

namespace {

constexpr int kAdvancesPerFarm = 24 * 60;

// The floor: every box of the last drawing filled from an opaque texture of the window's format.
class CopyFloor {
 public:
  CopyFloor(SDL_Renderer* renderer) : renderer_(renderer) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    texture_ = SDL_CreateTexture(renderer, ff::bench::kWindowFormat, SDL_TEXTUREACCESS_STATIC, w, h);
    if (texture_) SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
  }
  ~CopyFloor() {
    if (texture_) SDL_DestroyTexture(texture_);
  }
  CopyFloor(const CopyFloor&) = delete;
  CopyFloor& operator=(const CopyFloor&) = delete;
  // Seconds to copy the boxes (device pixels, in the stage's viewport).
  double copy(const std::vector<SDL_Rect>& boxes) {
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    SDL_RenderSetScale(renderer_, 1, 1);
    const auto start = std::chrono::steady_clock::now();
    for (const SDL_Rect& box : boxes) SDL_RenderCopy(renderer_, texture_, &box, &box);
    SDL_RenderFlush(renderer_);
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    SDL_RenderSetScale(renderer_, sx, sy);
    return spent.count();
  }

 private:
  SDL_Renderer* renderer_;
  SDL_Texture* texture_ = nullptr;
};

void DrawWindow(benchmark::State& state) {
  const int w = int(state.range(0)), h = int(state.range(1));
  auto window = std::make_unique<ff::bench::WindowDrawing>(w, h);
  if (!window->ok()) {
    state.SkipWithError(SDL_GetError());
    return;
  }
  window->draw();  // the screen's backdrop is drawn once, when it first shows
  CopyFloor floor(window->renderer());
  int used = 0;
  double drawn = 0, floored = 0;
  for (auto _ : state) {
    state.PauseTiming();
    if (used == kAdvancesPerFarm) {
      window = std::make_unique<ff::bench::WindowDrawing>(w, h);
      window->draw();
      used = 0;
    }
    window->stage().step();
    ++used;
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    window->draw();
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    state.PauseTiming();
    drawn += spent.count();
    floored += floor.copy(window->scene().drawnBoxes());
    state.ResumeTiming();
  }
  const double frames = double(state.iterations());
  state.counters["floor_ms"] = benchmark::Counter(floored * 1000 / frames);
  state.counters["ratio"] = benchmark::Counter(floored > 0 ? drawn / floored : 0);
}

}  // namespace

BENCHMARK(DrawWindow)
    ->Args({1280, 720})
    ->Args({1600, 900})
    ->Args({1920, 1080})
    ->ArgNames({"w", "h"})
    ->Unit(benchmark::kMillisecond);
