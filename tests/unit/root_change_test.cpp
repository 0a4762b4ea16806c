// A change of the root's step drops the old screen at once but frees it only once the running
// script or handler has returned; handles to a dropped clip fail soft.
#include <gtest/gtest.h>

#include <memory>

#include "tiny_world.hpp"

using namespace ff;
using namespace ff::test;

namespace {

const Look kBox = box(50, 50);

// root: three steps, stopping on each. Step 1 holds "menu" (a screen with a field "money",
// an animation "anim", a clock "clock" and a button "go"); step 2 holds "farm".
// `onGo` runs when "go" is clicked, with the menu clip.
struct RootChange : ::testing::Test {
  TinyWorld w;
  std::function<void(Clip&)> onGo;
  void SetUp() override {
    w.add(KindBuilder("field").textField("5"));
    w.add(notingKind(w, "anim", 4));
    w.add(KindBuilder("clock").script(1, [this](Clip& c) {
      TimerRef t = c.addTimer("myTimerG1", 1000, 0);
      t.onTick([this] { w.notes.push_back("menu clock"); });
      t.start();
    }));
    w.add(KindBuilder("go").button().look(kBox).script(1, [this](Clip& c) {
      c.onClick([this, &c] {
        if (onGo) onGo(c.parent());
      });
    }));
    w.add(KindBuilder("menu")
              .child("money", "field", 1, 1)
              .child("anim", "anim", 1, 1)
              .child("clock", "clock", 1, 1)
              .child("go", "go", 1, 1, 100, 100));
    w.add(KindBuilder("farm").child("money", "field", 1, 1).text("1000"));
    w.add(KindBuilder("root")
              .frames(3)
              .stopsOn(1)
              .stopsOn(2)
              .stopsOn(3)
              .child("menu", "menu", 1, 1)
              .child("farm", "farm", 2, 2));
    w.launch();
    w.take();
  }
};

TEST_F(RootChange, TheOldScreenIsDroppedAtOnceButFreedOnlyAfterTheHandlerReturns) {
  std::weak_ptr<Clip> memory;
  bool checked = false;
  onGo = [&](Clip& menu) {
    memory = menu.weak_from_this();
    Clip& money = menu.child("money");
    menu.root().stopAt(2);
    // Dropped at once: nothing of it can be reached...
    EXPECT_FALSE(menu.alive());
    EXPECT_TRUE(w.at("menu").isNull());
    EXPECT_FALSE(w.at("farm").isNull());
    // ...but still there for the script on the stack, and every operation on it is harmless.
    EXPECT_FALSE(memory.expired());
    money.setNumber(9);
    EXPECT_EQ(money.text(), "5");
    EXPECT_TRUE(std::isnan(money.number()));
    menu.playFrom(1);
    menu.play();
    menu.setVisible(false);
    menu.setPosition(1, 2);
    menu.child("anim").playFrom(3);
    menu.child("clock").timer("myTimerG1").start();
    EXPECT_FALSE(menu.addTimer("late", 10, 1).valid());
    // Nothing it reaches through its names acts on the living screens.
    EXPECT_TRUE(menu.parent().isNull());
    EXPECT_TRUE(menu.root().isNull());
    menu.parent().stopAt(3);
    menu.root().stopAt(3);
    menu.parent().child("farm").child("money").setNumber(1);
    checked = true;
  };
  ASSERT_TRUE(w.stage->click(w.at("menu/go")));
  ASSERT_TRUE(checked);
  EXPECT_TRUE(memory.expired());
  EXPECT_EQ(w.stage->root().frame(), 2);
  EXPECT_EQ(w.at("farm/money").text(), "1000");
  w.steps(100);
  EXPECT_TRUE(w.take().empty());
}

TEST_F(RootChange, AChangeDuringTheTimersOfAStepFreesTheScreenAtItsEnd) {
  std::weak_ptr<Clip> memory = w.at("menu").weak_from_this();
  TimerRef t = w.at("menu/clock").addTimer("leave", 500, 1);
  t.onTick([&] {
    w.stage->root().stopAt(2);
    EXPECT_FALSE(memory.expired());
  });
  t.start();
  w.steps(12);
  EXPECT_TRUE(memory.expired());
  w.take();
  w.steps(48);
  EXPECT_TRUE(w.take().empty());
}

TEST_F(RootChange, NothingOfTheOldScreenActsAgain) {
  ClipRef anim = w.at("menu/anim").ref();
  w.steps(24);
  EXPECT_EQ(w.take(),
            (Notes{"anim:2", "anim:3", "anim:4", "anim:1", "anim:2", "anim:3", "anim:4",    "anim:1", "anim:2",
                   "anim:3", "anim:4", "anim:1", "anim:2", "anim:3", "anim:4", "anim:1",    "anim:2", "anim:3",
                   "anim:4", "anim:1", "anim:2", "anim:3", "anim:4", "anim:1", "menu clock"}));
  w.stage->root().stopAt(2);
  w.steps(200);
  EXPECT_TRUE(w.take().empty());
  EXPECT_FALSE(anim.alive());
  EXPECT_EQ(anim.get(), nullptr);
}

TEST_F(RootChange, ReturningToTheStepCreatesTheScreenAfresh) {
  Clip& first = w.at("menu");
  first.child("money").setNumber(77);
  ClipRef old = first.ref();
  w.stage->root().stopAt(2);
  w.stage->root().stopAt(1);
  EXPECT_FALSE(old.alive());
  EXPECT_EQ(w.at("menu/money").text(), "5");
}

TEST_F(RootChange, HandlesToDroppedClipsAndTheirTimersFailSoft) {
  ClipRef menu = w.at("menu").ref();
  TimerRef clock = w.at("menu/clock").timer("myTimerG1");
  ASSERT_TRUE(menu.alive());
  ASSERT_TRUE(clock.running());
  w.stage->root().stopAt(2);
  w.steps(1);
  EXPECT_FALSE(menu.alive());
  EXPECT_EQ(menu.get(), nullptr);
  EXPECT_FALSE(clock.valid());
  EXPECT_FALSE(clock.running());
  clock.start();
  clock.stop();
  clock.reset();
  clock.onTick([] { FAIL(); });
  EXPECT_EQ(clock.ticksDone(), 0);
  w.steps(100);
}

}  // namespace
