// The store rule of the best-score slots, on the real slot files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>

#include "platform/storage/file_slots.hpp"
#include "shell/best_scores.hpp"

using namespace ff;
using ff::shell::slotOfLevel;
using ff::shell::storeBestScore;

namespace {

struct Folder {
  std::filesystem::path path;
  Folder() {
    path = std::filesystem::temp_directory_path() /
           ("fishfarm-best-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
  }
  ~Folder() { std::filesystem::remove_all(path); }
};

// Counts the files written, so that "left unchanged" also means "not written again".
struct CountingSlots : FileSlotStore {
  explicit CountingSlots(std::string folder) : FileSlotStore(std::move(folder)) {
    faultHook = [this](std::string_view step) {
      flushes += step == "rename";
      return true;
    };
  }
  int flushes = 0;
};

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

}  // namespace

// The stored files' rule: level K keeps its best score in slot K + 1 (`lvl2` with key `l2` for
// level 1), and level 6 in slot 1.
TEST(BestScores, EachLevelHasItsSlot) {
  for (int level = 1; level <= 6; ++level) {
    const int slot = level == 6 ? 1 : level + 1;
    EXPECT_EQ(slotOfLevel(level).slot, "lvl" + std::to_string(slot)) << level;
    EXPECT_EQ(slotOfLevel(level).key, "l" + std::to_string(slot)) << level;
  }
}

TEST(BestScores, WritesOnlyIntoAnEmptySlotOrOverASmallerScore) {
  struct Case {
    std::optional<double> stored;
    double score;
    std::optional<double> after;
  };
  const Case cases[] = {
      {std::nullopt, 30, 30},
      {std::nullopt, 0, 0},
      {std::nullopt, -40, -40},  // an empty slot takes any number
      {30, 31, 31},
      {30, 30, 30},
      {30, 29, 30},  // only strictly higher replaces
      {0, -5, 0},
      {-40, -39, -39},
      // A score that is not a finite number never reaches storage.
      {std::nullopt, kNaN, std::nullopt},
      {30, kNaN, 30},
      {std::nullopt, kInf, std::nullopt},
      {30, kInf, 30},
      {std::nullopt, -kInf, std::nullopt},
  };
  for (const Case& c : cases) {
    Folder folder;
    CountingSlots slots(folder.path.string());
    if (c.stored) {
      slots.write("lvl4", "l4", *c.stored);
      slots.flush("lvl4");
      slots.flushes = 0;
    }
    storeBestScore(slots, slotOfLevel(3), c.score);
    bool written = c.after != c.stored;
    EXPECT_EQ(slots.flushes, written ? 1 : 0) << c.score;
    // What a later launch reads back from the files.
    FileSlotStore reread(folder.path.string());
    EXPECT_EQ(reread.read("lvl4", "l4"), c.after) << c.score;
  }
}

TEST(BestScores, ARefusedFlushKeepsTheScoreForTheRun) {
  Folder folder;
  FileSlotStore slots(folder.path.string());
  slots.faultHook = [](std::string_view step) { return step != "rename"; };
  storeBestScore(slots, slotOfLevel(1), 30);
  EXPECT_EQ(slots.read("lvl2", "l2"), 30.0);
  FileSlotStore reread(folder.path.string());
  EXPECT_EQ(reread.read("lvl2", "l2"), std::nullopt);
}

// A stored 900 that a text editor touched stays 900 when a lower score comes.
TEST(BestScores, AScoreAsATextEditorLeftItIsStillTheBest) {
  const std::string contents[] = {"\xEF\xBB\xBFl2 900\n", "l2\t900\n", "l2 900\n" + std::string(5000, 'x') + "\n",
                                  "l2 900\r\n\r\n", "# best\n  l2  900  \n"};
  for (const std::string& content : contents) {
    Folder folder;
    std::ofstream(folder.path / "lvl2.slot", std::ios::binary) << content;
    FileSlotStore slots(folder.path.string());
    storeBestScore(slots, slotOfLevel(1), 560);
    FileSlotStore reread(folder.path.string());
    EXPECT_EQ(reread.read("lvl2", "l2"), 900.0) << content;
  }
}

// A slot that cannot be read is not written over; the run keeps its best score in memory and,
// at the next store, reads the slot again and weighs that score against what it holds.
TEST(BestScores, AnUnreadableSlotIsNeverWrittenOverAndIsReadAgainAtTheNextStore) {
  struct Case {
    double storedLater;  // what the slot turns out to hold once it can be read
    double after;        // what it holds after the next store
  };
  for (const Case& c : {Case{900, 900}, Case{300, 560}}) {
    Folder folder;
    std::filesystem::path file = folder.path / "lvl2.slot";
    std::filesystem::create_directory(file);
    ::testing::internal::CaptureStderr();
    CountingSlots slots(folder.path.string());
    storeBestScore(slots, slotOfLevel(1), 560);
    EXPECT_TRUE(std::filesystem::is_directory(file));
    EXPECT_EQ(slots.flushes, 0);
    EXPECT_EQ(slots.read("lvl2", "l2"), 560.0);  // the menu shows it for this run
    std::filesystem::remove(file);
    std::ofstream(file) << "l2 " << c.storedLater << "\n";
    storeBestScore(slots, slotOfLevel(1), 100);
    ::testing::internal::GetCapturedStderr();
    FileSlotStore reread(folder.path.string());
    EXPECT_EQ(reread.read("lvl2", "l2"), c.after) << c.storedLater;
    EXPECT_EQ(slots.read("lvl2", "l2"), c.after) << c.storedLater;
  }
}

// A best score whose write failed is written at the next store, of any level, unless what is
// stored by then is as high.
TEST(BestScores, AFailedStoreIsTriedAgainAtTheNextStore) {
  struct Case {
    int nextLevel;
    double nextScore;
  };
  for (const Case& c : {Case{1, 100}, Case{1, 950}, Case{2, 40}}) {
    Folder folder;
    std::ofstream(folder.path / "lvl2.slot") << "l2 500\n";
    FileSlotStore slots(folder.path.string());
    slots.faultHook = [](std::string_view step) { return step != "rename"; };
    ::testing::internal::CaptureStderr();
    storeBestScore(slots, slotOfLevel(1), 900);
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(FileSlotStore(folder.path.string()).read("lvl2", "l2"), 500.0);
    slots.faultHook = nullptr;
    storeBestScore(slots, slotOfLevel(c.nextLevel), c.nextScore);
    FileSlotStore reread(folder.path.string());
    EXPECT_EQ(reread.read("lvl2", "l2"), c.nextLevel == 1 ? std::max(900.0, c.nextScore) : 900.0);
    if (c.nextLevel == 2) {
      EXPECT_EQ(reread.read("lvl3", "l3"), c.nextScore);
    }
  }
}
