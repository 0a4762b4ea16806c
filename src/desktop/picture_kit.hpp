#pragma once
// What the picture routines share: the house palette, the small measures of a subject, fixed
// words and captions, and the fish that swims in ponds, bags and crates. One file draws each
// family of pictures; pictures.cpp puts them under their names.
#include <algorithm>
#include <string_view>

#include "desktop/pictures.hpp"
#include "platform/sdl/paint.hpp"
#include "platform/sdl/text.hpp"

namespace ff::desktop::drawing {

inline constexpr float kPi = 3.14159265358979f;

// The house palette.
inline constexpr Rgba kInk{58, 42, 26, 255};
inline constexpr Rgba kCream{255, 246, 226, 255};
inline constexpr Rgba kWood{176, 125, 69, 255};
inline constexpr Rgba kWater{79, 179, 232, 255};
inline constexpr Rgba kDeepWater{38, 120, 190, 255};
inline constexpr Rgba kSoil{185, 138, 90, 255};
inline constexpr Rgba kMud{120, 86, 55, 255};
inline constexpr Rgba kGold{255, 200, 50, 255};
inline constexpr Rgba kShadow{30, 20, 10, 70};
inline constexpr Rgba kWhite{255, 255, 255, 255};

inline Rgba colorOr(const Subject& s, Rgba fallback) {
  if (s.color == 0) return fallback;
  Rgba c = Rgba::hex(s.color);
  if (c.a == 0) c.a = 255;  // a colour given without its opacity byte means opaque
  return c;
}

inline float minSide(const Subject& s) { return std::min(s.w, s.h); }

// Frame position in [0, 1] over the clip's timeline.
inline float progress(const Subject& s) { return s.frames > 1 ? float(s.frame - 1) / float(s.frames - 1) : 1.0f; }

// Fixed words on a picture, fitted into its box.
void words(Canvas& cv, std::string_view text, float x, float y, float w, float h, float size, Rgba color,
           bool bold = true, bool shadow = false);

inline float captionSize(const Subject& s, float fallback) { return s.fontSize > 0 ? s.fontSize : fallback; }

// A clip whose box holds a caption without a routine of its own for it.
void captionBelow(Canvas& cv, const Subject& s);

// A fish of length len at (cx, cy), facing right for dir 1 and left for -1.
void fishShape(Painter& p, float cx, float cy, float len, float dir, Rgba c);

// Plain shapes: panels, buttons, notices, words (picture_shapes.cpp).
void panel(Canvas& cv, const Subject& s);
void readout(Canvas& cv, const Subject& s);
void button(Canvas& cv, const Subject& pose);
void notice(Canvas& cv, const Subject& s);
void hint(Canvas& cv, const Subject& s);
void marker(Canvas& cv, const Subject& s);
void title(Canvas& cv, const Subject& s);
void plainWords(Canvas& cv, const Subject& s);
void dropZone(Canvas& cv, const Subject& s);
void bannerPicture(Canvas& cv, const Subject& s);

// Backdrops (picture_backdrops.cpp).
void background(Canvas& cv, const Subject& s);
void daySky(Canvas& cv, const Subject& s);  // the time of day, not a button
void nightSky(Canvas& cv, const Subject& s);

// Ponds and the water (picture_ponds.cpp); kind is one of the pond picture names.
void pond(Canvas& cv, const Subject& s, std::string_view kind);
void splash(Canvas& cv, const Subject& s);
void closedPlot(Canvas& cv, const Subject& s);  // overgrown and fenced: nothing to build here
// A glowing ring round the site, its caption on the pond's sign; its title, colour and font size,
// when it has a title, are those of the pond's "Max weight" badge, drawn again over the ring.
void pondMark(Canvas& cv, const Subject& s);
// A plot's wooden sign, kSignW x kSignH at (x, y); lit when a dialog serves the pond.
void pondSign(Canvas& cv, float x, float y, std::string_view words, bool lit);

// Machines, goods and tools (picture_goods.cpp).
void truck(Canvas& cv, const Subject& s);
void excavator(Canvas& cv, const Subject& s);
void sack(Canvas& cv, const Subject& s);
void bottle(Canvas& cv, const Subject& s);
void seedBag(Canvas& cv, const Subject& s);
void fishLoad(Canvas& cv, const Subject& s);
void coin(Canvas& cv, const Subject& s);
void fishPicture(Canvas& cv, const Subject& s);
void feedTool(Canvas& cv, const Subject& s);
void medicineTool(Canvas& cv, const Subject& s);

// Dials, gauges, result badges, stars and faces (picture_gauges.cpp).
void dial(Canvas& cv, const Subject& s);
void clockFace(Canvas& cv, const Subject& s);
void gauge(Canvas& cv, const Subject& s);
void outcome(Canvas& cv, const Subject& s);
void harvest(Canvas& cv, const Subject& s);
void oneStar(Canvas& cv, const Subject& s);
void mood(Canvas& cv, const Subject& s);

}  // namespace ff::desktop::drawing
