#pragma once
// Evaluating a check against the running game.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/headless/headless.hpp"
#include "platform/runtime/scene.hpp"
#include "scenario/parser.hpp"

namespace ff::scenario {

// Reads what lasting storage holds for a slot key.
using StoredReader = std::function<std::optional<double>(std::string_view slot, std::string_view key)>;

struct Verdict {
  enum class Kind { Holds, Fails, Broken } kind = Kind::Holds;
  std::string saw;  // Fails: what was seen; Broken: why the check cannot be made
  bool holds() const { return kind == Kind::Holds; }
};

// Where checks look: the stage, the effects since the last mark, and lasting storage.
struct CheckContext {
  const Stage& stage;
  const EffectLog& log;
  const StoredReader& stored;
};

Verdict evaluate(const Check& check, const CheckContext& context);

// Compares as the game compares: NaN on either side fails every comparison.
bool compareNumbers(double actual, Op op, double expected);

// Finds a clip by path from the root; nullptr when it does not resolve.
Clip* resolve(const Stage& stage, std::string_view path);

// Why a button cannot be clicked ("hidden", "off stage", ...), "" when it can.
std::string whyNotClickable(const Stage& stage, const Clip& button);

}  // namespace ff::scenario
