// What a still picture hides of those drawn under it is left out of the window's drawing only
// where the picture comes again over it: drawing after drawing of the busy level-6 farm, and
// after the pictures on top are hidden or shown again, the window shows to the byte what it
// shows when every part of every picture is copied.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "data/picture_names.hpp"
#include "window_drawing.hpp"

namespace {

// The first pixel (row-major) at which the two drawings differ, or -1.
long firstDifference(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
  if (a.size() != b.size()) return 0;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i]) return long(i);
  return -1;
}

void showPictures(ff::Clip& c, std::string_view picture, bool shown) {
  if (c.kind().look.picture == picture) c.setVisible(shown);
  for (const auto& child : c.children()) showPictures(*child, picture, shown);
}

class HiddenParts : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(HiddenParts, LeftOutOnlyWhereCoveredAgain) {
  const auto [w, h] = GetParam();
  ff::bench::WindowDrawing leaving(w, h), whole(w, h);
  ASSERT_TRUE(leaving.ok() && whole.ok()) << SDL_GetError();
  whole.scene().leaveOutHidden(false);
  auto both = [&](const std::function<void(ff::Stage&)>& change) {
    change(leaving.stage());
    change(whole.stage());
  };
  int frame = 0;
  auto drawAndCompare = [&](int frames, const char* when) {
    for (int i = 0; i < frames; ++i, ++frame) {
      both([](ff::Stage& s) { s.step(); });
      leaving.draw();
      whole.draw();
      const long at = firstDifference(leaving.pixels(), whole.pixels());
      ASSERT_EQ(at, -1) << when << ", drawing " << frame << ": pixel " << at % w << ", " << at / w;
    }
  };
  // Past the second of drawings a picture must stay the same before it hides others.
  drawAndCompare(40, "steady");
  // The fish ponds on top go: what they hid shows again at once.
  both([](ff::Stage& s) { showPictures(s.root(), ff::pictures::kPondFish, false); });
  drawAndCompare(30, "the fish ponds hidden");
  both([](ff::Stage& s) { showPictures(s.root(), ff::pictures::kPondFish, true); });
  drawAndCompare(30, "the fish ponds shown again");
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, HiddenParts,
                         testing::Values(std::pair{1280, 720}, std::pair{1920, 1080}, std::pair{1440, 810}),
                         [](const auto& info) {
                           return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

}  // namespace
