#pragma once
// Clip kinds: the immutable definitions that clip instances are made from.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ff {

class Clip;
using Script = std::function<void(Clip&)>;

// One address per type: what typed state and a kind's source are told apart by.
template <class T>
const void* typeTag() {
  static const char tag = 0;
  return &tag;
}

// How a clip looks on the desktop. The box is in the clip's own coordinates; the picture
// names a drawing routine of the renderer, which may also look at the clip's current frame.
struct Look {
  float ox = 0, oy = 0, w = 0, h = 0;
  std::string_view picture;  // "" draws nothing of its own
  uint32_t color = 0;        // 0xRRGGBBAA
  std::string_view caption;  // fixed words drawn on it
  float fontSize = 0;
  bool hasBox() const { return w > 0 && h > 0; }
};

// A child of a kind, existing on frames [first, last] of its parent.
struct Placement {
  std::string name;    // instance name ("" for unnamed)
  std::string kindId;  // resolved when the library is linked
  int first = 1;
  int last = 1;
  double x = 0, y = 0;
  bool visible = true;
  double alpha = 1.0;
  std::optional<std::string> text;  // starting text, overriding the kind's
  const class ClipKind* kind = nullptr;
  bool spans(int frame) const { return frame >= first && frame <= last; }
};

class ClipKind {
 public:
  std::string id;
  int frames = 1;
  std::vector<Script> scripts;  // index frame - 1; empty functions are frames without steps
  std::vector<Placement> placements;
  Look look;
  bool button = false;
  bool textField = false;
  std::string startText;
  // What the kind was built from, for the code that meets its clips (see builtFrom).
  std::shared_ptr<const void> source;
  const void* sourceType = nullptr;

  // The T the kind was built from; nullptr for a kind built from anything else or from nothing.
  template <class T>
  const T* builtFrom() const {
    return sourceType == typeTag<T>() ? static_cast<const T*>(source.get()) : nullptr;
  }

  const Script* scriptAt(int frame) const {
    if (frame < 1 || frame > static_cast<int>(scripts.size())) return nullptr;
    const Script& s = scripts[frame - 1];
    return s ? &s : nullptr;
  }
};

// Builds a kind step by step; the result is owned by the library and never changes again.
class KindBuilder {
 public:
  explicit KindBuilder(std::string id);
  KindBuilder& frames(int count);
  KindBuilder& script(int frame, Script s);
  // The clip stops when it enters the frame (and then runs s when given). Not Clip::stopAt,
  // which sends a clip to a frame and stops it there.
  KindBuilder& stopsOn(int frame, Script s = {});
  KindBuilder& child(std::string name, std::string kindId, int first, int last, double x = 0, double y = 0);
  KindBuilder& child(Placement p);
  // Tweaks of the last placement added.
  KindBuilder& hidden();
  KindBuilder& alpha(double a);
  KindBuilder& text(std::string startText);
  KindBuilder& look(Look l);
  KindBuilder& button();
  KindBuilder& textField(std::string startText = "");
  // Keeps what the kind is built from with it (ClipKind::builtFrom).
  template <class T>
  KindBuilder& builtFrom(std::shared_ptr<const T> source) {
    kind_.sourceType = typeTag<T>();
    kind_.source = std::move(source);
    return *this;
  }
  ClipKind build();  // moves the kind out; the builder is spent

 private:
  ClipKind kind_;
};

// Owns every kind of the game. Placements name kinds by id and are resolved by link().
class KindLibrary {
 public:
  const ClipKind& add(ClipKind kind);
  const ClipKind* find(std::string_view id) const;
  bool contains(std::string_view id) const { return find(id) != nullptr; }
  // Resolves every placement. Unknown kind ids are returned (and, unless strict, stand in as an
  // empty one-frame clip so that a partial game still runs).
  std::vector<std::string> link(bool strict = true);
  size_t size() const { return kinds_.size(); }

 private:
  std::deque<ClipKind> kinds_;
  std::map<std::string, ClipKind*, std::less<>> byId_;
  ClipKind* placeholder_ = nullptr;
};

}  // namespace ff
