#include "shell/best_scores.hpp"

#include <cmath>
#include <optional>

#include "data/score_slots.hpp"

namespace ff::shell {
namespace {

// Stores the higher of the new score and what this run could not store before, unless storage
// holds as much (the store reads the slot again first).
SlotStore::Outcome settle(SlotStore& slots, ScoreSlot slot, std::optional<double> score) {
  std::optional<double> best = slots.unsaved(slot.slot, slot.key);
  if (score && (!best || *best < *score)) best = score;
  if (!best) return SlotStore::Outcome::Kept;
  return slots.storeBest(slot.slot, slot.key, *best);
}

}  // namespace

ScoreSlot slotOfLevel(int level) {
  const data::ScoreSlotName& row = data::scoreSlotOf(level);
  return {row.slot, row.key};
}

void storeBestScore(SlotStore& slots, ScoreSlot slot, double score) {
  if (!std::isfinite(score)) return;
  settle(slots, slot, score);
  // A best score of another level that could not be stored before is tried again now.
  for (int level = 1; level <= data::kLevels; ++level) {
    ScoreSlot other = slotOfLevel(level);
    if (other.slot != slot.slot || other.key != slot.key) settle(slots, other, std::nullopt);
  }
}

std::vector<UnsavedScore> storeUnsavedScores(SlotStore& slots) {
  std::vector<UnsavedScore> lost;
  for (int level = 1; level <= data::kLevels; ++level) {
    ScoreSlot slot = slotOfLevel(level);
    std::optional<double> score = slots.unsaved(slot.slot, slot.key);
    if (!score) continue;
    SlotStore::Outcome outcome = settle(slots, slot, std::nullopt);
    if (outcome == SlotStore::Outcome::Failed || outcome == SlotStore::Outcome::Unreadable)
      lost.push_back({level, *score});
  }
  return lost;
}

}  // namespace ff::shell
