// The lookups of the data tables by level and pond: each number from 1 to the table's last gives
// that number's row, and any other stops with a message that names the table, never a quiet
// first or last row.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/farm_layout.hpp"
#include "data/feed_trucks.hpp"
#include "data/fish_sales.hpp"
#include "data/fish_trucks.hpp"
#include "data/medicine_trucks.hpp"
#include "data/pond_fields.hpp"
#include "data/score_slots.hpp"

namespace ff::data {
namespace {

struct Lookup {
  const char* table;
  int last;
  std::function<int(int)> numberOfRow;  // the number of the row it finds (0: the row holds none)
};

std::vector<Lookup> lookups() {
  return {
      {"the pond layouts", kMaxPonds, [](int n) { return pondLayout(n).pond; }},
      {"the pond names", kMaxPonds, [](int n) { return pondNames(n).pond; }},
      {"the farm levels", kLevels, [](int n) { return farmLevel(n).level; }},
      {"the best-score slots", kLevels, [](int n) { return scoreSlotOf(n).level; }},
      {"the feed truck copies", kLevels, [](int n) { return (feedTruckCopy(n), 0); }},
      {"the medicine truck copies", kLevels, [](int n) { return (medicineTruckCopy(n), 0); }},
      {"the fish truck copies", kLevels, [](int n) { return (fishTruckCopy(n, 1), 0); }},
      {"the fish truck copies", kMaxPonds, [](int n) { return fishTruckCopy(2, n).pond; }},
      {"the fish sale copies", kLevels, [](int n) { return (fishSaleCopy(n, 1), 0); }},
      {"the fish sale copies", kMaxPonds, [](int n) { return fishSaleCopy(6, n).pond; }},
  };
}

TEST(DataRows, EachNumberFindsItsOwnRow) {
  for (const Lookup& l : lookups())
    for (int n = 1; n <= l.last; ++n) {
      int found = l.numberOfRow(n);
      if (found != 0) {
        EXPECT_EQ(found, n) << l.table;
      }
    }
}

TEST(DataRows, ANumberWithoutARowStopsWithTheTablesName) {
  for (const Lookup& l : lookups())
    for (int n : {0, -1, l.last + 1, 99}) {
      try {
        l.numberOfRow(n);
        ADD_FAILURE() << l.table << " gave a row for " << n;
      } catch (const std::out_of_range& e) {
        EXPECT_NE(std::string(e.what()).find(l.table), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("row " + std::to_string(n)), std::string::npos) << e.what();
      }
    }
}

}  // namespace
}  // namespace ff::data
