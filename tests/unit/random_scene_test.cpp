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
  long acts = 0, dropped = 0, answering = 0;
  for (uint32_t seed = 1; seed <= 60; ++seed) {
    std::mt19937 rng(seed);
    RandomScene scene([&rng] { return static_cast<uint32_t>(rng()); });
    scene.build();
    for (int i = 0; i < 3000; ++i) scene.turn();
    EXPECT_EQ(scene.badActs, 0) << "seed " << seed;
    acts += scene.acts;
    // A handle answers exactly while its clip is in the tree: checked on every act, during the
    // steps while dropped clips wait to be freed, and here between steps for every handle.
    EXPECT_EQ(scene.strayHandles, 0) << "seed " << seed;
    for (size_t i = 0; i < scene.seen.size(); ++i) {
      EXPECT_TRUE(scene.handleAnswersAsItShould(i)) << "seed " << seed << " handle " << i;
      (scene.seen[i].get() ? answering : dropped) += 1;
    }
  }
  EXPECT_GT(acts, 100000);
  // Both kinds of handle were met.
  EXPECT_GT(dropped, 1000);
  EXPECT_GT(answering, 1000);
}

}  // namespace
