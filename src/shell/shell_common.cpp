/*
 * Builds the names, looks and animation shapes that the shell's screens share. The name helpers
 * tie together the steps that pass a level's score along the root, so writer and reader must both
 * use them. An animation started here drives the root itself from its last frame.
 */
#include "shell/shell_common.hpp"

#include "common/looks.hpp"
#include "data/picture_names.hpp"
#include "data/shell_layout.hpp"
#include "shell/shell_kinds.hpp"

namespace ff::shell {

std::string keptScoreName(int level) { return "level" + std::to_string(level) + "score"; }
std::string handedOnVar(int level) { return "handedOn" + std::to_string(level); }

void addTextFieldKind(KindLibrary& library, std::string id, float w, float h, float size, uint32_t color,
                      std::string startText) {
  // The ff:: prefix is needed: this namespace's function of the same name hides the outer one.
  ff::addTextFieldKind(library, std::move(id), common::textLook(w, h, size, color), std::move(startText));
}

void addButtonKind(KindLibrary& library, std::string id, std::string_view caption, float w, float h) {
  ff::addButtonKind(library, std::move(id), common::buttonLook(w, h, caption, 22, kCoral));
}

Look words(float w, float h, std::string_view caption, float size, uint32_t color) {
  return Look{0, 0, w, h, pictures::kTitle, color, caption, size};
}

Look backdrop(uint32_t color, std::string_view caption) {
  return Look{
      0,       0, static_cast<float>(kStageWidth), static_cast<float>(kStageHeight), pictures::kBackground, color,
      caption, 0};
}

KindBuilder rootMovingAnimation(std::string id, int frames) {
  KindBuilder b(std::move(id));
  b.frames(frames);
  // The last frame's script is taken by this step; callers add theirs to earlier frames.
  b.stopsOn(frames, [](Clip& c) { c.root().stepForward(); });
  return b;
}

}  // namespace ff::shell

namespace ff::shell {

void addSwimmingFish(KindBuilder& b, int frames, double y) {
  double from = -data::kSwimmingFishW;
  double by = (kStageWidth + data::kSwimmingFishW) / frames;
  b.child("fish", kSwimmingFishKind, 1, frames, from, y);
  // x is worked out from the frame number, not added up, so a replay gives the same path: frame 3
  // is two steps from the start.
  for (int f = 2; f < frames; ++f) b.script(f, [from, by, f](Clip& c) { c.child("fish").setX(from + (f - 1) * by); });
}

}  // namespace ff::shell
