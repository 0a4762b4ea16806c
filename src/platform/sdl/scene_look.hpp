#pragma once
// What the renderer asks while it draws the clip tree, of a look that knows what the clips are:
// how each picture named by a clip's look is drawn, which clips it singles out (one whose
// children belong to it, as a dialog's do; parts drawn faint), and the window's icon and the
// banner strip. The renderer walks the tree, places, caches and copies; it knows no picture by
// name.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/runtime/scene.hpp"
#include "platform/sdl/paint.hpp"
#include "platform/sdl/text.hpp"

namespace ff::sdl {

class StampBook;

struct Canvas {
  Painter& paint;
  TextPainter& text;
  StampBook* stamps = nullptr;  // where small shapes that move may be drawn once and stamped
};

// What tells one stamped shape from another: its family, up to four measures (told apart to a
// thousandth) and words.
struct StampKey {
  std::string_view family;
  std::array<float, 4> measures{};
  std::string_view words;
};

// A shape's drawing lent for one call, with the top left corner of its box at the point given:
// nothing of it is copied or kept.
class ShapeDrawing {
 public:
  template <class F>
  requires(!std::is_same_v<std::remove_cvref_t<F>, ShapeDrawing>)
      ShapeDrawing(const F& draw)  // NOLINT: made from the lambda at each call
      : object_(&draw),
        call_([](const void* o, Canvas& cv, float x, float y) { (*static_cast<const F*>(o))(cv, x, y); }) {}
  void operator()(Canvas& cv, float x, float y) const { call_(object_, cv, x, y); }

 private:
  const void* object_;
  void (*call_)(const void*, Canvas&, float, float);
};

// Small shapes that look the same wherever they go (a swimming fish): the first stamp of a key
// draws the shape into a texture, later ones copy it to the whole pixel nearest (x, y). `draw`
// draws the shape with the top left corner of its box at the point it is given.
class StampBook {
 public:
  virtual void stamp(const StampKey& key, float x, float y, float w, float h, ShapeDrawing draw) = 0;

 protected:
  ~StampBook() = default;
};

// What part of a picture to draw: all of it, or (for a picture with a still ground under parts
// that move with time) only the ground or only what moves over it.
enum class Layer { Whole, Ground, Motion };

// One clip's look, placed on the stage.
struct Subject {
  std::string_view picture;
  float x = 0, y = 0, w = 0, h = 0;  // the look's box in stage coordinates
  uint32_t color = 0;                // 0xRRGGBBAA; 0 lets the picture choose
  std::string_view caption;
  std::string_view title;  // a heading the scene look adds (a drop zone names what it serves)
  float fontSize = 0;
  int frame = 1, frames = 1;  // the clip's current frame and frame count
  bool playing = false;
  bool hovered = false, held = false;  // a button under the pointer, and the mouse held on it
  double seconds = 0;                  // stage time, for gentle idle motion
  const Clip* field = nullptr;         // a text field whose text is drawn on top
  int shownRows = 3;                   // rows of a picture of rows drawn in full; the rest faint
  // Where the caption may go: the part of the box that the clip's own shown children leave
  // free (the whole box when nothing covers it).
  float freeX = 0, freeY = 0, freeW = 0, freeH = 0;
  Layer layer = Layer::Whole;
};

// A clip that the scene look singles out while it is shown, with the clips inside it.
struct Focus {
  // Drawn on the focus's parent just under the focus, its box in the parent's coordinates; none
  // when its picture is empty.
  Subject mark;
  std::string markCaption;
  // For the clips inside, as the scene look dresses them.
  std::string title;
  bool ready = false;
};

class SceneLook {
 public:
  // Whether c, a shown child about to be drawn, is a focus; fills `focus` when it is.
  virtual bool focus(const Clip& c, Focus& focus) const = 0;
  // How much of its opacity the clip keeps (1 for all of it).
  virtual double opacity(const Clip& c) const = 0;
  // Sets what the look adds to or changes in a clip's subject (its picture, title, rows), the
  // focus it is drawn inside given (null for none); false when the clip is not drawn now.
  virtual bool dress(const Clip& c, const Focus* within, Subject& s) const = 0;
  // Whether the picture is a backdrop: the same while shown, drawn once and copied.
  virtual bool backdrop(std::string_view picture) const = 0;

  virtual void draw(Canvas& cv, const Subject& s) const = 0;
  // The text of a text field inside its box, over the picture of its look.
  virtual void drawField(Canvas& cv, const Subject& s) const = 0;
  // Whether the picture is the same on every frame for the same subject (everything but its
  // place and the stage time), and stays within 24 units of its box: it may be drawn once and
  // copied.
  virtual bool still(const Subject& s) const = 0;
  // Whether the picture has a still ground under parts that move: the ground may then be drawn
  // once and copied, the rest drawn each frame.
  virtual bool hasGround(const Subject& s) const = 0;
  // Whether the clip's frame (and whether it plays) changes the picture.
  virtual bool followsFrame(const Subject& s) const = 0;
  // The stage time as a still picture shows it; 0 for one that does not move with time.
  virtual double shownSeconds(const Subject& s) const = 0;
  // The stage time between two looks of a picture that moves with the time, for drawing it again
  // no more often than it changes; 0 for a picture that moves only with its clip.
  virtual double lookStepSeconds(const Subject& s) const = 0;

  // The window's icon, filling a size x size square.
  virtual void drawIcon(Painter& p, float size) const = 0;
  // The banner strip, filling its band of w x h units (the window's width) from (0, 0).
  virtual void drawBanner(Canvas& cv, float w, float h) const = 0;

 protected:
  ~SceneLook() = default;
};

}  // namespace ff::sdl
