#pragma once
// The best-score display of each level on the main menu: the score bands of one, two and three
// stars for the level's stored best score (data/score_slots.hpp). A score of 0 or less, or one below the first band, shows none.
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
    {1, 0, false, 50, 100},
    {2, 0, false, 50, 100},
    {3, 499, false, 550, 600},
    {4, 1500, true, 1600, 1800},
    {5, 2999, false, 3100, 3500},
    {6, 9999, false, 10000, 10500},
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
