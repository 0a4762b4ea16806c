#include "shell/best_scores.hpp"

#include <cmath>
#include <optional>

#include "data/score_slots.hpp"

namespace ff::shell {
namespace {

// Stores the higher of what this run holds for the slot and the new score, when storage holds
// nothing there or less. What this run holds may not be stored yet (the slot could not be read,
// or its last flush failed): the slot is then read again first, and the value is weighed against
// what storage holds now. A slot that still cannot be read keeps the value in memory only.
void settle(SlotStore& slots, ScoreSlot slot, std::optional<double> score) {
  std::optional<double> held = slots.read(slot.slot, slot.key);
  bool known = slots.refresh(slot.slot);
  std::optional<double> stored = slots.read(slot.slot, slot.key);
  std::optional<double> best = held;
  if (score && (!best || *best < *score)) best = score;
  if (!best || (stored && !(*stored < *best))) return;
  slots.write(slot.slot, slot.key, *best);
  if (known) slots.flush(slot.slot);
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

}  // namespace ff::shell
