#pragma once
// The drawing routine behind each picture name of a clip's look.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sdl/paint.hpp"
#include "platform/sdl/text.hpp"

namespace ff::sdl {

class StampBook;

struct Canvas {
  Painter& paint;
  TextPainter& text;
  StampBook* stamps = nullptr;  // where small shapes that move may be drawn once and stamped
};

// Small shapes that look the same wherever they go (a swimming fish): the first stamp of a key
// draws the shape into a texture, later ones copy it to the whole pixel nearest (x, y). `draw`
// draws the shape with the top left corner of its box at the point it is given.
class StampBook {
 public:
  virtual void stamp(const std::string& key, float x, float y, float w, float h,
                     const std::function<void(Canvas&, float, float)>& draw) = 0;

 protected:
  ~StampBook() = default;
};

// What part of a picture to draw: all of it, or (for a picture with a still ground under parts
// that move with time) only the ground or only what moves over it.
enum class Layer { Whole, Ground, Motion };

// One clip's look, placed on the stage.
// How faint the parts of a plot that the level never builds are drawn.
inline constexpr double kClosedPartOpacity = 0.3;

struct Subject {
  std::string_view picture;
  float x = 0, y = 0, w = 0, h = 0;  // the look's box in stage coordinates
  uint32_t color = 0;                // 0xRRGGBBAA; 0 lets the picture choose
  std::string_view caption;
  std::string_view title;  // a heading the desktop adds (a drop zone names its dialog and pond)
  float fontSize = 0;
  int frame = 1, frames = 1;  // the clip's current frame and frame count
  bool playing = false;
  bool hovered = false, held = false;  // a button under the pointer, and the mouse held on it
  double seconds = 0;                  // stage time, for gentle idle motion
  const Clip* field = nullptr;         // a text field whose text is drawn on top
  int openPonds = 3;                   // a day dial's ponds that the farm can build; the rest faint
  // Where the caption may go: the part of the box that the clip's own shown children leave
  // free (the whole box when nothing covers it).
  float freeX = 0, freeY = 0, freeW = 0, freeH = 0;
  Layer layer = Layer::Whole;
};

void drawPicture(Canvas& cv, const Subject& s);

// Whether the picture is the same on every frame for the same subject (everything but its place
// and the stage time), and stays within 24 units of its box: such a picture may be drawn once
// and copied. Keep this in step when a routine starts to use `seconds`.
bool stillPicture(const Subject& s);
// Whether the picture has a still ground under parts that move (a pond's banks under its
// ripples and fish): the ground may then be drawn once and copied, the rest drawn each frame.
bool pictureHasGround(const Subject& s);
// Whether the clip's frame (and whether it plays) changes the picture.
bool pictureFollowsFrame(const Subject& s);
// The stage time as a still picture shows it, in steps small enough not to be seen (a clock's
// hands move every half second); 0 for one that does not move with time.
double shownSeconds(const Subject& s);
// The stage time between two looks of a picture that moves with the time (a clock's hands, a
// pond's ripples and fish), for drawing it again no more often than it changes; 0 for a picture
// that moves only with its clip. Keep this in step when a routine starts to use `seconds`.
double lookStepSeconds(const Subject& s);

// The text of a text field inside its box.
void drawFieldText(Canvas& cv, const Subject& s);

// The ad banner stand-in, with its top left corner at (x, y).
void drawBannerStrip(Canvas& cv, float x, float y);
// Where the banner stand-in goes: the first of its spots (the top centre first, then beside it,
// then along the bottom) that lies over none of the boxes given, which hold what the player
// must read or press (notices, panels, buttons, dialogs); false when every spot is taken.
bool bannerSpot(const std::vector<Rect>& keepClear, float& x, float& y);
inline constexpr float kBannerW = 468, kBannerH = 40;

// The game's icon: a fish in a round pond, filling a size x size square.
void drawAppIcon(Painter& p, float size);

// What a result panel's picture tells the player at a frame of its clip: a level passed or
// failed, money gained or lost, or nothing of the outcome.
enum class PanelSays { Nothing, Passed, Failed, Gain, Loss };
PanelSays panelPictureSays(std::string_view picture, int frame);

// Whether a picture name has a routine of its own (else it is drawn as a panel).
bool knownPicture(std::string_view name);

}  // namespace ff::sdl
