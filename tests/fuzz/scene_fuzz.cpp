// Fuzzes the scene runtime: the fuzzer's bytes choose the kinds, their scripts, timers, moves,
// drops and the input between steps. Nothing may crash, and only living clips may ever act.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "random_scene.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  size_t at = 0;
  bool* still = nullptr;
  ff::test::RandomScene scene([&]() -> uint32_t {
    if (at >= size) {
      *still = true;  // the input is spent: the scene plays on without acting
      return 0;
    }
    return data[at++];
  });
  still = &scene.still;
  scene.build();
  for (int turn = 0; turn < 400 && !scene.still; ++turn) scene.turn();
  for (int turn = 0; turn < 48; ++turn) scene.w.stage->step();  // let the last timers fire
  if (scene.badActs != 0) std::abort();
  for (const ff::ClipRef& r : scene.seen)
    if (!r.alive() && r.get() != nullptr) std::abort();
  return 0;
}
