// The pictures of the result panels tell the outcome the panel chose, and never a star count
// that could differ from the one the main menu shows for the same score.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "data/kinds.hpp"
#include "data/result_panel_table.hpp"
#include "desktop/pictures.hpp"
#include "game.hpp"
#include "platform/runtime/runtime.hpp"

using namespace ff;
using desktop::PanelSays;

namespace {

class ResultPicturesTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    library_ = new KindLibrary;
    buildGame(*library_);
  }
  static void TearDownTestSuite() {
    delete library_;
    library_ = nullptr;
  }

  // The picture of the named part of a panel kind.
  static std::string_view pictureOf(const std::string& panelKind, std::string_view part) {
    const ClipKind* panel = library_->find(panelKind);
    EXPECT_NE(panel, nullptr) << panelKind;
    if (!panel) return {};
    for (const Placement& p : panel->placements)
      if (p.name == part && p.kind) return p.kind->look.picture;
    ADD_FAILURE() << panelKind << " has no " << part;
    return {};
  }

  static std::string finalOf(int level) {
    return data::hasHarvestReport(level) ? kinds::finalResult(level) : kinds::resultPanel(level);
  }

  static KindLibrary* library_;
};
KindLibrary* ResultPicturesTest::library_ = nullptr;

struct Row {
  const char* name;
  data::Outcome outcome;
};
const Row kRows[] = {{"failed with money left", data::kFailedWithMoney},
                     {"failed and broke", data::kFailedBroke},
                     {"in the pass band", data::kPassed},
                     {"beyond the pass band", data::kBeyondBand}};

// Every outcome of every level's final result: the OK rows say passed, Keep and Try say failed.
TEST_F(ResultPicturesTest, FinalResultSaysPassedExactlyWhenItOffersOk) {
  for (const auto& copy : data::kFinalResults) {
    const std::string panel = finalOf(copy.level);
    const std::string_view picture = pictureOf(panel, "starmc");
    for (const Row& row : kRows) {
      const PanelSays want = row.outcome.button == data::ResultButton::Ok ? PanelSays::Passed : PanelSays::Failed;
      EXPECT_EQ(desktop::panelPictureSays(picture, row.outcome.starFrame), want)
          << "level " << copy.level << ", " << row.name << ", picture " << picture;
      EXPECT_EQ(desktop::panelPictureSays(pictureOf(panel, "catt"), row.outcome.moodFrame), PanelSays::Nothing)
          << "level " << copy.level << ", " << row.name;
    }
  }
}

// A harvest report's star picture may keep the frame of an earlier report (a loss after a
// profit keeps the profit's frame), so it must say nothing of the outcome; the cat tells.
TEST_F(ResultPicturesTest, HarvestReportTellsProfitOrLossByTheCatAlone) {
  for (int level = 1; level <= 6; ++level) {
    if (!data::hasHarvestReport(level)) continue;
    const std::string panel = kinds::resultPanel(level);
    for (int frame = 1; frame <= 4; ++frame)
      EXPECT_EQ(desktop::panelPictureSays(pictureOf(panel, "starmc"), frame), PanelSays::Nothing)
          << "level " << level << ", frame " << frame;
    EXPECT_EQ(desktop::panelPictureSays(pictureOf(panel, "catt"), data::kReportProfitMood), PanelSays::Gain);
    EXPECT_EQ(desktop::panelPictureSays(pictureOf(panel, "catt"), data::kReportLossMood), PanelSays::Loss);
  }
}

}  // namespace
