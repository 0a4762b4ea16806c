// The store rule of the best-score slots, on the real slot files.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>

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

// Counts the flushes, so that "left unchanged" also means "not written again".
struct CountingSlots : FileSlotStore {
  using FileSlotStore::FileSlotStore;
  int flushes = 0;
  bool flush(std::string_view slot) override {
    ++flushes;
    return FileSlotStore::flush(slot);
  }
};

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

}  // namespace

TEST(BestScores, EachLevelHasItsSlot) {
  const char* slots[] = {"lvl2", "lvl3", "lvl4", "lvl5", "lvl6", "lvl1"};
  const char* keys[] = {"l2", "l3", "l4", "l5", "l6", "l1"};
  for (int level = 1; level <= 6; ++level) {
    EXPECT_EQ(slotOfLevel(level).slot, slots[level - 1]) << level;
    EXPECT_EQ(slotOfLevel(level).key, keys[level - 1]) << level;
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
