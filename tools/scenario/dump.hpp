#pragma once
// A (sub)tree of clips as JSON, for looking at a running game.
#include <ostream>

#include "platform/runtime/scene.hpp"

namespace ff::scenario {

void dumpJson(const Stage& stage, const Clip& clip, std::ostream& out);

}  // namespace ff::scenario
