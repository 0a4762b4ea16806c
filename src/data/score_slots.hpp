#pragma once
// Where each level's best score is stored: a slot file and the key inside it. Level K's best
// score lives in slot K+1 for K = 1 to 5, and level 6's in "lvl1".
#include <array>

#include "data/rows.hpp"

namespace ff::data {

struct ScoreSlotName {
  int level;
  const char* slot;  // the slot file, without its extension
  const char* key;   // the key inside it
};

inline constexpr std::array<ScoreSlotName, kLevels> kScoreSlots{{
    {.level = 1, .slot = "lvl2", .key = "l2"},
    {.level = 2, .slot = "lvl3", .key = "l3"},
    {.level = 3, .slot = "lvl4", .key = "l4"},
    {.level = 4, .slot = "lvl5", .key = "l5"},
    {.level = 5, .slot = "lvl6", .key = "l6"},
    {.level = 6, .slot = "lvl1", .key = "l1"},
}};

inline const ScoreSlotName& scoreSlotOf(int level) { return numberedRow(kScoreSlots, level, "the best-score slots"); }

}  // namespace ff::data
