#include <gtest/gtest.h>

#include "platform/headless/headless.hpp"
#include "platform/runtime/runtime.hpp"
#include "tiny_game.hpp"

using namespace ff;
using ff::tiny::box;

// The watcher hears of every script, timer handler and click of a clip just before it runs, and
// nothing of a clip once it is removed.
TEST(ActWatcher, SeesScriptsTimersAndClicksOfLiveClipsOnly) {
  KindLibrary lib;
  lib.add(KindBuilder("root").frames(3).stopsOn(3).child("ticker", "ticker", 1, 2).child("b", "btn", 1, 3).build());
  lib.add(KindBuilder("ticker")
              .script(1,
                      [](Clip& c) {
                        TimerRef t = c.addTimer("t", 1000.0 / 24, 0);
                        t.onTick([] {});
                        t.start();
                      })
              .build());
  lib.add(KindBuilder("btn").look(box(50, 50)).button().script(1, [](Clip& c) { c.onClick([] {}); }).build());
  lib.link();
  HeadlessPlatform hp("/nonexistent");
  Stage stage(lib, hp.platform);
  std::vector<std::string> seen;
  stage.setActWatcher([&](const Clip& c) {
    EXPECT_TRUE(c.alive());
    seen.push_back(c.name().empty() ? c.kind().id : c.name());
  });
  stage.launch();
  EXPECT_EQ(seen, (std::vector<std::string>{"ticker", "b"}));
  seen.clear();
  stage.step();  // root to frame 2: the ticker's timer fires once
  EXPECT_EQ(seen, (std::vector<std::string>{"ticker"}));
  seen.clear();
  stage.step();  // frame 3 removes the ticker before its timer is due; the root's script runs
  EXPECT_EQ(seen, (std::vector<std::string>{"root"}));
  seen.clear();
  stage.step();
  EXPECT_TRUE(seen.empty());
  stage.click(stage.find("b"));
  EXPECT_EQ(seen, (std::vector<std::string>{"b"}));
}
