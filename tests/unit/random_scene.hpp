#pragma once
// Random scenes: seeded kinds whose scripts and timers move, play, stop and drop clips all over
// the tree while random input arrives between steps, every choice drawn from one source. Used
// by the unit test (a seeded generator) and by the fuzz target (the fuzzer's bytes).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tiny_world.hpp"

namespace ff::test {

constexpr int kKinds = 6;

struct RandomScene {
  TinyWorld w;
  std::function<uint32_t()> next;  // the source of every choice
  int depth = 0;
  std::vector<ClipRef> seen;                         // handles to clips met on the way, living or not
  std::vector<std::weak_ptr<const Clip>> seenClips;  // the same clips, as long as they are in memory
  int acts = 0;
  int badActs = 0;
  int strayHandles = 0;  // handles that answered for a clip out of the tree, or not for one in it
  // Set when the source has run dry: from then on nothing acts any more, while the clips keep
  // playing and their timers firing. Drawing on regardless would replay the same choice of 0
  // over and over, a thousand acts a step that tell nothing new.
  bool still = false;

  explicit RandomScene(std::function<uint32_t()> source) : next(std::move(source)) {}

  int pick(int n) { return n <= 1 ? 0 : static_cast<int>(next() % static_cast<uint32_t>(n)); }
  double frameTarget() {
    static const double odd[] = {0, -1, 1e9, std::nan(""), 2.5};
    return pick(8) == 0 ? odd[pick(5)] : pick(7) + 1;
  }

  Clip& someClipFrom(Clip& c) {
    switch (pick(6)) {
      case 0: return c;
      case 1: return c.parent();
      case 2: return c.parent().parent();
      case 3: return c.root();
      case 4: return c.children().empty() ? c : *c.children()[pick(static_cast<int>(c.children().size()))];
      default: return c.child("c" + std::to_string(pick(4)));
    }
  }

  Clip& descendant(Clip& from) {
    Clip* at = &from;
    while (!at->children().empty() && pick(4) != 0)
      at = at->children()[pick(static_cast<int>(at->children().size()))].get();
    return *at;
  }

  // One random thing a script or handler does to the scene.
  void act(Clip& self) {
    if (depth > 3 || still) return;
    ++depth;
    seen.push_back(self.ref());
    seenClips.push_back(self.weak_from_this());
    Clip& c = someClipFrom(self);
    switch (pick(12)) {
      case 0: c.playFrom(frameTarget()); break;
      case 1: c.stopAt(frameTarget()); break;
      case 2: c.play(); break;
      case 3: c.stop(); break;
      case 4: c.stepForward(); break;
      case 5: c.setVisible(pick(3) != 0); break;
      case 6: {
        TimerRef t = c.addTimer("t" + std::to_string(pick(2)), 1 + pick(2000), 1 + pick(3));
        Clip* owner = &c;
        t.onTick([this, owner] { act(*owner); });
        t.onComplete([this, owner] { act(*owner); });
        t.start();
        break;
      }
      case 7: c.timer("t" + std::to_string(pick(2))).stop(); break;
      case 8: c.timer("t" + std::to_string(pick(2))).start(); break;
      case 9: {
        Clip* me = &c;
        c.onPointerDown([this, me] {
          act(*me);
          me->beginCarry();
        });
        c.onPointerUp([this, me] {
          me->endCarry();
          Clip& under = me->zoneUnder();
          if (!under.isNull()) act(under);
        });
        break;
      }
      case 10: {
        Clip* me = &c;
        c.onClick([this, me] { act(*me); });
        break;
      }
      default: c.setNumber(c.number() + 1); break;
    }
    --depth;
  }

  void build() {
    for (int k = kKinds - 1; k >= 0; --k) {
      KindBuilder b("k" + std::to_string(k));
      int frames = 1 + pick(6);
      b.frames(frames);
      b.look(box(static_cast<float>(20 + pick(200)), static_cast<float>(20 + pick(200))));
      if (pick(3) == 0) b.button();
      for (int f = 1; f <= frames; ++f) {
        if (pick(4) == 0) b.stopsOn(f);
        if (pick(3) != 0) b.script(f, [this](Clip& c) { act(c); });
      }
      // Children only of later kinds, so that the tree is finite.
      int children = k + 1 < kKinds ? pick(4) : 0;
      for (int i = 0; i < children; ++i) {
        int first = 1 + pick(frames);
        int last = first + pick(frames - first + 1);
        b.child("c" + std::to_string(i), "k" + std::to_string(k + 1 + pick(kKinds - k - 1)), first, last, pick(1600),
                pick(900));
        if (pick(5) == 0) b.hidden();
        if (pick(5) == 0) b.alpha(0);
      }
      w.add(b);
    }
    // The root stirs the scene on every frame: a few random clips of the tree act.
    KindBuilder root("root");
    root.frames(4).child("c0", "k0", 1, 4).child("c1", "k0", 2, 3).child("c2", "k1", 1, 2).child("c3", "k0", 1, 4);
    for (int f = 1; f <= 4; ++f)
      root.script(f, [this](Clip& r) {
        for (int i = 0; i < 6; ++i) act(descendant(r));
      });
    w.add(root);
    w.lib.link();
    w.stage = std::make_unique<Stage>(w.lib, w.hp.platform);
    w.stage->setActWatcher([this](const Clip& c) {
      ++acts;
      bool attached = true;
      for (const Clip* at = &c; at && at != &w.stage->root(); at = at->parent().isNull() ? nullptr : &at->parent())
        attached = attached && at->alive();
      if (!c.alive() || !attached) ++badActs;
      // One handle met earlier, in turn, while dropped clips may still wait to be freed.
      if (!seen.empty() && !handleAnswersAsItShould(static_cast<size_t>(acts) % seen.size())) ++strayHandles;
    });
    w.stage->launch();
  }

  // One turn: perhaps some input, then one step of the clock.
  void turn() {
    if (pick(2) == 0) input();
    w.stage->step();
    if (seen.size() > 4000) {
      seen.erase(seen.begin(), seen.begin() + 2000);
      seenClips.erase(seenClips.begin(), seenClips.begin() + 2000);
    }
  }

  // Whether a clip is in the tree: listed among its parent's children, up to the root.
  bool inTree(const Clip& c) const {
    for (const Clip* at = &c; at != &w.stage->root(); at = &at->parent()) {
      if (!at->alive() || at->parent().isNull()) return false;
      const auto& siblings = at->parent().children();
      if (std::none_of(siblings.begin(), siblings.end(), [at](const auto& s) { return s.get() == at; })) return false;
    }
    return true;
  }

  // A handle answers exactly while its clip is in the tree.
  bool handleAnswersAsItShould(size_t i) const {
    std::shared_ptr<const Clip> clip = seenClips[i].lock();
    return (seen[i].get() != nullptr) == (clip && inTree(*clip));
  }

  void input() {
    Stage& s = *w.stage;
    switch (pick(10)) {
      case 7:
      case 8:
      case 6: {
        // Poke a handle met earlier, dropped or not.
        if (seen.empty()) break;
        if (Clip* c = seen[pick(static_cast<int>(seen.size()))].get()) act(*c);
        break;
      }
      case 0:
      case 1: s.pointerDown(pick(1600), pick(900)); break;
      case 2: s.pointerMove(pick(1600), pick(900)); break;
      case 3: s.pointerUp(pick(1600), pick(900)); break;
      case 4: {
        Clip& c = someClipFrom(s.root());
        s.click(c);
        break;
      }
      case 5: s.deactivate(); break;
      default: break;
    }
  }
};

}  // namespace ff::test
