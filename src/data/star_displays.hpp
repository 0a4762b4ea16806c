#pragma once
// The best-score display of each level on the main menu: the score bands of one, two and three
// stars for the level's stored best score (data/score_slots.hpp). A score of 0 or less, or one
// below the first band, shows none.
#include <array>

namespace ff::data {

struct StarBands {
  int level;
  double oneFrom;    // one star from just above this score (or from it, when inclusive) ...
  bool oneFromInclusive;
  double oneTo;      // ... up to and with this one
  double twoTo;      // two stars above oneTo up to and with this one; three above it
};

inline constexpr std::array<StarBands, 6> kStarBands{{
    {.level = 1, .oneFrom = 0, .oneFromInclusive = false, .oneTo = 50, .twoTo = 100},
    {.level = 2, .oneFrom = 0, .oneFromInclusive = false, .oneTo = 50, .twoTo = 100},
    {.level = 3, .oneFrom = 499, .oneFromInclusive = false, .oneTo = 550, .twoTo = 600},
    {.level = 4, .oneFrom = 1500, .oneFromInclusive = true, .oneTo = 1600, .twoTo = 1800},
    {.level = 5, .oneFrom = 2999, .oneFromInclusive = false, .oneTo = 3100, .twoTo = 3500},
    {.level = 6, .oneFrom = 9999, .oneFromInclusive = false, .oneTo = 10000, .twoTo = 10500},
}};

// Stars shown for a best score v.
constexpr int starsFor(const StarBands& b, double v) {
  if (v <= 0) return 0;
  bool aboveFloor = b.oneFromInclusive ? v >= b.oneFrom : v > b.oneFrom;
  if (aboveFloor && v <= b.oneTo) return 1;
  if (v > b.oneTo && v <= b.twoTo) return 2;
  if (v > b.twoTo) return 3;
  return 0;  // below the first band, or not a number
}

}  // namespace ff::data
