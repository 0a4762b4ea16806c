// A frame advance in which no clip is created or removed allocates nothing: every level's
// busiest farm is stepped for a game minute (the level goes on; its end, a screen of its own,
// comes later) and the heap is watched in each steady advance. An allocation count, not a time:
// the same on every machine and every run.
#include <gtest/gtest.h>

#include "alloc_counter.hpp"
#include "busy_farm.hpp"

namespace {

struct Tally {
  uint64_t steadyAdvances = 0;
  uint64_t steadyAllocations = 0;
  int64_t firstAllocatingAdvance = -1;
};

Tally stepBusyFarm(int level, int advances) {
  ff::bench::BusyFarm farm(level);
  ff::Stage& stage = farm.stage();
  Tally tally;
  for (int i = 0; i < advances; ++i) {
    uint64_t made = stage.clipsCreated(), dropped = stage.clipsRemoved();
    uint64_t before = ff::bench::allocationCount();
    stage.step();
    uint64_t spent = ff::bench::allocationCount() - before;
    if (stage.clipsCreated() != made || stage.clipsRemoved() != dropped) continue;
    ++tally.steadyAdvances;
    tally.steadyAllocations += spent;
    if (spent && tally.firstAllocatingAdvance < 0) tally.firstAllocatingAdvance = stage.advances();
  }
  return tally;
}

class SteadyAdvance : public testing::TestWithParam<int> {};

TEST_P(SteadyAdvance, AllocatesNothing) {
  constexpr int kAdvances = 24 * 60;
  Tally t = stepBusyFarm(GetParam(), kAdvances);
  // Most advances are steady ones; a farm that went quiet would prove nothing.
  EXPECT_GT(t.steadyAdvances, kAdvances * 9 / 10);
  EXPECT_EQ(t.steadyAllocations, 0u) << "first at advance " << t.firstAllocatingAdvance;
}

INSTANTIATE_TEST_SUITE_P(BusiestFarm, SteadyAdvance, testing::Range(1, 7),
                         [](const testing::TestParamInfo<int>& info) { return "level" + std::to_string(info.param); });

}  // namespace
