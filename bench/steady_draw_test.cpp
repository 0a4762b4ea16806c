// A drawing of the window that makes no new picture allocates nothing: the desktop's busiest
// level-6 farm (bench/window_drawing.hpp) is drawn frame by frame for half a game minute after
// it settled, and the heap is watched in each drawing that drew only from what the renderer
// keeps (new texts, clock hands and first sightings of a picture are made, and may allocate).
// An allocation count, not a time: the same on every machine and every run.
#include <gtest/gtest.h>

#include "alloc_counter.hpp"
#include "data/market_layout.hpp"
#include "window_drawing.hpp"

namespace {

struct Tally {
  int steadyFrames = 0;
  uint64_t steadyAllocations = 0;
  int firstAllocatingFrame = -1;
};

// The busy farm drawn frame by frame; with a dialog named, that market dialog is opened first
// and drawn from the moment its truck waits for the player.
Tally drawBusyFarm(int w, int h, int settle, int frames, const char* dialog = nullptr, const char* opener = nullptr) {
  ff::bench::WindowDrawing window(w, h);
  EXPECT_TRUE(window.ok()) << SDL_GetError();
  Tally tally;
  if (!window.ok()) return tally;
  for (int i = 0; i < settle; ++i) {
    window.stage().step();
    window.draw();
  }
  if (dialog) {
    ff::Stage& stage = window.stage();
    EXPECT_TRUE(stage.click(stage.find(opener))) << opener;
    const ff::Clip& open = stage.find(dialog);
    for (int i = 0; i < 24 * 10 && open.frame() != ff::data::kArmedFrame; ++i) {
      stage.step();
      window.draw();
    }
    EXPECT_EQ(open.frame(), ff::data::kArmedFrame) << dialog << " never waited for the player";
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

// An open dialog adds a ring, its caption and a titled drop zone: all of them drawn from what
// is kept as well.
TEST_P(SteadyDrawing, AllocatesNothingWhileADialogWaits) {
  constexpr int kFrames = 24 * 10;
  const auto [w, h] = GetParam();
  Tally t = drawBusyFarm(w, h, 24 * 5, kFrames, "farm/jualiikanmc_3", "farm/sellikanbtn_3");
  EXPECT_GT(t.steadyFrames, kFrames / 2);
  EXPECT_EQ(t.steadyAllocations, 0u) << "first in frame " << t.firstAllocatingFrame;
}

INSTANTIATE_TEST_SUITE_P(BusiestFarm, SteadyDrawing, testing::Values(std::pair{1280, 720}, std::pair{1920, 1080}),
                         [](const testing::TestParamInfo<std::pair<int, int>>& info) {
                           return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

}  // namespace
