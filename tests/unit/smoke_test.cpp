/*
 * Launches a three-frame root clip on the headless platform and checks, through a list its scripts
 * append to, that frame 1 runs at launch and four steps then run 2, 3, 1, 2.
 */
#include <gtest/gtest.h>

#include "platform/headless/headless.hpp"
#include "platform/runtime/runtime.hpp"

using namespace ff;

TEST(Smoke, ThreeFrameClipWrapsAndRunsScripts) {
  KindLibrary lib;
  std::vector<int> seen;
  lib.add(KindBuilder("root")
              .frames(3)
              .script(1, [&](Clip&) { seen.push_back(1); })
              .script(2, [&](Clip&) { seen.push_back(2); })
              .script(3, [&](Clip&) { seen.push_back(3); })
              .build());
  lib.link();
  HeadlessPlatform hp("/nonexistent");
  Stage stage(lib, hp.platform);
  stage.launch();
  for (int i = 0; i < 4; ++i) stage.step();
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 1, 2}));
}
