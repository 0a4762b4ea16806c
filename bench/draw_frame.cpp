// Drawing one frame of each level's busiest farm screen with the SDL software renderer into an
// off-screen 1600 x 900 surface, in ms per frame. The farm moves on one advance between two
// frames (outside the timing), so changing texts are laid out again as in play.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "busy_farm.hpp"
#include "platform/sdl/renderer.hpp"

namespace {

constexpr int kAdvancesPerFarm = 24 * 60;

class OffscreenTarget {
 public:
  OffscreenTarget() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return;
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 1600, 900, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
  }
  ~OffscreenTarget() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    SDL_Quit();
  }
  SDL_Renderer* renderer() const { return renderer_; }

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

void DrawFrame(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  OffscreenTarget target;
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
