// The frame advance of each level's busiest farm screen: time per advance, heap allocations per
// advance, and allocations in steady frames (no clip created or removed), which should be none.
#include <benchmark/benchmark.h>

#include <memory>

#include "alloc_counter.hpp"
#include "busy_farm.hpp"

namespace {

// A game minute of advances, then the farm is laid out afresh so that it stays busy.
constexpr int kAdvancesPerFarm = 24 * 60;

void FrameAdvance(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  auto farm = std::make_unique<ff::bench::BusyFarm>(level);
  int used = 0;
  uint64_t allocations = 0, steadyAllocations = 0, steadyAdvances = 0, advances = 0;
  for (auto _ : state) {
    if (used == kAdvancesPerFarm) {
      state.PauseTiming();
      farm = std::make_unique<ff::bench::BusyFarm>(level);
      used = 0;
      state.ResumeTiming();
    }
    ff::Stage& stage = farm->stage();
    uint64_t made = stage.clipsCreated(), dropped = stage.clipsRemoved();
    uint64_t before = ff::bench::allocationCount();
    stage.step();
    uint64_t spent = ff::bench::allocationCount() - before;
    allocations += spent;
    ++advances;
    if (stage.clipsCreated() == made && stage.clipsRemoved() == dropped) {
      steadyAllocations += spent;
      ++steadyAdvances;
    }
    ++used;
  }
  state.counters["allocs/advance"] = advances ? double(allocations) / double(advances) : 0;
  state.counters["steady allocs/advance"] = steadyAdvances ? double(steadyAllocations) / double(steadyAdvances) : 0;
  state.counters["steady share"] = advances ? double(steadyAdvances) / double(advances) : 0;
}

}  // namespace

BENCHMARK(FrameAdvance)->DenseRange(1, 6)->ArgName("level")->Unit(benchmark::kNanosecond);
