// The renderer honours what the runtime says of each clip: shown or hidden, where, how opaque;
// and a text field's words are laid out again only when its text changes.
#include "software_stage.hpp"

using namespace ff;

namespace {

using sdltest::Pixel;

class RendererTest : public sdltest::SoftwareStage {
 protected:
  void SetUp() override {
    SoftwareStage::SetUp();
    // A red square panel, and a text field beside it.
    lib_.add(KindBuilder("square").look(Look{0, 0, 200, 200, "panel", 0xFF0000FF, "", 0}).build());
    lib_.add(KindBuilder("field").textField("500").look(Look{0, 0, 200, 60, "text", 0x000000FF, "", 30}).build());
    lib_.add(KindBuilder("root")
                 .child("box", "square", 1, 1, 100, 100)
                 .child("money", "field", 1, 1, 600, 100)
                 .stopsOn(1)
                 .build());
    start();
  }
  Clip& box() { return stage_->find("box"); }
};

bool reddish(Pixel p) { return p.r > 200 && p.g < 60 && p.b < 60; }

}  // namespace

TEST_F(RendererTest, DrawsAShownClipWhereItStandsAndNothingOfAHiddenOne) {
  EXPECT_TRUE(reddish(at(200, 200)));
  Pixel empty = at(1000, 600);
  EXPECT_FALSE(reddish(empty));

  box().setVisible(false);
  Pixel hidden = at(200, 200);
  EXPECT_NEAR(hidden.r, empty.r, 2);
  EXPECT_NEAR(hidden.b, empty.b, 2);

  box().setVisible(true);
  box().setPosition(900, 500);
  EXPECT_FALSE(reddish(at(200, 200)));
  EXPECT_TRUE(reddish(at(1000, 600)));
}

TEST_F(RendererTest, OpacityBlendsTheClipWithWhatIsUnderIt) {
  Pixel empty = at(1000, 600);
  box().setAlpha(0.5);
  Pixel half = at(200, 200);
  // Half of the red over half of what is under it (the panel's soft shadow darkens it a bit).
  EXPECT_NEAR(half.r, (255 + empty.r) / 2, 20);
  EXPECT_NEAR(half.b, (0 + empty.b) / 2, 20);
  box().setAlpha(0);
  Pixel none = at(200, 200);
  EXPECT_NEAR(none.b, empty.b, 2);
}

TEST_F(RendererTest, AWaitingDragHandleIsPaintedAndAHiddenOneIsNot) {
  box().setAlpha(0);
  box().onPointerDown([] {});
  EXPECT_TRUE(reddish(at(200, 200)));  // transparent, but a handle waiting to be picked up
  box().setVisible(false);
  EXPECT_FALSE(reddish(at(200, 200)));
}

TEST_F(RendererTest, TextIsLaidOutAgainOnlyWhenItChanges) {
  if (!sdl::TextPainter(renderer_, true).ready()) GTEST_SKIP() << "no DejaVu Sans on this machine";
  Clip& money = stage_->find("money");
  at(0, 0);
  size_t first = scene_->text().layoutsMade();
  EXPECT_GE(first, 1u);
  at(0, 0);
  at(0, 0);
  EXPECT_EQ(scene_->text().layoutsMade(), first);
  money.setText("450");
  at(0, 0);
  EXPECT_EQ(scene_->text().layoutsMade(), first + 1);
  at(0, 0);
  EXPECT_EQ(scene_->text().layoutsMade(), first + 1);
}
