/*
 * Judges one parsed check against a running game and gives back a verdict. Log, storage and step
 * checks are settled first, since they need no clip; a property check then resolves its path and
 * compares one value of the clip found there. A comparison that comes out false is Fails and
 * carries the value seen, while a check that cannot be made is Broken and carries the reason.
 * Numeric checks of every kind go through one comparison, so NaN is treated alike in all of them.
 */
#include "scenario/checks.hpp"

#include <cmath>

#include "platform/runtime/number.hpp"

namespace ff::scenario {
namespace {

std::string boolText(bool b) { return b ? "true" : "false"; }

// Any operator but Eq is taken as "differs": with true and false, Lt holds just as Ne does.
Verdict fromBool(bool actual, Op op, bool expected) {
  bool same = actual == expected;
  if (op == Op::Eq ? same : !same) return {};
  return {Verdict::Kind::Fails, boolText(actual)};
}

Verdict fromNumber(double actual, Op op, double expected) {
  if (compareNumbers(actual, op, expected)) return {};
  return {Verdict::Kind::Fails, formatNumber(actual)};
}

}  // namespace

bool compareNumbers(double a, Op op, double b) {
  // Needed ahead of the switch, because NaN != 1 is true in C++ and Ne would hold.
  if (std::isnan(a) || std::isnan(b)) return false;
  switch (op) {
    case Op::Eq: return a == b;
    case Op::Ne: return a != b;
    case Op::Lt: return a < b;
    case Op::Le: return a <= b;
    case Op::Gt: return a > b;
    case Op::Ge: return a >= b;
  }
  return false;
}

Clip* resolve(const Stage& stage, std::string_view path) {
  // Before the launch no path resolves, so an Exists check made then sees false and is not Broken.
  if (!stage.launched()) return nullptr;
  Clip& c = stage.find(path);
  if (c.isNull() || !c.alive()) return nullptr;
  return &c;
}

std::string whyNotClickable(const Stage& stage, const Clip& button) {
  if (!button.alive()) return "gone";
  if (!button.kind().button) return "not a button";
  // Climbs from the button towards the root, so the nearest hidden clip is the one reported: a
  // shown button in a hidden "menu" gives "hidden (under hidden menu)".
  for (const Clip* at = &button; at && !at->isNull(); at = at->alive() ? &at->parent() : nullptr) {
    if (!at->visible())
      return at == &button ? "hidden"
                           : "hidden (under hidden " + (at->name().empty() ? at->kind().id : at->name()) + ")";
    if (at == &stage.root()) break;
  }
  if (!stage.clickable(button)) {
    Rect b = stage.bounds(button);
    return "off stage (at " + formatNumber(b.x) + "," + formatNumber(b.y) + " size " + formatNumber(b.w) + "x" +
           formatNumber(b.h) + ")";
  }
  return "";
}

Verdict evaluate(const Check& check, const CheckContext& cx) {
  using K = Check::Kind;
  switch (check.kind) {
    case K::Event:
    case K::NoEvent: {
      const auto& lines = cx.log.lines();
      for (const std::string& line : lines) {
        // A match anywhere in the line counts, and the first one settles both kinds.
        if (line.find(check.text) == std::string::npos) continue;
        if (check.kind == K::Event) return {};
        return {Verdict::Kind::Fails, quote(line)};
      }
      if (check.kind == K::NoEvent) return {};
      return {Verdict::Kind::Fails, "no such effect (" + std::to_string(lines.size()) + " since the mark)"};
    }
    case K::Slot:
    case K::SlotAbsent: {
      // With no reader set, a slot counts as absent: SlotAbsent holds and Slot fails.
      std::optional<double> v = cx.stored ? cx.stored(check.slot, check.key) : std::nullopt;
      if (check.kind == K::SlotAbsent) {
        if (!v) return {};
        return {Verdict::Kind::Fails, formatNumber(*v)};
      }
      // An absent slot is not read as 0, so even a Ne check fails on it.
      if (!v) return {Verdict::Kind::Fails, "absent"};
      return fromNumber(*v, check.op, check.value.number);
    }
    case K::Step: {
      if (!cx.stage.launched()) return {Verdict::Kind::Broken, "the game has not been launched"};
      return fromNumber(cx.stage.root().frame(), check.op, check.value.number);
    }
    case K::Prop: break;
  }
  Clip* c = resolve(cx.stage, check.path);
  // Must stay ahead of the null test below: here a path that leads nowhere is an answer, not a
  // broken check.
  if (check.prop == Prop::Exists) return fromBool(c != nullptr, check.op, check.value.boolean);
  if (!c) return {Verdict::Kind::Broken, "path " + check.path + " does not resolve"};
  if ((check.prop == Prop::Text || check.prop == Prop::Number) && !c->kind().textField)
    return {Verdict::Kind::Broken, check.path + " is not a text field"};
  switch (check.prop) {
    case Prop::Text: {
      bool same = c->text() == check.value.text;
      if (check.op == Op::Eq ? same : !same) return {};
      return {Verdict::Kind::Fails, quote(c->text())};
    }
    case Prop::Number: return fromNumber(c->number(), check.op, check.value.number);
    case Prop::Frame: return fromNumber(c->frame(), check.op, check.value.number);
    case Prop::X: return fromNumber(c->x(), check.op, check.value.number);
    case Prop::Y: return fromNumber(c->y(), check.op, check.value.number);
    case Prop::Alpha: return fromNumber(c->alpha(), check.op, check.value.number);
    case Prop::Playing: return fromBool(c->playing(), check.op, check.value.boolean);
    case Prop::Visible: return fromBool(c->visible(), check.op, check.value.boolean);
    case Prop::Clickable: return fromBool(cx.stage.clickable(*c), check.op, check.value.boolean);
    case Prop::Exists: break;
  }
  return {};
}

}  // namespace ff::scenario
