// Words drawn on panels keep off the panel's rim: a result panel's figure field ends at the
// panel's right edge, and the longest figures a level can give (five digits, a negative sum of
// money) are drawn smaller inside the panel, never into its rim, at every window size.
#include <SDL.h>

#include <string>
#include <utility>
#include <vector>

#include <algorithm>

#include "data/picture_names.hpp"
#include "data/result_panel_table.hpp"
#include "platform/runtime/kit.hpp"
#include "platform/sdl/stage_fit.hpp"
#include "software_stage.hpp"

using namespace ff;

namespace {

constexpr uint32_t kPaper = 0xF6EBD0F0, kCharcoal = 0x2B2B2BFF;  // the result panels' own
constexpr double kPanelX = 800, kPanelY = 450;                   // where the farm opens a panel

class PanelWordsTest : public sdltest::SoftwareStage {
 protected:
  void SetUp() override {
    SoftwareStage::SetUp();
    lib_.add(KindBuilder("grass").look(Look{0, 0, 1600, 900, pictures::kPanel, 0x6A994EFF, "", 0}).build());
    ff::addTextFieldKind(lib_, "figure",
                         {0, float(data::kResultFigureRise), float(data::kResultFigureW), float(data::kResultFigureH),
                          pictures::kText, kCharcoal, "", 30},
                         "0");
    lib_.add(KindBuilder("result")
                 .look({float(data::kResultPanelLeft), float(data::kResultPanelTop), float(data::kResultPanelW),
                        float(data::kResultPanelH), pictures::kPanel, kPaper, "", 0})
                 .child("tscore", "figure", 1, 1, data::kScoreOpenX, data::kScoreOpenY)
                 .child("smoney", "figure", 1, 1, data::kScoreOpenX, data::kResultFirstMoneyY)
                 .child("fmoney", "figure", 1, 1, data::kScoreOpenX, data::kResultSecondMoneyY)
                 .build());
    lib_.add(KindBuilder("root").child("", "grass", 1, 1).child("sukses", "result", 1, 1, kPanelX, kPanelY).build());
    start();
  }
};

}  // namespace

TEST_F(PanelWordsTest, LongFiguresStayInsideTheResultPanelClearOfItsRim) {
  if (!sdl::TextPainter(renderer_, true).ready()) GTEST_SKIP() << "no DejaVu Sans on this machine";
  const std::pair<const char*, const char*> figures[] = {
      {"tscore", "10644"}, {"smoney", "-99999"}, {"fmoney", "3003"}, {"tscore", "1520"}};
  for (const auto& [field, text] : figures) stage_->find(std::string("sukses/") + field).setText(text);
  for (const auto& [w, h] : {std::pair{1600, 900}, {1280, 720}, {960, 540}, {1920, 1080}}) {
    SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
    const sdl::StageFit fit = sdl::fitStage(w, h);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr);
    {
      sdl::SceneRenderer scene(renderer, desktop::gameLook());
      scene.drawWindow(*stage_, false, w, h);
      SDL_RenderFlush(renderer);
    }
    const auto* px = static_cast<const uint32_t*>(surface->pixels);
    const int row = surface->pitch / 4;
    auto toX = [&](double x) { return int(fit.stage.x + x * fit.scale); };
    auto toY = [&](double y) { return int(fit.stage.y + y * fit.scale); };
    // The rim is about five units wide; the words keep at least that much again inside it.
    const int clearFrom = toX(kPanelX + data::kResultPanelW / 2 - 10);
    for (double lineY : {data::kScoreOpenY, data::kResultFirstMoneyY, data::kResultSecondMoneyY}) {
      int inked = 0, rightmost = 0;
      for (int y = toY(kPanelY + lineY + data::kResultFigureRise); y < toY(kPanelY + lineY - data::kResultFigureRise);
           ++y)
        for (int x = toX(kPanelX + data::kScoreOpenX); x < toX(kPanelX + data::kResultPanelW / 2) - 1; ++x) {
          const uint32_t v = px[y * row + x];
          if (int((v >> 16) & 255) + int((v >> 8) & 255) + int(v & 255) >= 300) continue;  // not the words' ink
          ++inked;
          rightmost = std::max(rightmost, x);
        }
      EXPECT_GT(inked, 20) << "the figure on line " << lineY << " is drawn";
      EXPECT_LT(rightmost, clearFrom) << "the figure on line " << lineY << " runs into the rim";
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
}
