#include "shell/best_scores.hpp"

#include <cmath>

namespace ff::shell {

ScoreSlot slotOfLevel(int level) {
  static constexpr ScoreSlot kSlots[] = {{"lvl2", "l2"}, {"lvl3", "l3"}, {"lvl4", "l4"},
                                         {"lvl5", "l5"}, {"lvl6", "l6"}, {"lvl1", "l1"}};
  if (level < 1 || level > 6) level = 1;
  return kSlots[level - 1];
}

void storeBestScore(SlotStore& slots, ScoreSlot slot, double score) {
  if (!std::isfinite(score)) return;
  auto stored = slots.read(slot.slot, slot.key);
  if (stored && !(*stored < score)) return;
  slots.write(slot.slot, slot.key, score);
  slots.flush(slot.slot);
}

}  // namespace ff::shell
