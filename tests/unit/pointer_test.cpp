// Pointer input: which buttons take a click, presses and releases on clips, dragging with the
// pressed offset kept, and the object under a released clip.
#include <gtest/gtest.h>

#include <utility>

#include "tiny_world.hpp"

using namespace ff;
using namespace ff::test;

namespace {

const Look kButtonBox = box(80, 40);
const Look kHandleBox = box(40, 40);
const Look kZoneBox = box(100, 100);

// Buttons that count their clicks in the notes, in every state a button can be in.
struct Buttons : ::testing::Test {
  TinyWorld w;
  void SetUp() override {
    w.add(KindBuilder("btn").button().look(kButtonBox).script(1, [this](Clip& c) {
      c.onClick([this, &c] { w.notes.push_back(c.name()); });
    }));
    w.add(KindBuilder("panel").child("inner", "btn", 1, 1, 10, 10));
    w.add(KindBuilder("root")
              .child("shown", "btn", 1, 1, 100, 100)
              .child("hidden", "btn", 1, 1, 300, 100)
              .hidden()
              .child("transparent", "btn", 1, 1, 500, 100)
              .alpha(0)
              .child("parkedRight", "btn", 1, 1, 1600, 100)
              .child("parkedLeft", "btn", 1, 1, -80, 100)
              .child("parkedBelow", "btn", 1, 1, 100, 900)
              .child("edge", "btn", 1, 1, 1599, 899)
              .child("openPanel", "panel", 1, 1, 100, 300)
              .child("closedPanel", "panel", 1, 1, 300, 300)
              .hidden());
    w.launch();
  }
};

TEST_F(Buttons, OnlyShownButtonsOnTheStageTakeAClick) {
  struct Case {
    const char* path;
    bool clicks;
  } cases[] = {{"shown", true},        {"hidden", false},         {"transparent", true},
               {"parkedRight", false}, {"parkedLeft", false},     {"parkedBelow", false},
               {"edge", true},         {"openPanel/inner", true}, {"closedPanel/inner", false}};
  for (const auto& c : cases) {
    Clip& b = w.at(c.path);
    ASSERT_FALSE(b.isNull()) << c.path;
    EXPECT_EQ(w.stage->clickable(b), c.clicks) << c.path;
    EXPECT_EQ(w.stage->click(b), c.clicks) << c.path;
    EXPECT_EQ(w.take(), c.clicks ? Notes{b.name()} : Notes{}) << c.path;
  }
}

TEST_F(Buttons, APointerPressedAndReleasedOnAButtonClicksIt) {
  struct Case {
    double x, y;
    const char* clicked;  // nullptr: nothing
  } cases[] = {{140, 120, "shown"}, {340, 120, nullptr}, {540, 120, "transparent"},
               {140, 330, "inner"}, {340, 330, nullptr}, {10, 10, nullptr}};
  for (const auto& c : cases) {
    w.stage->pointerDown(c.x, c.y);
    w.stage->pointerUp(c.x, c.y);
    EXPECT_EQ(w.take(), c.clicked ? Notes{c.clicked} : Notes{}) << c.x << "," << c.y;
  }
}

TEST_F(Buttons, ReleasedAwayFromTheButtonItIsNoClick) {
  w.stage->pointerDown(140, 120);
  w.stage->pointerUp(900, 600);
  EXPECT_TRUE(w.take().empty());
}

TEST_F(Buttons, AButtonHiddenBetweenPressAndReleaseTakesNoClick) {
  w.stage->pointerDown(140, 120);
  w.at("shown").setVisible(false);
  w.stage->pointerUp(140, 120);
  EXPECT_TRUE(w.take().empty());
}

// A drag world: a handle (with a picture child) inside a tray, two overlapping drop zones made
// of a zone clip holding a pad, and a hidden zone on top of both.
struct Dragging : ::testing::Test {
  TinyWorld w;
  std::vector<std::string> drops;  // "<name of target>/<name of its parent>" per release
  Clip::LookPast lookPast;         // what the drops look past
  void SetUp() override {
    w.add(KindBuilder("picture").look(kHandleBox));
    w.add(KindBuilder("handle").look(kHandleBox).child("pic", "picture", 1, 1).script(1, [this](Clip& c) {
      c.onPointerDown([this, &c] {
        w.notes.push_back("press " + c.name());
        c.beginCarry();
      });
      c.onPointerUp([this, &c] {
        c.endCarry();
        Clip& under = c.zoneUnder(lookPast);
        drops.push_back(under.isNull() ? "nothing" : under.name() + "/" + under.parent().name());
      });
    }));
    w.add(KindBuilder("pad").look(kZoneBox));
    w.add(KindBuilder("zone").child("pad", "pad", 1, 1));
    w.add(KindBuilder("tray").child("kmakan", "handle", 1, 1, 200, 300));
    w.add(KindBuilder("root")
              .child("target1", "zone", 1, 1, 800, 400)
              .child("target2", "zone", 1, 1, 850, 450)
              .child("ghost", "zone", 1, 1, 800, 400)
              .hidden()
              .child("tray", "tray", 1, 1, 50, 50)
              .child("kobat", "handle", 1, 1, 1200, 100)
              .alpha(0));
    w.launch();
  }
};

TEST_F(Dragging, ADragKeepsTheOffsetWhereTheHandleWasPressed) {
  Clip& handle = w.at("tray/kmakan");  // at (250, 350) on the stage
  w.stage->pointerDown(260, 370);
  EXPECT_EQ(w.take(), Notes{"press kmakan"});
  w.stage->pointerMove(600, 700);
  EXPECT_EQ(handle.x(), 600 - 10 - 50);
  EXPECT_EQ(handle.y(), 700 - 20 - 50);
  w.stage->pointerMove(610, 690);
  EXPECT_EQ(handle.x(), 610 - 10 - 50);
  EXPECT_EQ(handle.y(), 690 - 20 - 50);
  w.stage->pointerUp(610, 690);
  w.stage->pointerMove(0, 0);
  EXPECT_EQ(handle.x(), 550);
}

TEST_F(Dragging, TheObjectUnderAReleasedClipIsTheTopmostShownOneAtItsCentre) {
  struct Case {
    double x, y;  // where the handle's centre is carried
    const char* under;
  } cases[] = {
      {820, 420, "pad/target1"},  // only the first zone
      {880, 480, "pad/target2"},  // both zones: the later placement is on top; the ghost is hidden
      {940, 540, "pad/target2"},  // only the second zone
      {300, 700, "nothing"},      // bare stage
  };
  for (const auto& c : cases) {
    Clip& handle = w.at("tray/kmakan");
    handle.setPosition(200, 300);
    // Pressed at its centre, so its centre follows the pointer.
    ASSERT_TRUE(w.stage->press(handle));
    w.stage->pointerMove(c.x, c.y);
    EXPECT_EQ(w.stage->bounds(handle).cx(), c.x);
    EXPECT_EQ(w.stage->bounds(handle).cy(), c.y);
    w.stage->release();
    ASSERT_FALSE(drops.empty());
    EXPECT_EQ(drops.back(), c.under) << c.x << "," << c.y;
  }
}

// A drop told to look past a clip finds what lies below it, and leaves the scene as it was.
TEST_F(Dragging, ADropLooksPastWhatItIsToldTo) {
  lookPast = [](const Clip& c) { return c.name() == "target2"; };
  for (auto [x, y] : {std::pair{880.0, 480.0}, std::pair{940.0, 540.0}}) {
    Clip& handle = w.at("tray/kmakan");
    w.stage->press(handle);
    w.stage->pointerMove(x, y);
    w.stage->release();
    handle.setPosition(200, 300);
  }
  EXPECT_EQ(drops, (Notes{"pad/target1", "nothing"}));
  EXPECT_TRUE(w.at("target2").visible());
}

TEST_F(Dragging, TheDraggedClipAndItsDescendantsAreNeverTheObjectUnderIt) {
  // The dragged handle lies on top of everything else at its centre: its own box and picture
  // are skipped, and the pad below it is found.
  w.stage->press(w.at("kobat"));
  w.stage->pointerMove(880, 480);
  w.stage->release();
  EXPECT_EQ(drops, Notes{"pad/target2"});
}

TEST_F(Dragging, AnotherTransparentHandleStillCounts) {
  // kobat waits fully transparent at (1200, 100): it is shown, so it is under a dropped clip.
  w.stage->press(w.at("tray/kmakan"));
  w.stage->pointerMove(1220, 120);
  w.stage->release();
  EXPECT_EQ(drops, Notes{"pic/kobat"});
}

TEST_F(Dragging, ATransparentClipStillTakesPresses) {
  w.stage->pointerDown(1210, 110);
  EXPECT_EQ(w.take(), Notes{"press kobat"});
  w.stage->pointerUp(1210, 110);
  EXPECT_TRUE(w.stage->press(w.at("kobat")));
  EXPECT_EQ(w.take(), Notes{"press kobat"});
  w.stage->release();
}

TEST_F(Dragging, HiddenClipsTakeNoPresses) {
  w.at("kobat").setVisible(false);
  w.stage->pointerDown(1210, 110);
  EXPECT_FALSE(w.stage->press(w.at("kobat")));
  w.at("tray").setVisible(false);
  EXPECT_FALSE(w.stage->press(w.at("tray/kmakan")));
  w.stage->pointerDown(260, 370);
  EXPECT_TRUE(w.take().empty());
}

TEST_F(Dragging, APressOnAPictureGoesToTheClipThatHandlesIt) {
  Clip& pic = w.at("tray/kmakan/pic");
  EXPECT_TRUE(w.stage->press(pic));
  EXPECT_EQ(w.take(), Notes{"press kmakan"});
  EXPECT_EQ(w.stage->dragged(), &w.at("tray/kmakan"));
  w.stage->release();
}

TEST_F(Dragging, DeactivationEndsADragAsAMiss) {
  w.stage->press(w.at("tray/kmakan"));
  w.stage->pointerMove(820, 420);
  w.stage->deactivate();
  EXPECT_EQ(drops, Notes{"nothing"});
  EXPECT_EQ(w.stage->dragged(), nullptr);
  w.stage->release();
  EXPECT_EQ(drops.size(), 1u);
}

}  // namespace
