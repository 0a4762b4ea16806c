// The busy level-6 farm drawn at window sizes whose scale is no whole number shows no seam: the
// drawing made from the pictures the renderer keeps (copied from their textures) matches the
// drawing of a renderer that keeps nothing yet (every picture drawn afresh), but for the soft
// edges a quarter-pixel placement moves. A seam is a thin line of its own across a picture: a
// row (or column) of pixels far from the fresh drawing's, between rows that match it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "window_drawing.hpp"

namespace {

int channelGap(uint32_t a, uint32_t b) {
  int gap = 0;
  for (int shift : {0, 8, 16}) gap = std::max(gap, std::abs(int((a >> shift) & 255) - int((b >> shift) & 255)));
  return gap;
}

struct Seam {
  int at = -1, from = 0, length = 0;
  bool row = true;
};

// Whether the kept drawing's pixel at (x, y) is one the fresh drawing shows nowhere within a
// pixel of it (what a kept picture placed a part of a pixel off shows is there a pixel away),
// and stands out as a thin line between its two neighbours across the line, which agree.
bool seamPixel(const std::vector<uint32_t>& kept, const std::vector<uint32_t>& fresh, int w, int x, int y, bool row) {
  constexpr int kFar = 48, kAgree = 24;
  auto at = [w](const std::vector<uint32_t>& p, int px, int py) { return p[size_t(py) * size_t(w) + size_t(px)]; };
  const uint32_t k = at(kept, x, y);
  const uint32_t before = row ? at(kept, x, y - 1) : at(kept, x - 1, y);
  const uint32_t after = row ? at(kept, x, y + 1) : at(kept, x + 1, y);
  if (channelGap(k, before) < kFar || channelGap(k, after) < kFar || channelGap(before, after) >= kAgree) return false;
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (channelGap(k, at(fresh, x + dx, y + dy)) < kFar) return false;
  return true;
}

// The longest run of seam pixels along a row (or a column).
Seam longestSeam(const std::vector<uint32_t>& kept, const std::vector<uint32_t>& fresh, int w, int h) {
  Seam best;
  for (bool row : {true, false}) {
    const int lines = row ? h : w, along = row ? w : h;
    for (int l = 1; l + 1 < lines; ++l) {
      int run = 0;
      for (int a = 1; a < along; ++a) {
        if (a + 1 < along && seamPixel(kept, fresh, w, row ? a : l, row ? l : a, row)) {
          ++run;
          continue;
        }
        if (run > best.length) best = Seam{l, a - run, run, row};
        run = 0;
      }
    }
  }
  return best;
}

class ScaledDrawing : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(ScaledDrawing, ShowsNoSeam) {
  const auto [w, h] = GetParam();
  ff::bench::WindowDrawing window(w, h);
  ASSERT_TRUE(window.ok()) << SDL_GetError();
  // Long enough for every still picture to be kept and copied from its texture.
  for (int i = 0; i < 3; ++i) window.draw();
  const std::vector<uint32_t> kept = window.pixels();
  window.drawAfresh();
  const std::vector<uint32_t> fresh = window.pixels();
  ASSERT_EQ(kept.size(), size_t(w) * size_t(h));
  const Seam s = longestSeam(kept, fresh, w, h);
  // A run this long is a line across a picture; letters and soft edges make short ones.
  EXPECT_LT(s.length, 12) << (s.row ? "row " : "column ") << s.at << " from " << s.from << " for " << s.length;
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, ScaledDrawing,
                         testing::Values(std::pair{960, 540}, std::pair{1440, 810}, std::pair{1920, 1080},
                                         std::pair{1280, 720}, std::pair{1366, 768}, std::pair{1600, 900}),
                         [](const auto& info) {
                           return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

}  // namespace
