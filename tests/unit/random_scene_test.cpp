// Random scenes: whatever seeded kinds and input do to the tree, nothing crashes (run it under
// the sanitizers), only living clips of the shown tree ever act, and handles to dropped clips
// stay harmless.
#include <gtest/gtest.h>

#include <random>

#include "random_scene.hpp"

using namespace ff;
using namespace ff::test;

namespace {

TEST(RandomScenes, NothingDroppedEverActsAndNothingCrashes) {
  long acts = 0;
  for (uint32_t seed = 1; seed <= 60; ++seed) {
    std::mt19937 rng(seed);
    RandomScene scene([&rng] { return static_cast<uint32_t>(rng()); });
    scene.build();
    for (int i = 0; i < 3000; ++i) scene.turn();
    EXPECT_EQ(scene.badActs, 0) << "seed " << seed;
    acts += scene.acts;
    // Handles to dropped clips answer with no-ops.
    for (const ClipRef& r : scene.seen) {
      if (!r.alive()) {
        ASSERT_EQ(r.get(), nullptr);
      }
    }
  }
  EXPECT_GT(acts, 100000);
}

}  // namespace
