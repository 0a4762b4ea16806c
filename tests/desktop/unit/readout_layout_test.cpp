// Figures laid over the farm's readout pictures stand where the picture leaves room for them:
// a clock's seconds beside its face, the day dial's gains in the tray under the dial, and a
// holder's figure in the row under its title, clear of the labels.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "data/kinds.hpp"
#include "data/picture_names.hpp"
#include "game.hpp"
#include "platform/runtime/runtime.hpp"

using namespace ff;

namespace {

struct Box {
  double x, y, w, h;
};

Box boxOf(const Placement& p) {
  const Look& l = p.kind->look;
  return {p.x + l.ox, p.y + l.oy, l.w, l.h};
}

class ReadoutLayoutTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    library_ = new KindLibrary;
    buildGame(*library_);
    std::set<const ClipKind*> seen;
    for (int level = 1; level <= 6; ++level) collect(library_->find(kinds::farmScreen(level)), seen);
  }
  static void TearDownTestSuite() {
    delete library_;
    library_ = nullptr;
    kinds_.clear();
  }
  static void collect(const ClipKind* k, std::set<const ClipKind*>& seen) {
    if (!k || !seen.insert(k).second) return;
    kinds_.push_back(k);
    for (const Placement& p : k->placements) collect(p.kind, seen);
  }
  // Every kind placed on some farm screen whose look is the picture, with the text fields
  // placed in it.
  static std::vector<const ClipKind*> drawnAs(std::string_view picture) {
    std::vector<const ClipKind*> out;
    for (const ClipKind* k : kinds_)
      if (k->look.picture == picture) out.push_back(k);
    return out;
  }
  static std::vector<const Placement*> fieldsIn(const ClipKind& k) {
    std::vector<const Placement*> out;
    for (const Placement& p : k.placements)
      if (p.kind && p.kind->textField) out.push_back(&p);
    return out;
  }

  static KindLibrary* library_;
  static std::vector<const ClipKind*> kinds_;
};
KindLibrary* ReadoutLayoutTest::library_ = nullptr;
std::vector<const ClipKind*> ReadoutLayoutTest::kinds_;

// A wide clock draws its face as a circle as tall as the box at the left edge.
TEST_F(ReadoutLayoutTest, ClockSecondsStandBesideTheFace) {
  const auto clocks = drawnAs(pictures::kClock);
  ASSERT_FALSE(clocks.empty());
  for (const ClipKind* k : clocks) {
    const Look& l = k->look;
    EXPECT_GT(l.w, l.h * 1.6f) << k->id << " has no room beside its face";
    for (const Placement* f : fieldsIn(*k)) {
      const Box b = boxOf(*f);
      EXPECT_GE(b.x, l.ox + l.h) << k->id << "/" << f->name << " lies on the face";
      EXPECT_LE(b.x + b.w, l.ox + l.w + 1) << k->id << "/" << f->name;
    }
  }
}

// A dial taller than wide draws its round face in the top square and the gains' tray under it.
TEST_F(ReadoutLayoutTest, DayDialGainsStandInTheTrayUnderTheDial) {
  const auto dials = drawnAs(pictures::kDial);
  ASSERT_FALSE(dials.empty());
  for (const ClipKind* k : dials) {
    const Look& l = k->look;
    int gains = 0;
    for (const Placement* f : fieldsIn(*k)) {
      const Box b = boxOf(*f);
      if (b.y + b.h <= l.oy + l.w) continue;  // on the face: the day
      ++gains;
      EXPECT_GE(b.y, l.oy + l.w) << k->id << "/" << f->name << " lies on the dial's ring";
      EXPECT_LE(b.y + b.h, l.oy + l.h) << k->id << "/" << f->name << " hangs below the tray";
      EXPECT_GE(b.x, l.ox + l.w / 2) << k->id << "/" << f->name << " covers its row's pond name";
    }
    EXPECT_EQ(gains, 3) << k->id;
  }
}

// A readout's first row is its title; its figures stand in a later row, in the right half.
TEST_F(ReadoutLayoutTest, HolderFiguresStandUnderTheTitleAndRightOfTheLabels) {
  const auto holders = drawnAs(pictures::kReadout);
  ASSERT_FALSE(holders.empty());
  for (const ClipKind* k : holders) {
    const Look& l = k->look;
    const int rows = 1 + int(std::count(l.caption.begin(), l.caption.end(), '|'));
    ASSERT_GE(rows, 2) << k->id << " names no unit under its title";
    const auto fields = fieldsIn(*k);
    ASSERT_FALSE(fields.empty()) << k->id;
    for (const Placement* f : fields) {
      const Box b = boxOf(*f);
      EXPECT_GE(b.y, l.oy + l.h / rows - 1) << k->id << "/" << f->name << " covers the title";
      EXPECT_LE(b.y + b.h, l.oy + l.h + 1) << k->id << "/" << f->name;
      EXPECT_GE(b.x, l.ox + l.w / 2) << k->id << "/" << f->name << " covers the labels";
      EXPECT_LE(b.x + b.w, l.ox + l.w + 1) << k->id << "/" << f->name;
    }
  }
}

}  // namespace
