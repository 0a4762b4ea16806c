/*
 * Gathers a kind's frames, scripts and placements in a builder, then stores the finished kind in a
 * library indexed by id. A kind may name children that are added later, because placements hold
 * only ids until link() turns them into pointers. The pointers stay good because a deque does not
 * move its elements when another is added at the end. A kind added after link() has unresolved
 * placements until link() runs again.
 */
#include "platform/runtime/kind.hpp"

#include "platform/runtime/scene.hpp"

#include <stdexcept>

namespace ff {

KindBuilder::KindBuilder(std::string id) { kind_.id = std::move(id); }

KindBuilder& KindBuilder::frames(int count) {
  kind_.frames = count < 1 ? 1 : count;
  // Scripts on frames 1 to 5 shrink to 1 to 3 after frames(3); placements keep their ranges.
  if (static_cast<int>(kind_.scripts.size()) > kind_.frames) kind_.scripts.resize(kind_.frames);
  return *this;
}

KindBuilder& KindBuilder::script(int frame, Script s) {
  if (frame < 1) frame = 1;
  if (frame > kind_.frames) kind_.frames = frame;
  if (static_cast<int>(kind_.scripts.size()) < frame) kind_.scripts.resize(frame);
  Script& slot = kind_.scripts[frame - 1];
  if (!slot) {
    slot = std::move(s);
  } else {
    // Two steps on one frame run in the order they were written.
    slot = [first = std::move(slot), second = std::move(s)](Clip& c) {
      first(c);
      second(c);
    };
  }
  return *this;
}

KindBuilder& KindBuilder::stopsOn(int frame, Script s) {
  return script(frame, [after = std::move(s)](Clip& c) {
    // Stopping comes first, so s can still set the clip going again.
    c.stop();
    if (after) after(c);
  });
}

KindBuilder& KindBuilder::child(std::string name, std::string kindId, int first, int last, double x, double y) {
  Placement p;
  p.name = std::move(name);
  p.kindId = std::move(kindId);
  p.first = first;
  p.last = last;
  p.x = x;
  p.y = y;
  return child(std::move(p));
}

KindBuilder& KindBuilder::child(Placement p) {
  if (p.last > kind_.frames) kind_.frames = p.last;
  kind_.placements.push_back(std::move(p));
  return *this;
}

KindBuilder& KindBuilder::hidden() {
  // Acts on the placement added last, so it must follow its child() call; with no placement yet it
  // does nothing.
  if (!kind_.placements.empty()) kind_.placements.back().visible = false;
  return *this;
}

KindBuilder& KindBuilder::alpha(double a) {
  if (!kind_.placements.empty()) kind_.placements.back().alpha = a;
  return *this;
}

KindBuilder& KindBuilder::text(std::string startText) {
  if (!kind_.placements.empty()) kind_.placements.back().text = std::move(startText);
  return *this;
}

KindBuilder& KindBuilder::look(Look l) {
  kind_.look = l;
  return *this;
}

KindBuilder& KindBuilder::button() {
  kind_.button = true;
  return *this;
}

KindBuilder& KindBuilder::textField(std::string startText) {
  kind_.textField = true;
  kind_.startText = std::move(startText);
  return *this;
}

ClipKind KindBuilder::build() { return std::move(kind_); }

const ClipKind& KindLibrary::add(ClipKind kind) {
  // Checked before anything is stored, so a duplicate id leaves the library as it was.
  if (byId_.count(kind.id)) throw std::logic_error("clip kind defined twice: " + kind.id);
  kinds_.push_back(std::move(kind));
  ClipKind& stored = kinds_.back();
  byId_.emplace(stored.id, &stored);
  return stored;
}

const ClipKind* KindLibrary::find(std::string_view id) const {
  auto it = byId_.find(id);
  return it == byId_.end() ? nullptr : it->second;
}

std::vector<std::string> KindLibrary::link(bool strict) {
  std::vector<std::string> missing;
  // Made before the loop, since adding to the deque would invalidate the loop's iterators, and
  // kept out of the index, so find() never returns it.
  if (!placeholder_) {
    ClipKind empty;
    empty.id = "(missing)";
    kinds_.push_back(std::move(empty));
    placeholder_ = &kinds_.back();
  }
  for (auto& kind : kinds_) {
    for (auto& p : kind.placements) {
      // Looked up afresh on every call, so the placeholder gives way once the real kind has been
      // added.
      auto it = byId_.find(p.kindId);
      if (it != byId_.end()) {
        p.kind = it->second;
        continue;
      }
      missing.push_back(kind.id + " -> " + p.kindId);
      p.kind = placeholder_;
    }
  }
  if (strict && !missing.empty()) throw std::logic_error("unknown clip kind: " + missing.front());
  return missing;
}

}  // namespace ff
