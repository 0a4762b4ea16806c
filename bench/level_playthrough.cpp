// A whole level played headless at full speed, from the main menu to its stored best score:
// the playthrough scenarios, run as the driver runs them.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "busy_farm.hpp"

#ifndef FISHFARM_SCENARIO_DIR
#define FISHFARM_SCENARIO_DIR "tests/scenarios"
#endif

namespace {

void LevelPlaythrough(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  std::string path = std::string(FISHFARM_SCENARIO_DIR) + "/playthrough/level" + std::to_string(level) + ".scn";
  if (!std::filesystem::exists(path)) {
    state.SkipWithError(("no playthrough at " + path).c_str());
    return;
  }
  const ff::KindLibrary& library = ff::bench::gameLibrary();
  uint64_t advances = 0;
  for (auto _ : state) {
    std::ostringstream report, out;
    auto outcome = ff::scenario::runFile(library, path, "", report, nullptr, out, [&](ff::Stage&) { ++advances; });
    if (outcome != ff::scenario::Outcome::Passed) {
      state.SkipWithError(("playthrough failed: " + report.str()).c_str());
      return;
    }
  }
  state.counters["advances/s"] = benchmark::Counter(double(advances), benchmark::Counter::kIsRate);
  state.counters["advances"] = double(advances) / double(state.iterations());
}

}  // namespace

BENCHMARK(LevelPlaythrough)->DenseRange(1, 6)->ArgName("level")->Unit(benchmark::kMillisecond);
