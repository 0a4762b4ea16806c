#pragma once
// The six best-score slots and the rule by which they are written.
#include <string_view>
#include <vector>

#include "platform/runtime/platform.hpp"

namespace ff::shell {

struct ScoreSlot {
  std::string_view slot;  // "lvl1".."lvl6"
  std::string_view key;   // "l1".."l6"
};

// The slot of a level from 1 to 6 (data/score_slots.hpp); any other level throws.
ScoreSlot slotOfLevel(int level);

// Stores the score when the slot, read again first, is empty or holds less: a best score never
// goes down, whatever another game on the same storage stored meanwhile. A score that is not a
// number never reaches storage. A store that failed is not examined: the game goes on, the score
// stays in memory for the run, and every store tries such a score again (it is written when it
// is still higher than what storage then holds).
void storeBestScore(SlotStore& slots, ScoreSlot slot, double score);

// At quit: every best score this run could not store is tried once more. Returns those that
// still are not stored.
struct UnsavedScore {
  int level = 0;
  double score = 0;
};
std::vector<UnsavedScore> storeUnsavedScores(SlotStore& slots);

}  // namespace ff::shell
