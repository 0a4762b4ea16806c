// Drawing one frame of each level's busiest farm screen with the SDL software renderer into an
// off-screen 1600 x 900 surface, in ms per frame. Every buildable pond shows as built, full of
// water and stocked with three bags of fish; the farm moves on one advance between two frames
// (outside the timing), so changing texts are laid out again and the fish swim as in play.
#include <benchmark/benchmark.h>

#include <memory>

#include "busy_farm.hpp"
#include "data/farm_layout.hpp"
#include "data/pond_fields.hpp"
#include "desktop/scene_look.hpp"
#include "platform/sdl/offscreen.hpp"
#include "platform/sdl/renderer.hpp"

namespace {

constexpr int kAdvancesPerFarm = 24 * 60;

// The pond pictures a stocked pond shows, in place of the building site and its button.
std::unique_ptr<ff::bench::BusyFarm> stockedFarm(int level) {
  auto farm = std::make_unique<ff::bench::BusyFarm>(level);
  ff::Clip& screen = farm->stage().find("farm");
  for (int pond = 1; pond <= ff::data::farmLevel(level).buildable; ++pond) {
    const ff::data::PondLayout& names = ff::data::pondLayout(pond);
    screen.child(names.buildButton).setVisible(false);
    const std::string suffix = ff::data::pondNames(pond).suffix;
    for (const char* picture : {"kolam100", "kolam3k100"}) screen.child(picture + suffix).setVisible(true);
  }
  return farm;
}

void DrawFrame(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  ff::sdl::OffscreenTarget target;
  if (!target.renderer()) {
    state.SkipWithError(SDL_GetError());
    return;
  }
  auto scene = std::make_unique<ff::sdl::SceneRenderer>(target.renderer(), ff::desktop::gameLook());
  auto farm = stockedFarm(level);
  scene->draw(farm->stage());  // the screen's backdrop is drawn once, when it first shows
  int used = 0;
  for (auto _ : state) {
    state.PauseTiming();
    if (used == kAdvancesPerFarm) {
      farm = stockedFarm(level);
      used = 0;
    }
    farm->stage().step();
    ++used;
    state.ResumeTiming();
    scene->draw(farm->stage());
    SDL_RenderFlush(target.renderer());
  }
}

}  // namespace

BENCHMARK(DrawFrame)->DenseRange(1, 6)->ArgName("level")->Unit(benchmark::kMillisecond);
