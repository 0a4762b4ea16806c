// A drawing of the window that makes no new picture allocates nothing: the desktop's busiest
// level-6 farm (bench/window_drawing.hpp) is drawn frame by frame for half a game minute after
// it settled, and the heap is watched in each drawing that drew only from what the renderer
// keeps (new texts, clock hands and first sightings of a picture are made, and may allocate).
// An allocation count, not a time: the same on every machine and every run.
#include <gtest/gtest.h>

#include "alloc_counter.hpp"
#include "window_drawing.hpp"

namespace {

struct Tally {
  int steadyFrames = 0;
  uint64_t steadyAllocations = 0;
  int firstAllocatingFrame = -1;
};

Tally drawBusyFarm(int w, int h, int settle, int frames) {
  ff::bench::WindowDrawing window(w, h);
  EXPECT_TRUE(window.ok()) << SDL_GetError();
  Tally tally;
  if (!window.ok()) return tally;
  for (int i = 0; i < settle; ++i) {
    window.stage().step();
    window.draw();
  }
  for (int i = 0; i < frames; ++i) {
    window.stage().step();
    const uint64_t made = window.scene().picturesMade();
    const uint64_t before = ff::bench::allocationCount();
    window.draw();
    const uint64_t spent = ff::bench::allocationCount() - before;
    if (window.scene().picturesMade() != made) continue;
    ++tally.steadyFrames;
    tally.steadyAllocations += spent;
    if (spent && tally.firstAllocatingFrame < 0) tally.firstAllocatingFrame = i;
  }
  return tally;
}

class SteadyDrawing : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(SteadyDrawing, AllocatesNothing) {
  constexpr int kFrames = 24 * 30;
  const auto [w, h] = GetParam();
  Tally t = drawBusyFarm(w, h, 24 * 5, kFrames);
  // Most drawings are steady ones; a farm whose every frame made something would prove nothing.
  EXPECT_GT(t.steadyFrames, kFrames / 2);
  EXPECT_EQ(t.steadyAllocations, 0u) << "first in frame " << t.firstAllocatingFrame;
}

INSTANTIATE_TEST_SUITE_P(BusiestFarm, SteadyDrawing, testing::Values(std::pair{1280, 720}, std::pair{1920, 1080}),
                         [](const testing::TestParamInfo<std::pair<int, int>>& info) {
                           return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

}  // namespace
