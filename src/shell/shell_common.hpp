#pragma once
// Small helpers the shell's clip kinds share: colours, looks and the common animation shape.
#include <string>
#include <string_view>

#include "common/palette.hpp"
#include "platform/runtime/runtime.hpp"

namespace ff::shell {

// The colours the shell's screens draw with.
using common::kCoral;
using common::kDeepWater;
using common::kGold;
using common::kInk;
using common::kMist;
using common::kSand;
using common::kStone;
using common::kWater;

// The root's field that keeps a final result's score of a level (3 to 6) until its ending stores
// it ("level3score"), and the root's flag that a score was handed on to it this visit.
std::string keptScoreName(int level);
std::string handedOnVar(int level);

// A text field: its text drawn in the look's box at the look's size and colour. Plain words on
// a light panel are such a field with its words as the starting text.
void addTextFieldKind(KindLibrary& library, std::string id, float w, float h, float size, uint32_t color = kInk,
                      std::string startText = "");
// A button with its caption.
void addButtonKind(KindLibrary& library, std::string id, std::string_view caption, float w, float h);
// A line of big outlined words (no field) at a given size, for the dark backdrops.
Look words(float w, float h, std::string_view caption, float size, uint32_t color = kInk);
// The full stage as a backdrop with a caption.
Look backdrop(uint32_t color, std::string_view caption = "");

// An animation that starts by itself and, on reaching its last frame, stops and moves the root
// one step on.
KindBuilder rootMovingAnimation(std::string id, int frames);

// A fish (kind "shell.fish") that swims once across the stage, left to right, at height y over
// the frames of an animation.
void addSwimmingFish(KindBuilder& b, int frames, double y);

}  // namespace ff::shell
