#pragma once
// A tiny hand-built world for the runtime's own tests: register a few kinds, launch a root,
// step it, and read back what the scripts noted down.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/headless/headless.hpp"
#include "platform/runtime/runtime.hpp"

namespace ff::test {

struct TinyWorld {
  KindLibrary lib;
  HeadlessPlatform hp{"/nonexistent/fishfarm-unit-slots"};
  std::unique_ptr<Stage> stage;
  std::vector<std::string> notes;

  const ClipKind& add(KindBuilder b) { return lib.add(b.build()); }

  Stage& launch(std::string_view root = "root") {
    lib.link();
    stage = std::make_unique<Stage>(lib, hp.platform);
    stage->launch(root);
    return *stage;
  }

  // A world of nothing but an empty root, launched: for timers and the clock alone.
  Clip& bareRoot() {
    add(KindBuilder("root"));
    return launch().root();
  }

  void steps(int n) {
    for (int i = 0; i < n; ++i) stage->step();
  }

  Clip& at(std::string_view path) const { return stage->find(path); }

  // A script that notes down a fixed word.
  Script note(std::string word) {
    return [this, word](Clip&) { notes.push_back(word); };
  }
  // A script that notes down "<instance name>:<frame>".
  Script noteFrame() {
    return
        [this](Clip& c) { notes.push_back((c.name().empty() ? "root" : c.name()) + ":" + std::to_string(c.frame())); };
  }
  // The notes so far, then forgets them.
  std::vector<std::string> take() {
    std::vector<std::string> out;
    out.swap(notes);
    return out;
  }
};

using Notes = std::vector<std::string>;

// A plain look: a box of w x h with its corner on the clip's origin.
inline Look box(float w, float h) {
  Look l;
  l.w = w;
  l.h = h;
  return l;
}

// A kind whose every frame notes "<name>:<frame>" on entry.
inline KindBuilder notingKind(TinyWorld& w, std::string id, int frames) {
  KindBuilder b(std::move(id));
  b.frames(frames);
  for (int f = 1; f <= frames; ++f) b.script(f, w.noteFrame());
  return b;
}

}  // namespace ff::test
