// Where words break into lines: a number stays with the word it counts ("day 30"), so that a
// goal reads the same before and after its Done badge narrows its room; a number after a word
// that starts its line still takes a line of its own where the two do not fit ("Level" over "1").
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/sdl/text.hpp"

using namespace ff;

namespace {

class LineBreaksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(TTF_Init(), 0);
    font_ = sdl::loadFontFile(true);
    if (!font_.data) GTEST_SKIP() << font_.problem;
    bold_ = TTF_OpenFontRW(SDL_RWFromConstMem(font_.data->data(), int(font_.data->size())), 1, 20);
    ASSERT_NE(bold_, nullptr);
  }
  void TearDown() override {
    if (bold_) TTF_CloseFont(bold_);
    TTF_Quit();
  }
  int widthOf(const std::string& text) const {
    int w = 0, h = 0;
    TTF_SizeUTF8(bold_, text.c_str(), &w, &h);
    return w;
  }

  sdl::FontFile font_;
  TTF_Font* bold_ = nullptr;
};

bool startsWithNumber(const std::string& line) { return !line.empty() && line[0] >= '0' && line[0] <= '9'; }

size_t wordsIn(const std::string& line) { return size_t(std::count(line.begin(), line.end(), ' ')) + 1; }

}  // namespace

// At every width from the whole text down to its widest pair: the lines hold every word in
// order, and no line after a line of two words or more starts with a number.
TEST_F(LineBreaksTest, ANumberNeverStartsALineAfterTheWordsItFollows) {
  for (const std::string text : {"Goal 1: a pond before day 30", "Goal 2: keep 10000 profit",
                                 "Goals: build a pond before day 30 and keep a profit of 10000.", "Level 1"}) {
    for (int width = widthOf(text); width >= widthOf("before day") && width >= widthOf("Level"); --width) {
      const std::vector<std::string> lines = sdl::breakLines(text, bold_, float(width), true);
      std::string joined;
      for (const std::string& line : lines) joined += (joined.empty() ? "" : " ") + line;
      EXPECT_EQ(joined, text) << "at " << width;
      for (size_t i = 1; i < lines.size(); ++i) {
        if (wordsIn(lines[i - 1]) == 1) continue;
        EXPECT_FALSE(startsWithNumber(lines[i]))
            << '"' << lines[i - 1] << "\" over \"" << lines[i] << "\" at " << width;
      }
    }
  }
}

TEST_F(LineBreaksTest, AWordThatStartsItsLineLetsTheNumberAfterItGoDown) {
  const std::vector<std::string> want{"Level", "1"};
  EXPECT_EQ(sdl::breakLines("Level 1", bold_, float(widthOf("Level 1") - 1), true), want);
  const std::vector<std::string> day{"Goal 1: a pond before", "day 30"};
  EXPECT_EQ(sdl::breakLines("Goal 1: a pond before day 30", bold_, float(widthOf("Goal 1: a pond before day")), true),
            day);
  EXPECT_EQ(sdl::breakLines("Goal 1: a pond before day 30", bold_, float(widthOf("Goal 1: a pond before")), true), day);
}
