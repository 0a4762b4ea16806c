// Drawing one frame of each level's busiest farm screen with the SDL software renderer into an
// off-screen 1600 x 900 surface, in ms per frame. The farm moves on one advance between two
// frames (outside the timing), so changing texts are laid out again as in play.
#include <benchmark/benchmark.h>

#include <memory>

#include "busy_farm.hpp"
#include "platform/sdl/offscreen.hpp"
#include "platform/sdl/renderer.hpp"

namespace {

constexpr int kAdvancesPerFarm = 24 * 60;

void DrawFrame(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  ff::sdl::OffscreenTarget target;
  if (!target.renderer()) {
    state.SkipWithError(SDL_GetError());
    return;
  }
  auto scene = std::make_unique<ff::sdl::SceneRenderer>(target.renderer());
  auto farm = std::make_unique<ff::bench::BusyFarm>(level);
  scene->draw(farm->stage(), false);  // the screen's backdrop is drawn once, when it first shows
  int used = 0;
  for (auto _ : state) {
    state.PauseTiming();
    if (used == kAdvancesPerFarm) {
      farm = std::make_unique<ff::bench::BusyFarm>(level);
      used = 0;
    }
    farm->stage().step();
    ++used;
    state.ResumeTiming();
    scene->draw(farm->stage(), false);
    SDL_RenderFlush(target.renderer());
  }
}

}  // namespace

BENCHMARK(DrawFrame)->DenseRange(1, 6)->ArgName("level")->Unit(benchmark::kMillisecond);
