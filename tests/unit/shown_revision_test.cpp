// The stage's shown revision: it moves on for every change to what a shown clip looks like, and
// never for a value set to what it already was nor for a clip that is not on screen.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "tiny_world.hpp"

using namespace ff;
using namespace ff::test;

namespace {

const Look kBox = box(40, 40);

// root: "card" (three frames, stopped on 1, a text field "7" at 10, 20), "shelf" (hidden) with
// the same card inside as "inner", "spinner" (two frames, playing) and "hiddenSpinner" (two
// frames, playing, hidden), and "tray" (two frames, stopped on 1; child "slip" on frame 1 only).
struct ShownRevision {
  // Owns the stage, so a world must stay alive as long as any clip or stage reference taken from
  // it.
  TinyWorld w;
  // This is a plain struct and no gtest fixture: tests create it themselves, which lets the table
  // below build a new world for each row. In the builder, hidden() applies to the child added just
  // before it.
  ShownRevision() {
    w.add(KindBuilder("card").frames(3).stopsOn(1).look(kBox).textField("7"));
    w.add(KindBuilder("shelf").look(kBox).child("inner", "card", 1, 1));
    // It has no stop, so both spinners are still playing after launch. A row that needs a stage
    // without shown movement has to stop "spinner" first.
    w.add(KindBuilder("spinner").frames(2).look(kBox));
    w.add(KindBuilder("slip").look(kBox));
    w.add(KindBuilder("tray").frames(2).stopsOn(1).look(kBox).child("slip", "slip", 1, 1));
    w.add(KindBuilder("root")
              .stopsOn(1)
              .child("card", "card", 1, 1, 10, 20)
              .child("shelf", "shelf", 1, 1)
              .hidden()
              .child("spinner", "spinner", 1, 1)
              .child("hiddenSpinner", "spinner", 1, 1)
              .hidden()
              .child("tray", "tray", 1, 1));
    w.launch();
  }
};

// One row: a change, and whether it must move the shown revision.
struct Case {
  const char* what;
  std::function<void(Stage&)> change;
  bool moves;
  // Runs before the revision is read, so whatever it moves does not count. Left out, it is an
  // empty function and is skipped.
  std::function<void(Stage&)> before = {};  // set-up, not counted
};

}  // namespace

// Values are compared after they are cleaned up: an opacity of 3 becomes 1, which the card already
// has, and an infinite position or a NaN opacity is ignored. Starting or stopping play counts even
// when the frame stays the same. For press handlers only gaining the first or losing it counts,
// not replacing one by another.
TEST(ShownRevision, MovesForEveryShownChangeAndForNothingElse) {
  // Both helpers look the clip up in the stage they are given, because each row runs on a stage of
  // its own. "inner" is itself visible but sits in the hidden shelf, so its rows show that a
  // hidden parent is enough to keep a change from counting.
  auto card = [](Stage& s) -> Clip& { return s.find("card"); };
  auto inner = [](Stage& s) -> Clip& { return s.find("shelf/inner"); };
  const Case cases[] = {
      {"moving a shown clip", [&](Stage& s) { card(s).setX(11); }, true},
      {"moving it down", [&](Stage& s) { card(s).setY(21); }, true},
      {"placing it where it is", [&](Stage& s) { card(s).setPosition(10, 20); }, false},
      {"an endless position", [&](Stage& s) { card(s).setX(INFINITY); }, false},
      {"fading it", [&](Stage& s) { card(s).setAlpha(0.5); }, true},
      {"its own opacity again", [&](Stage& s) { card(s).setAlpha(1); }, false},
      {"an opacity beyond full, which is full", [&](Stage& s) { card(s).setAlpha(3); }, false},
      {"an opacity that is no number", [&](Stage& s) { card(s).setAlpha(NAN); }, false},
      {"hiding it", [&](Stage& s) { card(s).setVisible(false); }, true},
      {"showing a shown clip", [&](Stage& s) { card(s).setVisible(true); }, false},
      {"showing a hidden clip", [](Stage& s) { s.find("shelf").setVisible(true); }, true},
      {"a new text", [&](Stage& s) { card(s).setText("8"); }, true},
      {"the same text", [&](Stage& s) { card(s).setText("7"); }, false},
      {"the same number", [&](Stage& s) { card(s).setNumber(7); }, false},
      {"another frame", [&](Stage& s) { card(s).stopAt(2); }, true},
      {"its own frame again", [&](Stage& s) { card(s).stopAt(1); }, false},
      {"playing a stopped clip", [&](Stage& s) { card(s).play(); }, true},
      {"stopping a stopped clip", [&](Stage& s) { card(s).stop(); }, false},
      {"stopping a playing clip", [](Stage& s) { s.find("spinner").stop(); }, true},
      {"playing a playing clip", [](Stage& s) { s.find("spinner").play(); }, false},
      {"a step with a shown clip playing", [](Stage& s) { s.step(); }, true},
      {"a step with only hidden clips playing", [](Stage& s) { s.step(); }, false,
       [](Stage& s) { s.find("spinner").stop(); }},
      {"a clip that goes with its parent's frame", [](Stage& s) { s.find("tray").stopAt(2); }, true},
      {"a press handler where there was none", [&](Stage& s) { card(s).onPointerDown([] {}); }, true},
      {"another press handler", [&](Stage& s) { card(s).onPointerDown([] {}); }, false,
       [&](Stage& s) { card(s).onPointerDown([] {}); }},
      {"carrying a clip", [&](Stage& s) { card(s).beginCarry(); }, true},
      {"the pointer moving a carried clip", [](Stage& s) { s.pointerMove(300, 300); }, true,
       [&](Stage& s) { card(s).beginCarry(); }},
      {"the carry ending", [](Stage& s) { s.pointerUp(300, 300); }, true, [&](Stage& s) { card(s).beginCarry(); }},
      {"the carry ended by the game", [&](Stage& s) { card(s).endCarry(); }, true,
       [&](Stage& s) { card(s).beginCarry(); }},
      {"ending a carry of another clip", [](Stage& s) { s.find("tray").endCarry(); }, false,
       [&](Stage& s) { card(s).beginCarry(); }},
      {"the press handler removed", [&](Stage& s) { card(s).onPointerDown(nullptr); }, true,
       [&](Stage& s) { card(s).onPointerDown([] {}); }},
      {"removing a press handler where there was none", [&](Stage& s) { card(s).onPointerDown(nullptr); }, false},
      {"playing a stopped clip from its own frame", [](Stage& s) { s.find("spinner").playFrom(1); }, true,
       [](Stage& s) { s.find("spinner").stop(); }},
      {"playing a playing clip from its own frame", [](Stage& s) { s.find("spinner").playFrom(1); }, false},
      {"stopping a playing clip on its own frame", [](Stage& s) { s.find("spinner").stopAt(1); }, true},
      {"stopping a stopped clip on its own frame", [&](Stage& s) { card(s).stopAt(1); }, false},
      {"carrying a clip inside a hidden one", [&](Stage& s) { inner(s).beginCarry(); }, false},
      {"the carry of a clip inside a hidden one ending", [&](Stage& s) { inner(s).endCarry(); }, false,
       [&](Stage& s) { inner(s).beginCarry(); }},
      {"the pointer moving with nothing carried", [](Stage& s) { s.pointerMove(300, 300); }, false},
      {"moving a clip inside a hidden one", [&](Stage& s) { inner(s).setX(50); }, false},
      {"hiding a clip inside a hidden one", [&](Stage& s) { inner(s).setVisible(false); }, false},
      {"a new text inside a hidden clip", [&](Stage& s) { inner(s).setText("9"); }, false},
      {"another frame inside a hidden clip", [&](Stage& s) { inner(s).stopAt(3); }, false},
      {"fading a hidden clip", [](Stage& s) { s.find("hiddenSpinner").setAlpha(0.2); }, false},
      {"a step with nothing playing", [](Stage& s) { s.step(); }, false,
       [](Stage& s) {
         // Here nothing at all plays. In the earlier row with only hidden clips playing,
         // hiddenSpinner goes on changing frames and the revision must still stand.
         s.find("spinner").stop();
         s.find("hiddenSpinner").stop();
       }},
  };
  for (const Case& c : cases) {
    // Names the row in a failure message, since all rows share the same check.
    SCOPED_TRACE(c.what);
    // A new world for each row; otherwise a card moved or hidden by one row would change what the
    // next one expects.
    ShownRevision world;
    Stage& stage = *world.w.stage;
    if (c.before) c.before(stage);
    // Has to be read after the set-up and before the change, or the set-up's own movement would be
    // counted.
    const uint64_t before = stage.shownRevision();
    c.change(stage);
    // Only the difference matters, not its size: one change may move the revision by more than
    // one.
    EXPECT_EQ(stage.shownRevision() != before, c.moves);
  }
}

// Changes to a hidden clip are not counted one by one, but showing the clip again must move the
// revision, as its text and frame now differ from what was last on screen.
TEST(ShownRevision, AChangeUnseenWhileHiddenIsSeenWhenTheClipIsShownAgain) {
  ShownRevision world;
  Stage& stage = *world.w.stage;
  Clip& card = stage.find("card");
  card.setVisible(false);
  // Taken after the hiding, which moves the revision itself.
  const uint64_t hidden = stage.shownRevision();
  // The text goes from "7" to "42" and the frame from 1 to 3, both real changes that would count
  // on a shown clip.
  card.setText("42");
  card.stopAt(3);
  EXPECT_EQ(stage.shownRevision(), hidden);
  card.setVisible(true);
  // Greater, not merely different: falling back to an earlier value could be mistaken for the old
  // picture.
  EXPECT_GT(stage.shownRevision(), hidden);
}
