#pragma once
// The drawing routine behind each picture name of a clip's look.
#include <string_view>
#include <vector>

#include "platform/sdl/paint.hpp"
#include "platform/sdl/scene_look.hpp"
#include "platform/sdl/text.hpp"

namespace ff::desktop {

using sdl::Align;
using sdl::Canvas;
using sdl::Fill;
using sdl::Layer;
using sdl::Painter;
using sdl::Pt;
using sdl::Rgba;
using sdl::StampBook;
using sdl::StampKey;
using sdl::Subject;
using sdl::TextStyle;

// Every plot's sign ("Pond 2") stands in the top left corner of its site, clear of the pond's
// readouts and clocks; the ring round the pond that an open dialog serves stands this far
// outside the site and lights the sign up.
inline constexpr float kSignX = 8, kSignY = 4, kSignW = 84, kSignH = 28;
inline constexpr float kPondMarkAround = 10;

// How faint the parts of a plot that the level never builds are drawn.
inline constexpr double kClosedPartOpacity = 0.3;
// How faint the day or night picture is drawn while it is not that time.
inline constexpr double kPastSkyOpacity = 0.4;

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
// Other words in a text field's box, in the look its own text would take.
void drawFieldWords(Canvas& cv, const Subject& s, std::string_view text);

// The ad banner stand-in, filling a band of w x h units from (0, 0): the width of the screen.
void drawBannerStrip(Canvas& cv, float w, float h);

// The game's icon: a fish in a round pond, filling a size x size square.
void drawAppIcon(Painter& p, float size);

// What a result panel's picture tells the player at a frame of its clip: a level passed or
// failed, money gained or lost, or nothing of the outcome.
enum class PanelSays { Nothing, Passed, Failed, Gain, Loss };
PanelSays panelPictureSays(std::string_view picture, int frame);

// Whether a picture name has a routine of its own (else it is drawn as a panel).
bool knownPicture(std::string_view name);

}  // namespace ff::desktop
