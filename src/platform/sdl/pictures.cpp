/*
 * Turns a named picture and its Subject (box, colour, caption, frame, time) into shapes and words
 * on a Canvas. drawPicture looks the name up in the table built by routines() and runs the routine
 * found there, or panel for a name the table lacks. The routines keep no state between calls: what
 * they draw comes from the Subject, painted back to front, so the order of calls inside a routine
 * decides what covers what. Ponds can also be drawn in two passes, a Ground one and a Motion one,
 * and their moving parts can go through the canvas's stamps. The queries near the end
 * (pictureHasGround, stillPicture, shownSeconds, pictureFollowsFrame) describe what the routines
 * read, so a change to a routine may need a change there too.
 */
#include "platform/sdl/pictures.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <string>

#include "data/picture_names.hpp"

namespace ff::sdl {
namespace {

constexpr float kPi = 3.14159265358979f;
namespace pic = ff::pictures;

// The house palette.
const Rgba kInk{58, 42, 26, 255};
const Rgba kCream{255, 246, 226, 255};
const Rgba kWood{176, 125, 69, 255};
const Rgba kWater{79, 179, 232, 255};
const Rgba kDeepWater{38, 120, 190, 255};
const Rgba kSoil{185, 138, 90, 255};
const Rgba kMud{120, 86, 55, 255};
const Rgba kGold{255, 200, 50, 255};
const Rgba kShadow{30, 20, 10, 70};
const Rgba kWhite{255, 255, 255, 255};

// A colour of 0 means that none was given, so opaque black has to be written 0x000000FF. With the
// opacity byte left out, 0xFF000000 becomes r 255, g 0, b 0, a 0 and is then raised to a 255, an
// opaque red.
Rgba colorOr(const Subject& s, Rgba fallback) {
  if (s.color == 0) return fallback;
  Rgba c = Rgba::hex(s.color);
  if (c.a == 0) c.a = 255;  // a colour given without its opacity byte means opaque
  return c;
}

float minSide(const Subject& s) { return std::min(s.w, s.h); }

}  // namespace

// Declared here, outside the unnamed namespaces, because clockFace calls it long before its
// definition. Inside one of them the declaration would name a different function.
double shownSeconds(const Subject& s);

namespace {

// Frame position in [0, 1] over the clip's timeline.
float progress(const Subject& s) { return s.frames > 1 ? float(s.frame - 1) / float(s.frames - 1) : 1.0f; }

// Fixed words on a picture, fitted into its box.
void words(Canvas& cv, std::string_view text, float x, float y, float w, float h, float size, Rgba color,
           bool bold = true, bool shadow = false) {
  TextStyle st;
  st.size = size;
  st.bold = bold;
  st.color = color;
  st.shadow = shadow;
  // The painter's opacity acts on the shapes it draws. Text goes through another object, so the
  // opacity is handed over with the call and the words fade together with their picture.
  cv.text.draw(text, x, y, w, h, st, cv.paint.opacity());
}

// A font size set on the clip wins as it stands, without the limits that the routines put on the
// fallback they work out from the box.
float captionSize(const Subject& s, float fallback) { return s.fontSize > 0 ? s.fontSize : fallback; }

// A clip whose box holds a caption without a routine of its own for it.
void captionBelow(Canvas& cv, const Subject& s) {
  // Returning early lets the picture routines call this unconditionally as their last step.
  if (s.caption.empty()) return;
  // A box 150 high gives words of size 18 on a band 26.1 high. The band lies inside the box along
  // its bottom edge, so it covers the lowest part of the picture rather than adding height below
  // it.
  float size = captionSize(s, std::clamp(s.h * 0.12f, 12.0f, 20.0f));
  float bandH = size * 1.45f;
  float y = s.y + s.h - bandH;
  float bw = s.w * 0.7f;
  cv.paint.roundRect(s.x + (s.w - bw) / 2, y, bw, bandH, bandH / 2, Rgba{40, 30, 20, 120});
  words(cv, s.caption, s.x + (s.w - bw) / 2 + 6, y, bw - 12, bandH, size, kWhite);
}

// ---- Plain shapes: panels, buttons, notices --------------------------------------------

void panel(Canvas& cv, const Subject& s) {
  Painter& p = cv.paint;
  Rgba c = colorOr(s, kCream);
  // Corners take 18% of the shorter side until they reach 22, which happens at a side of about
  // 122.
  float r = std::min(22.0f, minSide(s) * 0.18f);
  p.shadow(s.x + 3, s.y + 6, s.w, s.h, r, 14, kShadow);
  p.roundRect(s.x, s.y, s.w, s.h, r, Fill(c.lighter(0.12), c.darker(0.05), s.y, s.y + s.h));
  float border = std::clamp(minSide(s) * 0.03f, 2.0f, 5.0f);
  // Pulling the outline in by half its thickness keeps a stroke centred on its path within the
  // box, and taking the same amount off the radius keeps the corners concentric with the fill.
  p.roundRectOutline(s.x + border / 2, s.y + border / 2, s.w - border, s.h - border, r - border / 2, border,
                     c.darker(0.35));
  p.roundRect(s.x + r * 0.6f, s.y + border * 1.6f, s.w - r * 1.2f, std::min(8.0f, s.h * 0.06f), 4,
              kWhite.withAlpha(0.35));
  if (s.caption.empty()) return;
  // The three channels add up to at most 765, so 380 is about the middle. Cream sums to 727 and
  // gets dark ink; a red of 231, 76, 60 sums to 367 and gets white words with a shadow.
  bool dark = int(c.r) + c.g + c.b < 380;
  Rgba ink = dark ? kWhite : kInk;
  // A tall panel has its caption as a heading in a strip at the top, which leaves the rest for
  // what is placed on it. A lower one is treated as a label, with the caption filling the free
  // rectangle less some padding. At a height of 200 the heading's 9% would be 18, so the lower
  // limit of 22 applies.
  if (s.h > 140) {
    float size = captionSize(s, std::clamp(s.h * 0.09f, 22.0f, 40.0f));
    words(cv, s.caption, s.x + 20, s.y + 14, s.w - 40, size * 1.6f, size, ink, true, dark);
  } else {
    float size = captionSize(s, std::clamp(s.h * 0.34f, 14.0f, 30.0f));
    float padX = std::min(12.0f, s.freeW * 0.08f), padY = std::min(6.0f, s.freeH * 0.15f);
    words(cv, s.caption, s.freeX + padX, s.freeY + padY, s.freeW - 2 * padX, s.freeH - 2 * padY, size, ink, true, dark);
  }
}

void button(Canvas& cv, const Subject& pose) {
  Painter& p = cv.paint;
  Rgba c = colorOr(pose, Rgba{245, 166, 35, 255});
  // The hover tint is applied before any shade is derived from c, so the face, the edge, the
  // outline and the choice of caption colour follow it together.
  if (pose.hovered) c = c.lighter(0.12);
  // A copy is needed because a held button moves down by 2. The shapes and the caption below use
  // the copy and so move as one.
  Subject s = pose;
  if (pose.held) s.y += 2;  // pushed in
  // Half the height and half the width are both upper limits, so a small button ends as a pill and
  // its corners cannot overlap.
  float r = std::min(s.h / 2, std::min(18.0f, s.w / 2));
  // The shadow's offset and spread shrink while the button is held, which makes it look closer to
  // the surface.
  p.shadow(s.x + 1, s.y + (pose.held ? 2 : 4), s.w, s.h, r, pose.held ? 3 : 6, Rgba{20, 10, 0, 90});
  // The edge must come before the face. For a button at y 0 and 40 high it covers 3 to 40 and the
  // face covers 0 to 37, so a dark lip of 3 units stays visible at the bottom.
  p.roundRect(s.x, s.y + 3, s.w, s.h - 3, r, c.darker(0.35));  // the button's edge
  p.roundRect(s.x, s.y, s.w, s.h - 3, r, Fill(c.lighter(0.22), c.darker(0.06), s.y, s.y + s.h - 3));
  p.roundRect(s.x + r * 0.5f, s.y + 3, s.w - r, (s.h - 3) * 0.42f, r * 0.7f, kWhite.withAlpha(0.28));
  p.roundRectOutline(s.x + 1, s.y + 1, s.w - 2, s.h - 5, r - 1, 2, c.darker(0.3).withAlpha(0.8));
  if (s.caption.empty()) return;
  float size = captionSize(s, std::clamp(s.h * 0.34f, 11.0f, 24.0f));
  // White words suit most button colours, the default orange included (245 + 166 + 35 = 446).
  // Above 600 the face is too pale for them, so ink is used and the shadow is dropped.
  bool light = int(c.r) + c.g + c.b > 600;
  words(cv, s.caption, s.x + 5, s.y + 2, s.w - 10, s.h - 7, size, light ? kInk : kWhite, true, !light);
}

// A disc with an exclamation mark. The darker disc goes down first, 2 units lower, and shows as a
// rim under the bright one. The bar runs from 0.58 r above the centre to 0.17 r below it, which
// leaves a gap before the dot at 0.45 r.
void noticeIcon(Painter& p, float cx, float cy, float r, Rgba c) {
  p.circle(cx, cy + 2, r, c.darker(0.35));
  p.circle(cx, cy, r, Fill(c.lighter(0.2), c, cy - r, cy + r));
  p.roundRect(cx - r * 0.13f, cy - r * 0.58f, r * 0.26f, r * 0.75f, r * 0.12f, kWhite);
  p.circle(cx, cy + r * 0.45f, r * 0.14f, kWhite);
}

void notice(Canvas& cv, const Subject& s) {
  Painter& p = cv.paint;
  Rgba c = colorOr(s, Rgba{255, 236, 179, 255});
  float r = std::min(20.0f, minSide(s) * 0.25f);
  p.shadow(s.x + 3, s.y + 6, s.w, s.h, r, 16, Rgba{30, 20, 10, 90});
  p.roundRect(s.x, s.y, s.w, s.h, r, Fill(c.lighter(0.3), c, s.y, s.y + s.h));
  p.roundRectOutline(s.x + 2, s.y + 2, s.w - 4, s.h - 4, r - 2, 4, Rgba{230, 126, 34, 255});
  float ir = std::clamp(s.h * 0.22f, 14.0f, 34.0f);
  // The icon is left out when the box is no wider than six of its radii, so that the words keep
  // enough room. At a height of 100 the radius is 22, so the box must be wider than 132.
  bool room = s.w > ir * 6;
  if (room) noticeIcon(p, s.x + 16 + ir, s.y + s.h / 2, ir, Rgba{231, 76, 60, 255});
  // With the icon the words start past its right edge: a left margin of 16, the icon's full width
  // and a gap of 16. Without it they start 14 in.
  float tx = room ? s.x + 32 + ir * 2 : s.x + 14;
  float size = captionSize(s, std::clamp(s.h * 0.2f, 16.0f, 30.0f));
  // The width runs from tx to whichever comes first, the right edge of the box or that of the free
  // rectangle, less a margin of 14. Moving tx therefore cannot push the words past either edge.
  words(cv, s.caption, tx, s.freeY + 8, std::min(s.x + s.w, s.freeX + s.freeW) - 14 - tx, s.freeH - 16, size, kInk);
}

// A speech bubble whose tail is taken out of the given height: a box 100 high has a tail of 26 and
// a body of 74. Sizes for the bulb and the words are therefore worked out from bodyH and not from
// s.h.
void hint(Canvas& cv, const Subject& s) {
  Painter& p = cv.paint;
  Rgba c = colorOr(s, kWhite);
  Rgba edge{52, 152, 219, 255};
  float r = std::min(22.0f, minSide(s) * 0.3f);
  float tail = std::min(26.0f, s.h * 0.3f);
  float bodyH = s.h - tail;
  p.shadow(s.x + 3, s.y + 5, s.w, bodyH, r, 12, Rgba{20, 40, 60, 70});
  float tx = s.x + std::min(60.0f, s.w * 0.25f);
  // Four layers in a fixed order make one outlined shape: tail and body in the edge colour, then a
  // smaller tail and a smaller body in the fill colour. The inner tail starts 10 above the body's
  // lower edge, so it paints over the blue line that would otherwise cut the tail off from the
  // body.
  p.polygon({{tx - 4, s.y + bodyH - 8}, {tx + 30, s.y + bodyH - 8}, {tx - 10, s.y + s.h}}, edge);
  p.roundRect(s.x, s.y, s.w, bodyH, r, edge);
  p.polygon({{tx, s.y + bodyH - 10}, {tx + 22, s.y + bodyH - 10}, {tx - 4, s.y + s.h - 8}}, c);
  p.roundRect(s.x + 4, s.y + 4, s.w - 8, bodyH - 8, r - 4, Fill(c, c.darker(0.05), s.y, s.y + bodyH));
  // A small light bulb: a tip for the player.
  float br = std::clamp(bodyH * 0.2f, 10.0f, 20.0f);
  // As with a notice, the bulb gives way to the words in a narrow box. A body 74 high gives a bulb
  // radius of 14.8, so the box must be wider than about 118.
  bool room = s.w > br * 8;
  float bx = s.x + 14 + br, by = s.y + bodyH / 2 - br * 0.2f;
  if (room) {
    p.circle(bx, by, br * 1.25f, kGold.withAlpha(0.25));
    p.circle(bx, by, br, Fill(Rgba{255, 236, 130, 255}, kGold, by - br, by + br));
    p.roundRect(bx - br * 0.45f, by + br * 0.75f, br * 0.9f, br * 0.7f, 3, Rgba{150, 150, 160, 255});
  }
  float textX = room ? bx + br * 2 : s.x + 14;
  float size = captionSize(s, std::clamp(bodyH * 0.22f, 15.0f, 26.0f));
  // The text height is limited by the body as well as by the free rectangle, which keeps the words
  // out of the tail.
  float textH = std::min(bodyH, s.freeH);
  words(cv, s.caption, textX, s.y + 8, std::min(s.x + s.w, s.freeX + s.freeW) - 14 - textX, textH - 16, size,
        Rgba{30, 50, 70, 255});
}

void marker(Canvas& cv, const Subject& s) {
  Painter& p = cv.paint;
  Rgba c = colorOr(s, Rgba{231, 76, 60, 255});
  // Half the height as radius makes a full pill.
  float r = s.h / 2;
  p.shadow(s.x + 1, s.y + 3, s.w, s.h, r, 4, kShadow);
  p.roundRect(s.x, s.y, s.w, s.h, r, Fill(c.lighter(0.2), c.darker(0.1), s.y, s.y + s.h));
  p.roundRectOutline(s.x + 1.5f, s.y + 1.5f, s.w - 3, s.h - 3, r - 1.5f, 3, kWhite);
  // The fill's brightness picks the ink: above a sum of 560 the words are brown, as white would
  // fade into the pale fill and the white outline.
  bool light = int(c.r) + c.g + c.b > 560;
  words(cv, s.caption, s.x + 4, s.y + 1, s.w - 8, s.h - 2, captionSize(s, s.h * 0.55f),
        light ? Rgba{120, 60, 20, 255} : kWhite);
}

// Draws the caption ten times: one soft shadow, eight dark copies on a circle round the final
// place, and the coloured words on top. The copies make the outline, so its thickness is the
// circle's radius o.
void title(Canvas& cv, const Subject& s) {
  Rgba c = colorOr(s, kWhite);
  float size = captionSize(s, std::clamp(s.h * 0.7f, 24.0f, 96.0f));
  TextStyle st;
  st.size = size;
  st.bold = true;
  double op = cv.paint.opacity();
  Rgba outline = c.darker(0.7);
  // The outline grows with the letters, from a minimum of 2: size 40 gives 2 and size 96 gives
  // 4.8.
  float o = std::max(2.0f, size * 0.05f);
  st.color = Rgba{0, 0, 0, 60};
  cv.text.draw(s.caption, s.x + o, s.y + o * 2.2f, s.w, s.h, st, op);
  st.color = outline;
  for (int i = 0; i < 8; ++i) {
    // Steps of 45 degrees put a copy on the four sides and the four corners, which closes the
    // outline round the strokes.
    float a = float(i) * kPi / 4;
    cv.text.draw(s.caption, s.x + o * std::cos(a), s.y + o * std::sin(a), s.w, s.h, st, op);
  }
  st.color = c;
  cv.text.draw(s.caption, s.x, s.y, s.w, s.h, st, op);
}

// Fixed words without a shape of their own: light words get a soft shadow to read on any
// backdrop.
void plainWords(Canvas& cv, const Subject& s) {
  if (s.caption.empty()) return;
  Rgba c = colorOr(s, kInk);
  words(cv, s.caption, s.x, s.y, s.w, s.h, captionSize(s, std::clamp(s.h * 0.6f, 12.0f, 48.0f)), c, true,
        int(c.r) + c.g + c.b > 600);
}

// ---- Backdrops ---------------------------------------------------------------------------

void cloud(Painter& p, float x, float y, float size, double alpha) {
  // The parts span 1.1 sizes to either side of x, and from 0.7 sizes above y to 0.62 below it. A
  // size of 50 makes a cloud 110 wide and 66 high.
  Rgba c = kWhite.withAlpha(alpha);
  p.ellipse(x, y + size * 0.2f, size * 1.1f, size * 0.42f, c);
  p.circle(x - size * 0.4f, y, size * 0.4f, c);
  p.circle(x + size * 0.15f, y - size * 0.15f, size * 0.55f, c);
  p.circle(x + size * 0.6f, y + size * 0.05f, size * 0.35f, c);
}

// The top is half a sine wave that starts and ends at the base and is highest midway between x0
// and x1. Counting up to and including kSteps puts a point on both ends.
void hill(Painter& p, float x0, float x1, float base, float peak, const Fill& f) {
  std::vector<Pt> pts;
  constexpr int kSteps = 28;
  for (int i = 0; i <= kSteps; ++i) {
    float t = float(i) / kSteps;
    pts.push_back({x0 + (x1 - x0) * t, base - peak * std::sin(t * kPi)});
  }
  // Two points far below the base turn the arc into a solid body. The callers paint ground over
  // its lower part afterwards, so its straight bottom does not show.
  pts.push_back({x1, base + 400});
  pts.push_back({x0, base + 400});
  p.polygon(pts, f);
}

// Three blades standing on y, with the middle one the tallest at 1.3 sizes.
void tuft(Painter& p, float x, float y, float size, Rgba c) {
  p.polygon({{x - size * 0.5f, y}, {x - size * 0.35f, y - size}, {x - size * 0.1f, y}}, c);
  p.polygon({{x - size * 0.2f, y}, {x, y - size * 1.3f}, {x + size * 0.2f, y}}, c);
  p.polygon({{x + size * 0.1f, y}, {x + size * 0.4f, y - size * 0.9f}, {x + size * 0.5f, y}}, c);
}

void backdropScene(Canvas& cv, const Subject& s);

// The caption is drawn as a title on a copy of the subject, because the subject's colour belongs
// to the scenery and would otherwise tint the words. On a backdrop 900 high the title's box starts
// 162 down and is 180 high, so without a font size of its own the title takes the largest size,
// 96.
void background(Canvas& cv, const Subject& s) {
  backdropScene(cv, s);
  if (s.caption.empty()) return;
  Subject t = s;
  t.color = 0xFFFFFFFF;
  t.y = s.y + s.h * 0.18f;
  t.h = std::max(60.0f, s.h * 0.2f);
  title(cv, t);
}

void backdropScene(Canvas& cv, const Subject& s) {
  Painter& p = cv.paint;
  Rgba c = colorOr(s, Rgba{135, 206, 235, 255});
  // A backdrop without a size covers a stage of 1600 by 900.
  float x = s.x, y = s.y, w = s.w > 0 ? s.w : 1600, h = s.h > 0 ? s.h : 900;
  // The colour chooses the scene. Green must beat red by more than 20 and also beat blue for the
  // meadow: 120, 190, 80 does, while the default 135, 206, 235 has more blue than green and goes
  // on to the sky with hills.
  bool green = c.g > c.r + 20 && c.g > c.b;
  if (green) {
    // A meadow under a strip of sky.
    float skyH = h * 0.16f;
    p.rect(x, y, w, skyH + 4, Fill(Rgba{120, 190, 240, 255}, Rgba{200, 232, 250, 255}, y, y + skyH));
    cloud(p, x + w * 0.18f, y + skyH * 0.45f, skyH * 0.5f, 0.85);
    cloud(p, x + w * 0.72f, y + skyH * 0.35f, skyH * 0.4f, 0.75);
    // The hills overlap in the middle and run past both sides of the box, so they hide the join
    // between sky and meadow. Their base lies 4 below the meadow's top edge, and the meadow,
    // painted next, buries their feet.
    hill(p, x - w * 0.1f, x + w * 0.55f, y + skyH + 10, skyH * 0.35f, c.darker(0.12));
    hill(p, x + w * 0.4f, x + w * 1.1f, y + skyH + 10, skyH * 0.45f, c.darker(0.18));
    p.rect(x, y + skyH + 6, w, h - skyH - 6, Fill(c.lighter(0.08), c.darker(0.08), y + skyH, y + h));
    // A fixed seed gives the same tufts at each redraw; a truly random one would make the grass
    // jump about. The arithmetic wraps round in 32 unsigned bits, which is well defined. The
    // sequence is used in order, so one more step inside the loop would move nearly all the tufts.
    uint32_t seed = 12345;
    for (int i = 0; i < 90; ++i) {
      seed = seed * 1103515245u + 12345u;
      float tx = x + float(seed % 1600) / 1600 * w;
      seed = seed * 1103515245u + 12345u;
      float ty = y + skyH + 30 + float(seed % 1000) / 1000 * (h - skyH - 40);
      // The size reuses the number that gave ty, taken modulo 7, and so ranges from 8 to 14.
      tuft(p, tx, ty, 8 + float(seed % 7), c.darker(0.16).withAlpha(0.7));
    }
    return;
  }
  // With blue ahead the backdrop is a sky with clouds and hills. A colour that is neither green
  // nor blue, such as cream, gets a plain wall with faint discs.
  bool blue = c.b > c.r + 20 && c.b >= c.g;
  p.rect(x, y, w, h, Fill(c.lighter(0.35), c, y, y + h * 0.7f));
  if (blue) {
    cloud(p, x + w * 0.15f, y + h * 0.16f, h * 0.07f, 0.9);
    cloud(p, x + w * 0.52f, y + h * 0.1f, h * 0.05f, 0.75);
    cloud(p, x + w * 0.83f, y + h * 0.2f, h * 0.08f, 0.85);
    // From here the hills go from the farthest and palest to the nearest and darkest. The strip of
    // ground comes last and covers the lower parts of all three.
    hill(p, x - w * 0.1f, x + w * 1.1f, y + h * 0.8f, h * 0.12f,
         Fill(Rgba{165, 215, 140, 255}, Rgba{130, 190, 110, 255}, y + h * 0.66f, y + h));
    hill(p, x - w * 0.2f, x + w * 0.6f, y + h * 0.82f, h * 0.2f,
         Fill(Rgba{140, 205, 110, 255}, Rgba{100, 170, 80, 255}, y + h * 0.6f, y + h));
    hill(p, x + w * 0.35f, x + w * 1.2f, y + h * 0.86f, h * 0.18f,
         Fill(Rgba{120, 190, 95, 255}, Rgba{85, 150, 70, 255}, y + h * 0.66f, y + h));
    p.rect(x, y + h * 0.86f, w, h * 0.14f, Fill(Rgba{95, 165, 80, 255}, Rgba{75, 140, 62, 255}, y + h * 0.86f, y + h));
  } else {
    for (int i = 0; i < 7; ++i)
      p.circle(x + w * (0.08f + 0.14f * float(i)), y + h * (0.25f + 0.5f * float(i % 2)), h * 0.16f,
               kWhite.withAlpha(0.06));
    // Fading in from the same colour at zero opacity lets the darker floor begin without a visible
    // line.
    p.rect(x, y + h * 0.85f, w, h * 0.15f, Fill(c.withAlpha(0), c.darker(0.2), y + h * 0.85f, y + h));
  }
}

// ---- Ponds -----------------------------------------------------------------------------

// The pond's inside: its bed, and the water over it.
void pondInside(const Subject& s, float& ix, float& iy, float& irx, float& iry) {
  // Sole source for the water's centre and radii, used both for the water and for the lily pads
  // over it. The insets of 16 and 14 leave the bank and its stones showing: a box of 200 by 120
  // has radii of 84 and 46 round (100, 62). The box must be wider than 32 and higher than 28 for
  // the radii to be positive.
  ix = s.x + s.w / 2;
  iy = s.y + s.h / 2 + 2;
  irx = s.w / 2 - 16;
  iry = s.h / 2 - 14;
}

void pondRim(Painter& p, const Subject& s) {
  float cx = s.x + s.w / 2, cy = s.y + s.h / 2;
  float rx = s.w / 2, ry = s.h / 2;
  p.ellipse(cx + 3, cy + 6, rx, ry, kShadow);
  p.ellipse(cx, cy, rx, ry, Fill(Rgba{196, 160, 110, 255}, Rgba{150, 112, 70, 255}, s.y, s.y + s.h));
  // Stones around the bank.
  int stones = std::clamp(int(rx / 9), 12, 40);
  for (int i = 0; i < stones; ++i) {
    float a = 2 * kPi * float(i) / float(stones);
    // Sine for x and minus cosine for y make angle 0 point up and grow clockwise, as in
    // Painter::pie. The dial and the clock use the same convention.
    float sx = cx + (rx - 7) * std::sin(a), sy = cy - (ry - 6) * std::cos(a);
    Rgba stone = (i % 3 == 0) ? Rgba{170, 160, 150, 255} : Rgba{150, 140, 130, 255};
    p.ellipse(sx, sy, 9, 6, Fill(stone.lighter(0.25), stone.darker(0.1), sy - 6, sy + 6));
  }
}

// Three layers: the lit water, a darker patch for depth just below the middle, and a pale glint at
// the upper left.
void waterBody(Painter& p, float cx, float cy, float rx, float ry) {
  p.ellipse(cx, cy, rx, ry, Fill(kWater.lighter(0.15), kDeepWater, cy - ry, cy + ry));
  p.ellipse(cx, cy + ry * 0.15f, rx * 0.7f, ry * 0.55f, kDeepWater.darker(0.1).withAlpha(0.25));
  p.ellipse(cx - rx * 0.35f, cy - ry * 0.45f, rx * 0.3f, ry * 0.1f, kWhite.withAlpha(0.3));
}

// Rings spreading on the water. With a stamp book each ring grows in 24 steps, stamped.
void ripples(Canvas& cv, float cx, float cy, float rx, float ry, double t) {
  constexpr int kSteps = 24;
  for (int i = 0; i < 3; ++i) {
    // The phase depends on t alone, so no state is kept between frames. At 0.35 per second a ring
    // takes about 2.9 seconds to spread, and the three are about a third of a cycle apart.
    float phase = float(std::fmod(t * 0.35 + i * 0.33, 1.0));
    // Rounding down to 24 steps limits a given pond size to 24 different keys. With the raw phase
    // nearly each frame would ask for a new stamp. A phase of 0.51 becomes 12/24 = 0.5.
    if (cv.stamps) phase = std::floor(phase * kSteps) / kSteps;
    float rr = 0.2f + 0.6f * phase;
    float ox = cx + rx * (i == 0 ? -0.35f : i == 1 ? 0.3f : 0.0f), oy = cy + ry * (i == 2 ? 0.3f : -0.15f);
    const float wx = rx * 0.25f * rr, wy = ry * 0.18f * rr;
    // The ring fades to nothing as its phase nears 1, so its jump back to the small size is not
    // noticed.
    const Rgba c = kWhite.withAlpha(0.45 * (1 - phase));
    if (!cv.stamps) {
      cv.paint.ring(ox, oy, wx, wy, 2, c);
      continue;
    }
    char key[64];
    // The key holds the values that the ring's size and colour derive from: the two radii and the
    // phase. The place on the stage is passed separately, so rings in different places can share a
    // stamp. A new input to the drawing must be added to the key as well.
    std::snprintf(key, sizeof key, "ripple|%.1f|%.1f|%.4f", rx, ry, phase);
    const float bx = wx + 3, by = wy + 3;  // the ring's box, with its width and rim
    // The callback draws relative to the corner it is given, not to ox and oy, since a stamp may
    // be painted somewhere other than its final place. The measures are captured by value.
    cv.stamps->stamp(key, ox - bx, oy - by, 2 * bx, 2 * by,
                     [=](Canvas& at, float x, float y) { at.paint.ring(x + bx, y + by, wx, wy, 2, c); });
  }
}

// cx and cy are the centre of the body and dir is 1 for a fish facing right, -1 for left;
// multiplying each x offset by it mirrors the shape. The tail reaches 0.78 len behind the centre
// and the nose 0.5 len ahead. The back fin rises 0.315 len, more than the tail. The stamp box in
// pond relies on these extents.
void fishShape(Painter& p, float cx, float cy, float len, float dir, Rgba c) {
  float h = len * 0.42f;
  float tailX = cx - dir * len * 0.5f;
  // The tail is painted before the body, which then covers the point where the two meet.
  p.polygon({{tailX + dir * len * 0.05f, cy},
             {tailX - dir * len * 0.28f, cy - h * 0.7f},
             {tailX - dir * len * 0.2f, cy},
             {tailX - dir * len * 0.28f, cy + h * 0.7f}},
            c.darker(0.15));
  p.ellipse(cx, cy, len * 0.5f, h / 2, Fill(c.lighter(0.25), c.darker(0.1), cy - h / 2, cy + h / 2));
  p.polygon({{cx - dir * len * 0.1f, cy - h * 0.4f},
             {cx + dir * len * 0.08f, cy - h * 0.75f},
             {cx + dir * len * 0.18f, cy - h * 0.35f}},
            c.darker(0.1));
  p.circle(cx + dir * len * 0.3f, cy - h * 0.08f, std::max(1.5f, len * 0.07f), kWhite);
  p.circle(cx + dir * len * 0.32f, cy - h * 0.08f, std::max(1.0f, len * 0.04f), Rgba{20, 20, 30, 255});
}

// What lies over a pond's water and fish: lily pads, reeds at the bank and the caption.
void pondTop(Canvas& cv, const Subject& s, std::string_view kind) {
  Painter& p = cv.paint;
  float ix, iy, irx, iry;
  pondInside(s, ix, iy, irx, iry);
  // The pads are left out for low water because both places lie outside the shrunken pool: the
  // left one is 0.7 irx from the centre, while the pool reaches just 0.68 irx.
  if (kind == pic::kPondWater || kind == pic::kPondFish) {
    p.ellipse(ix + irx * 0.62f, iy - iry * 0.45f, 14, 8, Rgba{80, 160, 70, 235});
    p.ellipse(ix - irx * 0.7f, iy + iry * 0.4f, 11, 6, Rgba{80, 160, 70, 235});
  }
  for (int i = 0; i < 4; ++i) {
    float rx = s.x + s.w * (0.08f + 0.025f * float(i)), ry = s.y + s.h * 0.75f;
    p.line({rx, ry}, {rx - 4 + float(i) * 3, ry - 30 - float(i % 2) * 10}, 3, Rgba{70, 130, 50, 255});
  }
  p.ellipse(s.x + s.w * 0.1f, s.y + s.h * 0.45f, 4, 9, Rgba{130, 85, 45, 255});
  captionBelow(cv, s);
}

void pond(Canvas& cv, const Subject& s, std::string_view kind) {
  Painter& p = cv.paint;
  float cx = s.x + s.w / 2, cy = s.y + s.h / 2;
  // A dry plot returns before the layers are considered, so it is drawn in full whatever the
  // layer. The other kinds share the rim and bed below.
  if (kind == pic::kPondDry) {
    // A marked plot, ready to dig.
    p.ellipse(cx, cy, s.w / 2, s.h / 2, Fill(Rgba{222, 196, 140, 255}, Rgba{200, 170, 115, 255}, s.y, s.y + s.h));
    p.ring(cx, cy, s.w / 2 - 12, s.h / 2 - 10, 3, Rgba{255, 255, 255, 150});
    for (int i = 0; i < 6; ++i) {
      float a = float(i) * 1.1f + 0.4f;
      float sx = cx + s.w * 0.28f * std::sin(a), sy = cy + s.h * 0.22f * std::cos(a * 1.3f);
      p.polyline({{sx, sy}, {sx + 10, sy + 6}, {sx + 16, sy + 2}, {sx + 26, sy + 9}}, 2, Rgba{160, 125, 80, 200});
    }
    // The pegs with flags stand near the four diagonals: these angles are about 46, 135, 226 and
    // 315 degrees, clockwise from the top.
    for (float a : {0.8f, 2.35f, 3.95f, 5.5f}) {
      float px = cx + (s.w / 2 - 10) * std::sin(a), py = cy - (s.h / 2 - 8) * std::cos(a);
      p.rect(px - 3, py - 22, 6, 24, Rgba{140, 95, 50, 255});
      p.polygon({{px - 3, py - 22}, {px + 3, py - 22}, {px + 8, py - 14}, {px - 3, py - 12}}, Rgba{230, 80, 60, 255});
    }
    captionBelow(cv, s);
    return;
  }
  float ix, iy, irx, iry;
  pondInside(s, ix, iy, irx, iry);
  // A subject that is neither Ground nor Motion sets both flags and is drawn in one go. When
  // split, the Ground pass paints rim, bed and water, and the Motion pass goes over it with
  // ripples, fish and the top. Something still that is painted in the Motion pass costs work at
  // each frame; something moving in the Ground pass would freeze if that layer were kept.
  const bool ground = s.layer != Layer::Motion, motion = s.layer != Layer::Ground;
  if (ground) {
    pondRim(p, s);
    p.ellipse(ix, iy, irx, iry, Fill(kMud.lighter(0.1), kMud.darker(0.25), iy - iry, iy + iry));
  }
  // The lines on the bare bed ignore the layer flags. pictureHasGround does not list this kind, so
  // it is not announced as one to split.
  if (kind == pic::kPondBuilt) {
    for (int i = 0; i < 5; ++i) {
      float ly = iy - iry * 0.5f + float(i) * iry * 0.25f;
      // Half the ellipse's width at this height, shortened to 80% so that the line stays clear of
      // the bank. The first line lies half a radius above the centre: sqrt(1 - 0.25) * 0.8 gives
      // 0.69 irx, against 0.8 irx for the middle one. The max keeps the square root away from a
      // negative number.
      float half = irx * std::sqrt(std::max(0.0f, 1 - std::pow((ly - iy) / iry, 2.0f))) * 0.8f;
      p.line({ix - half, ly}, {ix + half, ly}, 2, kMud.darker(0.35).withAlpha(0.5));
    }
  } else if (kind == pic::kPondWaterLow) {
    // Low water is a smaller pool set towards the lower bank. The ripples get exactly the same
    // centre and radii, and a change to one call must be made to the other or the rings will run
    // onto the mud.
    if (ground) waterBody(p, ix, iy + iry * 0.25f, irx * 0.68f, iry * 0.6f);
    if (motion) ripples(cv, ix, iy + iry * 0.25f, irx * 0.68f, iry * 0.6f, s.seconds);
  } else {
    if (ground) waterBody(p, ix, iy, irx, iry);
    if (motion) ripples(cv, ix, iy, irx, iry, s.seconds);
    if (motion && kind == pic::kPondFish) {
      // One to three bags of fish: the frame tells, or the caption's number ("2 bags of fish").
      int bags = std::clamp(s.frame, 1, 3);
      // With a single frame the frame number says nothing, so the first digit from 1 to 3 in the
      // caption counts instead. Without such a digit the clamped frame stays in force.
      if (s.frames == 1)
        for (char ch : s.caption)
          if (ch >= '1' && ch <= '3') {
            bags = ch - '0';
            break;
          }
      // One bag shows 4 fish, two show 6 and three show 8.
      int count = 2 + 2 * bags;
      for (int i = 0; i < count; ++i) {
        double speed = 0.05 + 0.015 * (i % 3);
        // Each fish's position is computed from the clock alone. Speeds of 0.05, 0.065 and 0.08
        // mean a crossing takes 20, about 15 or 12.5 seconds, and the multiples of 0.61 spread the
        // starting points.
        float phase = float(std::fmod(s.seconds * speed + i * 0.61, 1.0));
        float dir = (i % 2 == 0) ? 1.0f : -1.0f;
        // The phase runs from 0 to 1 and is mapped to -0.7 to 0.7 of the radius in the fish's own
        // direction. At the end it starts again from the side it came from.
        float fx = ix + dir * irx * 0.7f * (2 * phase - 1);
        // The remainder scatters the fish over depths without random numbers: i = 0, 1, 2, 3 give
        // 0, 4, 8, 1, which become -1, -0.2, 0.6, -0.8. Scaled by 0.6 and 0.8, they stay within
        // 0.48 iry of the centre.
        float fy = iy + iry * 0.6f * (float((i * 37) % 11) / 10.0f * 2 - 1) * 0.8f;
        float len = std::clamp(irx * 0.16f, 14.0f, 34.0f);
        Rgba fc = (i % 3 == 0)   ? Rgba{255, 140, 66, 230}
                  : (i % 3 == 1) ? Rgba{240, 200, 80, 230}
                                 : Rgba{230, 110, 90, 230};
        if (!cv.stamps) {
          fishShape(p, fx, fy, len, dir, fc);
          continue;
        }
        // The fish's box: tail fin behind, head ahead, the fins above and below.
        const float back = len * 0.85f, up = len * 0.4f;
        char key[64];
        // Swimming changes just the position, so the key needs length, direction and i % 3, which
        // stands for the colour. One length thus needs six stamps at most, however many fish there
        // are.
        std::snprintf(key, sizeof key, "fish|%.2f|%.0f|%d", len, dir, i % 3);
        cv.stamps->stamp(key, fx - back, fy - up, 2 * back, 2 * up,
                         [=](Canvas& at, float x, float y) { fishShape(at.paint, x + back, y + up, len, dir, fc); });
      }
    }
  }
  // The top has to follow the fish, as pads, reeds and caption lie over them. That is why it
  // belongs to the Motion pass although it does not move.
  if (!motion) return;
  if (!cv.stamps || kind == pic::kPondBuilt) {
    pondTop(cv, s, kind);
    return;
  }
  char key[160];
  // The key lists what pondTop and captionBelow read apart from the position: kind, size, font
  // size and caption. The precision arguments are needed because a string_view need not end with a
  // zero byte.
  std::snprintf(key, sizeof key, "pondtop|%.*s|%.1f|%.1f|%.1f|%.*s", int(kind.size()), kind.data(), s.w, s.h,
                s.fontSize, int(s.caption.size()), s.caption.data());
  // The subject is captured by reference, so the callback must not be kept beyond this call. Its
  // copy gets just a new x and y; freeX and freeY still refer to the stage, so pondTop must not
  // use them without moving them too.
  cv.stamps->stamp(key, s.x, s.y, s.w, s.h, [&s, kind](Canvas& at, float x, float y) {
    Subject moved = s;
    moved.x = x;
    moved.y = y;
    pondTop(at, moved, kind);
  });
}

// ---- Machines and goods ------------------------------------------------------------------

void wheel(Painter& p, float cx, float cy, float r) {
  p.circle(cx, cy, r, Rgba{40, 40, 45, 255});
  p.circle(cx, cy, r * 0.55f, Fill(Rgba{200, 200, 205, 255}, Rgba{140, 140, 150, 255}, cy - r, cy + r));
  p.circle(cx, cy, r * 0.18f, Rgba{90, 90, 95, 255});
}

void truck(Canvas& cv, const Subject& s) {
  Painter& p = cv.paint;
  Rgba c = colorOr(s, Rgba{231, 76, 60, 255});
  // A truck that plays is on its way: it drives off to the right, faster and faster.
  float drive = s.playing && s.frames > 1 ? float(s.frame) / float(s.frames) : 0.0f;
  float x = s.x + drive * drive * 1400, y = s.y, w = s.w, h = s.h;
  float wheelR = h * 0.16f;
  float ground = y + h - wheelR * 0.2f;
  p.ellipse(x + w / 2, ground, w * 0.48f, h * 0.06f, kShadow);
  // Cargo box at the back, cab at the front (facing left, towards the farm).
  float cabW = w * 0.3f;
  // The cargo box reaches 4 units under the cab, which is painted later, so that no gap shows
  // between them.
  float boxX = x + cabW - 4, boxW = w - cabW + 4, boxY = y + h * 0.06f, boxH = h * 0.66f;
  p.roundRect(x + w * 0.02f, ground - wheelR * 1.6f, w * 0.96f, wheelR * 0.7f, 4, Rgba{70, 70, 78, 255});
  p.roundRect(boxX, boxY, boxW, boxH, 8, Fill(c.lighter(0.15), c.darker(0.1), boxY, boxY + boxH));
  p.roundRectOutline(boxX + 1.5f, boxY + 1.5f, boxW - 3, boxH - 3, 7, 3, c.darker(0.35));
  for (int i = 1; i < 4; ++i) {
    float lx = boxX + boxW * float(i) / 4;
    p.line({lx, boxY + 6}, {lx, boxY + boxH - 6}, 2, c.darker(0.2).withAlpha(0.5));
  }
  float cabY = y + h * 0.28f, cabH = h * 0.5f;
  p.polygon({{x + cabW * 0.25f, cabY},
             {x + cabW, cabY},
             {x + cabW, cabY + cabH},
             {x + 2, cabY + cabH},
             {x + 2, cabY + cabH * 0.45f}},
            Fill(Rgba{245, 245, 240, 255}, Rgba{205, 205, 200, 255}, cabY, cabY + cabH));
  p.polygon({{x + cabW * 0.32f, cabY + cabH * 0.1f},
             {x + cabW * 0.85f, cabY + cabH * 0.1f},
             {x + cabW * 0.85f, cabY + cabH * 0.45f},
             {x + cabW * 0.12f, cabY + cabH * 0.45f}},
            Fill(Rgba{170, 220, 245, 255}, Rgba{110, 170, 210, 255}, cabY, cabY + cabH * 0.45f));
  p.rect(x + 2, cabY + cabH * 0.72f, 10, 8, Rgba{255, 220, 90, 255});
  wheel(p, x + cabW * 0.45f, ground - wheelR, wheelR);
  wheel(p, x + w * 0.68f, ground - wheelR, wheelR);
  wheel(p, x + w * 0.86f, ground - wheelR, wheelR);
  if (!s.caption.empty()) {
    // The firm's name is painted low on the back of the box, clear of what is loaded above.
    float size = captionSize(s, std::clamp(boxH * 0.22f, 12.0f, 28.0f));
    // The words take the lower right of the box, from 45% of its width and 60% of its height.
    words(cv, s.caption, boxX + boxW * 0.45f, boxY + boxH * 0.6f, boxW * 0.52f, boxH * 0.36f, size, kWhite, true, true);
  }
}

void sack(Canvas& cv, const Subject& s) {
  Painter& p = cv.paint;
  Rgba c = colorOr(s, Rgba{214, 178, 120, 255});
  float x = s.x, y = s.y, w = s.w, h = s.h;
  p.ellipse(x + w / 2, y + h * 0.96f, w * 0.42f, h * 0.05f, kShadow);
  // One list of points serves the fill and the outline, so the two cannot drift apart. The corners
  // go round in order, as a fan needs.
  std::vector<Pt> body{{x + w * 0.3f, y + h * 0.2f},  {x + w * 0.7f, y + h * 0.2f},  {x + w * 0.88f, y + h * 0.45f},
                       {x + w * 0.92f, y + h * 0.8f}, {x + w * 0.8f, y + h * 0.95f}, {x + w * 0.2f, y + h * 0.95f},
                       {x + w * 0.08f, y + h * 0.8f}, {x + w * 0.12f, y + h * 0.45f}};
  p.polygon(body, Fill(c.lighter(0.15), c.darker(0.15), y, y + h));
  p.polyline(body, 2, c.darker(0.4), true);
  p.polygon({{x + w * 0.32f, y + h * 0.05f},
             {x + w * 0.68f, y + h * 0.05f},
             {x + w * 0.6f, y + h * 0.22f},
             {x + w * 0.4f, y + h * 0.22f}},
            c.darker(0.05));
  p.roundRect(x + w * 0.36f, y + h * 0.18f, w * 0.28f, h * 0.06f, 3, Rgba{150, 60, 40, 255});
  float ly = y + h * 0.45f, lh = h * 0.3f;
  p.roundRect(x + w * 0.2f, ly, w * 0.6f, lh, 5, Rgba{255, 250, 235, 240});
  // A label without a caption gets three grains instead of words, so it does not look blank.
  if (!s.caption.empty()) {
    words(cv, s.caption, x + w * 0.2f + 2, ly + 1, w * 0.6f - 4, lh - 2, captionSize(s, lh * 0.55f),
          Rgba{120, 70, 30, 255});
  } else {
    for (int i = 0; i < 3; ++i)
      p.circle(x + w * (0.38f + 0.12f * float(i)), ly + lh / 2, lh * 0.14f, Rgba{160, 110, 60, 255});
  }
}

void bottle(Canvas& cv, const Subject& s) {
  Painter& p = cv.paint;
  Rgba c = colorOr(s, Rgba{120, 200, 160, 255});
  float x = s.x, y = s.y, w = s.w, h = s.h;
  float cx = x + w / 2;
  p.ellipse(cx, y + h * 0.97f, w * 0.34f, h * 0.04f, kShadow);
  p.roundRect(cx - w * 0.14f, y + h * 0.02f, w * 0.28f, h * 0.12f, 3, Rgba{60, 80, 120, 255});
  p.roundRect(cx - w * 0.11f, y + h * 0.12f, w * 0.22f, h * 0.14f, 2, Rgba{220, 240, 250, 220});
  p.roundRect(x + w * 0.18f, y + h * 0.24f, w * 0.64f, h * 0.72f, w * 0.16f, Rgba{225, 240, 250, 230});
  // The contents are inset in the glass drawn just before, which leaves a clear rim and an empty
  // space at the neck.
  p.roundRect(x + w * 0.22f, y + h * 0.42f, w * 0.56f, h * 0.5f, w * 0.12f,
              Fill(c.lighter(0.2), c.darker(0.15), y + h * 0.42f, y + h * 0.92f));
  float ly = y + h * 0.5f, lh = h * 0.3f, lx = x + w * 0.26f, lw = w * 0.48f;
  p.roundRect(lx, ly, lw, lh, 4, kWhite);
  // Half the cross's length, taken from the shorter side of the label so that it fits either way.
  // A label of 48 by 30 gives 9.6, so a cross 19.2 across with bars 6.7 thick.
  float cc = std::min(lw, lh) * 0.32f;
  p.rect(lx + lw / 2 - cc * 0.35f, ly + lh / 2 - cc, cc * 0.7f, cc * 2, Rgba{220, 50, 50, 255});
  p.rect(lx + lw / 2 - cc, ly + lh / 2 - cc * 0.35f, cc * 2, cc * 0.7f, Rgba{220, 50, 50, 255});
  p.roundRect(x + w * 0.24f, y + h * 0.28f, w * 0.1f, h * 0.5f, 4, kWhite.withAlpha(0.5));
  captionBelow(cv, s);
}

void seedBag(Canvas& cv, const Subject& s) {
  Painter& p = cv.paint;
  Rgba c = colorOr(s, Rgba{170, 220, 250, 255});
  float x = s.x, y = s.y, w = s.w, h = s.h;
  p.ellipse(x + w / 2, y + h * 0.96f, w * 0.4f, h * 0.05f, kShadow);
  std::vector<Pt> bag{{x + w * 0.4f, y + h * 0.14f}, {x + w * 0.6f, y + h * 0.14f},  {x + w * 0.88f, y + h * 0.5f},
                      {x + w * 0.9f, y + h * 0.8f},  {x + w * 0.75f, y + h * 0.95f}, {x + w * 0.25f, y + h * 0.95f},
                      {x + w * 0.1f, y + h * 0.8f},  {x + w * 0.12f, y + h * 0.5f}};
  p.polygon(bag, c.withAlpha(0.85));
  // The water shares the bag's four lowest points, so its edge matches the bag's exactly, and its
  // surface lies at half height.
  std::vector<Pt> water{{x + w * 0.13f, y + h * 0.5f},  {x + w * 0.87f, y + h * 0.5f},  {x + w * 0.9f, y + h * 0.8f},
                        {x + w * 0.75f, y + h * 0.95f}, {x + w * 0.25f, y + h * 0.95f}, {x + w * 0.1f, y + h * 0.8f}};
  p.polygon(water, Fill(kWater.withAlpha(0.75), kDeepWater.withAlpha(0.85), y + h * 0.5f, y + h));
  // The fish come after the translucent water, so it does not tint them, and before the bag's
  // outline and gleam, which lie over them.
  fishShape(p, x + w * 0.38f, y + h * 0.66f, w * 0.26f, 1, Rgba{255, 150, 70, 255});
  fishShape(p, x + w * 0.62f, y + h * 0.8f, w * 0.24f, -1, Rgba{250, 200, 80, 255});
  fishShape(p, x + w * 0.55f, y + h * 0.6f, w * 0.18f, -1, Rgba{240, 120, 90, 255});
  p.polyline(bag, 2, c.darker(0.3).withAlpha(0.8), true);
  p.roundRect(x + w * 0.38f, y + h * 0.06f, w * 0.24f, h * 0.1f, 4, Rgba{240, 90, 70, 255});
  p.roundRect(x + w * 0.2f, y + h * 0.24f, w * 0.1f, h * 0.3f, 4, kWhite.withAlpha(0.5));
  captionBelow(cv, s);
}

void fishLoad(Canvas& cv, const Subject& s) {
  Painter& p = cv.paint;
  Rgba c = colorOr(s, kWood);
  float x = s.x, y = s.y, w = s.w, h = s.h;
  p.ellipse(x + w / 2, y + h * 0.96f, w * 0.46f, h * 0.05f, kShadow);
  // Fish heaped in the crate.
  for (int i = 0; i < 5; ++i) {
    // The centres lie at 0.34 h and 0.40 h and the crate starts at 0.40 h. Since the crate is
    // painted afterwards it hides the lower part of the fish, which makes them look heaped inside.
    float fx = x + w * (0.22f + 0.14f * float(i)), fy = y + h * (0.34f + 0.06f * float(i % 2));
    fishShape(p, fx, fy, w * 0.3f, (i % 2) ? 1.0f : -1.0f, i % 2 ? Rgba{120, 150, 175, 255} : Rgba{150, 175, 195, 255});
  }
  float top = y + h * 0.4f;
  p.roundRect(x + w * 0.04f, top, w * 0.92f, h * 0.54f, 6, Fill(c.lighter(0.15), c.darker(0.15), top, y + h));
  for (int i = 0; i < 3; ++i) {
    float sy = top + h * (0.08f + 0.16f * float(i));
    p.line({x + w * 0.08f, sy}, {x + w * 0.92f, sy}, 2, c.darker(0.35).withAlpha(0.7));
  }
  p.roundRectOutline(x + w * 0.04f + 1, top + 1, w * 0.92f - 2, h * 0.54f - 2, 5, 3, c.darker(0.4));
  captionBelow(cv, s);
}

void excavator(Canvas& cv, const Subject& s) {
  Painter& p = cv.paint;
  Rgba c = colorOr(s, Rgba{247, 190, 40, 255});
  float x = s.x, y = s.y, w = s.w, h = s.h;
  // The arm's pose comes from the frame number and not from the clock: it sways by up to 0.25
  // radians and repeats about every 12.6 frames.
  float swing = std::sin(float(s.frame) * 0.5f) * 0.25f;
  p.ellipse(x + w / 2, y + h * 0.95f, w * 0.45f, h * 0.05f, kShadow);
  // Tracks.
  float ty = y + h * 0.72f, th = h * 0.2f;
  p.roundRect(x + w * 0.08f, ty, w * 0.62f, th, th / 2, Rgba{55, 55, 60, 255});
  for (int i = 0; i < 4; ++i)
    p.circle(x + w * (0.16f + 0.155f * float(i)), ty + th / 2, th * 0.33f, Rgba{120, 120, 128, 255});
  // Body and cab.
  float by = y + h * 0.45f;
  p.roundRect(x + w * 0.1f, by, w * 0.55f, h * 0.28f, 6, Fill(c.lighter(0.2), c.darker(0.1), by, by + h * 0.28f));
  p.roundRect(x + w * 0.14f, y + h * 0.2f, w * 0.28f, h * 0.28f, 6,
              Fill(c.lighter(0.2), c.darker(0.05), y + h * 0.2f, y + h * 0.48f));
  p.roundRect(x + w * 0.18f, y + h * 0.24f, w * 0.18f, h * 0.16f, 4,
              Fill(Rgba{170, 220, 245, 255}, Rgba{110, 170, 210, 255}, y + h * 0.24f, y + h * 0.4f));
  // Boom, stick and bucket, swinging as the clip plays.
  Pt shoulder{x + w * 0.55f, y + h * 0.5f};
  // The arm is a chain, shoulder to elbow to wrist, so one swing moves all that hangs on it. y
  // grows downwards, hence a negative angle lifts the boom. Without swing the elbow is 0.17 w to
  // the right of the shoulder and 0.39 h above it. The reach scales with w across and with h up
  // and down, so the arm keeps to the shape of the box.
  float a1 = -0.9f + swing;
  Pt elbow{shoulder.x + w * 0.28f * std::cos(a1), shoulder.y + h * 0.5f * std::sin(a1)};
  // The stick turns the opposite way and half as far again as the boom, which gives a digging
  // motion.
  float a2 = 1.2f - swing * 1.5f;
  Pt wrist{elbow.x + w * 0.12f * std::cos(a2), elbow.y + h * 0.45f * std::sin(a2)};
  p.line(shoulder, elbow, h * 0.09f, c.darker(0.1));
  p.line(elbow, wrist, h * 0.07f, c.darker(0.15));
  p.circle(elbow.x, elbow.y, h * 0.05f, Rgba{80, 80, 85, 255});
  p.polygon({{wrist.x - w * 0.06f, wrist.y - h * 0.02f},
             {wrist.x + w * 0.06f, wrist.y - h * 0.04f},
             {wrist.x + w * 0.03f, wrist.y + h * 0.12f},
             {wrist.x - w * 0.05f, wrist.y + h * 0.1f}},
            Rgba{90, 90, 96, 255});
  p.ellipse(wrist.x, wrist.y + h * 0.14f, w * 0.06f, h * 0.03f, kSoil);
  captionBelow(cv, s);
}

void splash(Canvas& cv, const Subject& s) {
  Painter& p = cv.paint;
  Rgba c = colorOr(s, Rgba{120, 200, 245, 255});
  // The given opacity is dropped here because the fade below sets it for each part.
  c.a = 255;
  // A splash of a single frame has progress 1 and so shows its end: wide rings and drops far out,
  // with no crown.
  float t = progress(s);
  float cx = s.x + s.w / 2, base = s.y + s.h * 0.78f;
  double fade = 1.0 - 0.6 * t;
  // Rings spreading on the water, a crown of water and drops flying out and falling back.
  p.ring(cx, base, s.w * (0.18f + 0.3f * t), s.h * (0.07f + 0.1f * t), 4, kWhite.withAlpha(0.85 * fade));
  p.ring(cx, base, s.w * (0.08f + 0.18f * t), s.h * (0.03f + 0.06f * t), 3, kWhite.withAlpha(0.6 * fade));
  // The crown rises and falls during the first 62.5% of the timeline and is highest at about 31%.
  // After that the min holds the sine near zero and the crown is skipped.
  float crownH = s.h * 0.35f * std::sin(std::min(1.0f, t * 1.6f) * kPi);
  if (crownH > 1) {
    p.polygon({{cx - s.w * 0.16f, base},
               {cx - s.w * 0.1f, base - crownH},
               {cx - s.w * 0.03f, base - crownH * 0.6f},
               {cx, base - crownH * 1.1f},
               {cx + s.w * 0.04f, base - crownH * 0.6f},
               {cx + s.w * 0.1f, base - crownH},
               {cx + s.w * 0.16f, base}},
              Fill(kWhite.withAlpha(0.95 * fade), c.withAlpha(0.9 * fade), base - crownH, base));
  }
  for (int i = 0; i < 8; ++i) {
    // The drops fan out evenly round straight up: (i - 3.5) * 0.32 runs from -1.12 to 1.12
    // radians, about 64 degrees to either side.
    float a = -kPi / 2 + (float(i) - 3.5f) * 0.32f;
    float d = s.h * (0.15f + 0.5f * t);
    // Each drop moves outwards steadily while the term in t squared pulls it down. At the end the
    // outermost ones are a little below the water line and the middle ones still above it.
    float dx = cx + std::cos(a) * d * 1.1f, dy = base - s.h * 0.1f + std::sin(a) * d + s.h * 0.55f * t * t;
    float r = std::max(2.5f, s.w * 0.04f * (1.2f - t * 0.5f));
    p.ellipse(dx, dy, r * 0.8f, r * 1.15f, c.withAlpha(fade));
    p.circle(dx - r * 0.25f, dy - r * 0.4f, r * 0.3f, kWhite.withAlpha(0.8 * fade));
  }
}

void dropZone(Canvas& cv, const Subject& s) {
  Painter& p = cv.paint;
  Rgba c = colorOr(s, kWhite);
  c.a = 255;
  float r = std::min(24.0f, minSide(s) * 0.2f);
  auto pts = Painter::roundRectPoints(s.x + 3, s.y + 3, s.w - 6, s.h - 6, r - 3);
  if (s.caption.empty()) {
    // A zone without words (over a pond) is only a faint dashed outline.
    for (size_t i = 0; i + 1 < pts.size(); i += 2) p.line(pts[i], pts[i + 1], 2.5f, kWhite.withAlpha(0.35));
    return;
  }
  p.roundRect(s.x, s.y, s.w, s.h, r, Fill(c.lighter(0.5).withAlpha(0.55), c.withAlpha(0.45), s.y, s.y + s.h));
  // Joining points 0 and 1, then 2 and 3, and skipping what lies between makes the dashes. The
  // test on i + 1 keeps the last pair inside the list.
  for (size_t i = 0; i + 1 < pts.size(); i += 2) p.line(pts[i], pts[i + 1], 4, kWhite.withAlpha(0.95));
  // The arrow and the words are white whatever colour the zone has.
  c = kWhite;
  float cx = s.x + s.w / 2, cy = s.y + s.h * 0.42f, a = std::min(s.w, s.h) * 0.14f;
  p.rect(cx - a * 0.3f, cy - a, a * 0.6f, a, c.withAlpha(0.8));
  p.polygon({{cx - a * 0.8f, cy}, {cx + a * 0.8f, cy}, {cx, cy + a * 0.9f}}, c.withAlpha(0.8));
  if (!s.caption.empty()) {
    float size = captionSize(s, std::clamp(s.h * 0.12f, 14.0f, 26.0f));
    words(cv, s.caption, s.x + 8, s.y + s.h * 0.62f, s.w - 16, s.h * 0.3f, size, c, true, true);
  }
}

// ---- Dials, gauges, stars, faces ---------------------------------------------------------

// The day dial: twelve steps round the rim, lit up to the current one, with a little sun
// travelling along them. The middle is left clear for the day's numbers.
int dialStep(const Subject& s) {
  // Turns a clip's frame into a step from 0 to 12 by the length of its timeline. With 13 or more
  // frames, frame 1 is step 0 and frame 13 is step 12. With exactly 12 the frame is the step.
  // Other lengths are scaled: frame 3 of 5 is halfway and gives step 6, and a single frame gives a
  // full dial.
  constexpr int kSteps = 12;
  if (s.frames >= kSteps + 1) return std::clamp(s.frame - 1, 0, kSteps);  // idle frame, then one per step
  if (s.frames == kSteps) return s.frame;
  return std::clamp(int(std::lround(progress(s) * kSteps)), 0, kSteps);
}

void dial(Canvas& cv, const Subject& s) {
  Painter& p = cv.paint;
  Rgba c = colorOr(s, Rgba{255, 246, 220, 255});
  float cx = s.x + s.w / 2, cy = s.y + s.h / 2, r = minSide(s) / 2;
  constexpr int kSteps = 12;
  int step = dialStep(s);
  p.circle(cx + 2, cy + 4, r, kShadow);
  p.circle(cx, cy, r, Fill(kWood.lighter(0.2), kWood.darker(0.15), cy - r, cy + r));
  float outer = r * 0.93f, inner = r * 0.74f;
  float gap = 0.04f;
  for (int i = 0; i < kSteps; ++i) {
    // Taking the gap off both ends leaves 0.08 radians, about 4.6 degrees, between neighbouring
    // segments.
    float a0 = 2 * kPi * float(i) / kSteps + gap, a1 = 2 * kPi * float(i + 1) / kSteps - gap;
    Rgba wc =
        i < step ? Rgba{255, 196, 60, 255}.mix(Rgba{240, 110, 50, 255}, float(i) / kSteps) : Rgba{215, 200, 175, 255};
    p.pie(cx, cy, outer, a0, a1, wc);
  }
  // The segments are full pie slices down to the centre. This disc covers their inner part and
  // turns them into a ring, so it must follow them and precede the caption.
  p.circle(cx, cy, inner, Fill(c.lighter(0.3), c.darker(0.04), cy - inner, cy + inner));
  p.ring(cx, cy, inner, inner, 2, kWood.darker(0.2).withAlpha(0.6));
  if (step > 0) {
    // The sun sits in the middle of the last lit segment, hence the half step back: step 3 gives
    // 2.5 twelfths of a turn, or 75 degrees. At step 0 nothing is lit and there is no sun.
    float a = 2 * kPi * (float(step) - 0.5f) / kSteps, mid = (outer + inner) / 2;
    float sx = cx + mid * std::sin(a), sy = cy - mid * std::cos(a), sr = (outer - inner) * 0.62f;
    p.circle(sx, sy, sr * 1.5f, kGold.withAlpha(0.35));
    p.circle(sx, sy, sr, Fill(Rgba{255, 240, 140, 255}, Rgba{255, 170, 30, 255}, sy - sr, sy + sr));
  }
  if (!s.caption.empty()) {
    float size = captionSize(s, r * 0.24f);
    words(cv, s.caption, cx - inner * 0.8f, cy - inner * 0.86f, inner * 1.6f, size * 1.3f, size, kInk.withAlpha(0.8));
  }
}

void clockFace(Canvas& cv, const Subject& s) {
  Painter& p = cv.paint;
  Rgba c = colorOr(s, kWhite);
  float cx = s.x + s.w / 2, cy = s.y + s.h / 2, r = minSide(s) / 2;
  p.circle(cx + 1, cy + 3, r, kShadow);
  p.circle(cx, cy, r, Rgba{200, 70, 60, 255});
  p.circle(cx, cy, r * 0.85f, Fill(c, c.darker(0.08), cy - r, cy + r));
  for (int i = 0; i < 12; ++i) {
    float a = 2 * kPi * float(i) / 12;
    // The marks at 12, 3, 6 and 9 reach further in than the others.
    float in = i % 3 == 0 ? 0.62f : 0.7f;
    p.line({cx + r * in * std::sin(a), cy - r * in * std::cos(a)},
           {cx + r * 0.78f * std::sin(a), cy - r * 0.78f * std::cos(a)}, std::max(1.5f, r * 0.05f), kInk);
  }
  // With a timeline the minute hand goes round once from the first frame to the last. Without one
  // it goes round once a minute by shownSeconds, so that what is drawn agrees with what that
  // function reports.
  float t = s.frames > 1 ? progress(s) : float(std::fmod(shownSeconds(s) / 60.0, 1.0));
  // The hour hand starts at 3 o'clock and moves a twelfth of a turn while the minute hand goes
  // round once. At t = 0.5 it stands halfway between 3 and 4.
  float m = 2 * kPi * t, hh = 2 * kPi * (t / 12 + 0.25f);
  p.line({cx, cy}, {cx + r * 0.65f * std::sin(m), cy - r * 0.65f * std::cos(m)}, std::max(2.0f, r * 0.06f), kInk);
  p.line({cx, cy}, {cx + r * 0.42f * std::sin(hh), cy - r * 0.42f * std::cos(hh)}, std::max(3.0f, r * 0.09f), kInk);
  p.circle(cx, cy, std::max(2.5f, r * 0.08f), Rgba{200, 70, 60, 255});
  captionBelow(cv, s);
}

// A squat stock gauge: a bin filled to its level, its caption under it.
void stockBin(Canvas& cv, const Subject& s, Rgba c, float level) {
  Painter& p = cv.paint;
  // Without a caption nothing is set aside and the bin uses the full height.
  float capH = s.caption.empty() ? 0 : std::min(s.h * 0.32f, 18.0f);
  float bx = s.x + s.w * 0.12f, bw = s.w * 0.76f, by = s.y + 2, bh = s.h - capH - 4;
  float r = std::min(8.0f, bw * 0.2f);
  p.roundRect(bx + 1, by + 3, bw, bh, r, kShadow);
  p.roundRect(bx, by, bw, bh, r, Rgba{250, 245, 235, 255});
  // Under a quarter full the filling is red, under a half orange, and from there on it takes the
  // clip's own colour. gauge repeats these limits and they should stay equal.
  Rgba fillC = level < 0.25f ? Rgba{231, 76, 60, 255} : level < 0.5f ? Rgba{243, 156, 18, 255} : c;
  // The filling grows from the bottom within a margin of 3: a bin 60 high at half level gets (60 -
  // 6) * 0.5 = 27. Anything of 1 unit or less is not drawn.
  float in = 3, fh = (bh - 2 * in) * level;
  if (fh > 1)
    p.roundRect(bx + in, by + bh - in - fh, bw - 2 * in, fh, std::max(1.0f, r - in),
                Fill(fillC.lighter(0.2), fillC.darker(0.1), by, by + bh));
  for (int i = 1; i < 4; ++i) {
    float ty = by + bh * float(i) / 4;
    p.line({bx + bw * 0.7f, ty}, {bx + bw - in, ty}, 1.5f, kInk.withAlpha(0.35));
  }
  p.roundRectOutline(bx + 1, by + 1, bw - 2, bh - 2, r - 1, 2.5f, kInk.withAlpha(0.7));
  if (capH > 0) words(cv, s.caption, s.x, s.y + s.h - capH, s.w, capH, captionSize(s, capH * 0.8f), kInk, true);
}

void gauge(Canvas& cv, const Subject& s) {
  Painter& p = cv.paint;
  Rgba c = colorOr(s, Rgba{90, 190, 90, 255});
  // The first frame is empty and the last one full; a gauge of a single frame shows full.
  float level = progress(s);
  // A box less than 2.2 times as long as it is wide, either way round, is too squat for a tube and
  // becomes a bin.
  if (s.w < s.h * 2.2f && s.h < s.w * 2.2f) {
    stockBin(cv, s, c, level);
    return;
  }
  bool vertical = s.h >= s.w;
  float r = std::min(s.w, s.h) / 2;
  p.roundRect(s.x + 1, s.y + 3, s.w, s.h, r, kShadow);
  p.roundRect(s.x, s.y, s.w, s.h, r, Rgba{70, 55, 40, 255});
  float in = std::max(3.0f, r * 0.22f);
  float ix = s.x + in, iy = s.y + in, iw = s.w - 2 * in, ih = s.h - 2 * in;
  p.roundRect(ix, iy, iw, ih, r - in, Rgba{40, 30, 22, 255});
  Rgba fillC = level < 0.25f ? Rgba{231, 76, 60, 255} : level < 0.5f ? Rgba{243, 156, 18, 255} : c;
  if (level > 0.001f) {
    if (vertical) {
      // The filling is at least as long as it is wide, so its rounded ends keep their shape. In a
      // tube 20 wide and 200 high, levels up to 10% therefore look alike, except that zero draws
      // nothing.
      float fh = std::max(ih * level, iw);
      p.roundRect(ix, iy + ih - fh, iw, fh, r - in,
                  Fill(fillC.lighter(0.25), fillC.darker(0.1), iy + ih - fh, iy + ih));
    } else {
      float fw = std::max(iw * level, ih);
      p.roundRect(ix, iy, fw, ih, r - in, Fill(fillC.lighter(0.25), fillC.darker(0.1), iy, iy + ih));
    }
  }
  if (vertical)
    p.roundRect(ix + iw * 0.15f, iy + 3, iw * 0.25f, ih - 6, iw * 0.12f, kWhite.withAlpha(0.22));
  else
    p.roundRect(ix + 3, iy + ih * 0.15f, iw - 6, ih * 0.25f, ih * 0.12f, kWhite.withAlpha(0.22));
  captionBelow(cv, s);
}

void starShape(Painter& p, float cx, float cy, float r, bool lit) {
  // A larger star in a darker tone under one of 0.84 its size gives the rim. Lit stars add a small
  // glint at the upper left.
  p.star(cx + r * 0.06f, cy + r * 0.12f, r, r * 0.48f, kShadow);
  if (lit) {
    p.star(cx, cy, r, r * 0.48f, Rgba{215, 140, 20, 255});
    p.star(cx, cy, r * 0.84f, r * 0.4f, Fill(Rgba{255, 236, 120, 255}, Rgba{255, 180, 30, 255}, cy - r, cy + r));
    p.star(cx - r * 0.12f, cy - r * 0.18f, r * 0.3f, r * 0.14f, kWhite.withAlpha(0.55));
  } else {
    p.star(cx, cy, r, r * 0.48f, Rgba{150, 140, 125, 255});
    p.star(cx, cy, r * 0.84f, r * 0.4f, Rgba{205, 198, 185, 255});
  }
}

// Stars lit per frame of a star picture: no star after a failed level, one for a harvest kept
// or a near miss, three on target, two for the rest.
int starsLit(int frame) {
  switch (frame) {
    case 1: return 0;
    case 2: return 1;
    case 3: return 3;
    case 4: return 2;
    // Frames past the fourth light all three stars; zero or less lights none.
    default: return std::clamp(frame - 1, 0, 3);
  }
}

void stars(Canvas& cv, const Subject& s) {
  Painter& p = cv.paint;
  int lit = starsLit(s.frame);
  // The row spans 6.5 r, twice the spacing of 2.25 r plus a radius at either end, so a seventh of
  // the width leaves a small margin.
  float r = std::min(s.h * 0.45f, s.w / 7);
  float cy = s.y + s.h / 2;
  for (int i = 0; i < 3; ++i) {
    float cx = s.x + s.w / 2 + (float(i) - 1) * r * 2.25f;
    float rr = i == 1 ? r * 1.12f : r;
    starShape(p, cx, cy - (i == 1 ? r * 0.15f : 0), rr, i < lit);
  }
}

void oneStar(Canvas& cv, const Subject& s) {
  float r = minSide(s) * 0.48f;
  // A colour counts as lit when red and green together exceed 300: gold (255 + 200) does, a grey
  // of 120, 120, 120 does not. With no colour the star is lit.
  bool lit = s.color == 0 || (Rgba::hex(s.color).r + Rgba::hex(s.color).g > 300);
  starShape(cv.paint, s.x + s.w / 2, s.y + s.h / 2, r, lit);
}

// The farm cat's face tells how the level went.
void mood(Canvas& cv, const Subject& s) {
  Painter& p = cv.paint;
  Rgba fur = colorOr(s, Rgba{245, 170, 80, 255});
  float cx = s.x + s.w / 2, cy = s.y + s.h * 0.55f, r = minSide(s) * 0.4f;
  enum Face { Neutral, Worried, Happy, Sad, Smile, Frown };
  Face face = Neutral;
  // Frames 2 to 6 each have a face, and other numbers give the neutral one. Smile looks like
  // Neutral and Frown shares Sad's features, apart from the tear.
  switch (s.frame) {
    case 2: face = Worried; break;
    case 3: face = Happy; break;
    case 4: face = Sad; break;
    case 5: face = Smile; break;
    case 6: face = Frown; break;
    default: break;
  }
  Rgba dark = fur.darker(0.45);
  p.ellipse(cx + 2, cy + r * 0.95f, r * 0.9f, r * 0.12f, kShadow);
  // The loops over side draw one half of the face and mirror it: -1 is the left, 1 the right. The
  // ears come before the head, which covers their lower ends.
  for (float side : {-1.0f, 1.0f}) {
    p.polygon({{cx + side * r * 0.95f, cy - r * 0.2f},
               {cx + side * r * 0.8f, cy - r * 1.15f},
               {cx + side * r * 0.25f, cy - r * 0.75f}},
              fur.darker(0.1));
    p.polygon({{cx + side * r * 0.78f, cy - r * 0.35f},
               {cx + side * r * 0.72f, cy - r * 0.95f},
               {cx + side * r * 0.38f, cy - r * 0.7f}},
              Rgba{255, 190, 190, 255});
  }
  p.ellipse(cx, cy, r, r * 0.88f, Fill(fur.lighter(0.2), fur.darker(0.05), cy - r, cy + r));
  for (float side : {-1.0f, 1.0f})
    p.line({cx + side * r * 0.1f, cy - r * 0.85f}, {cx + side * r * 0.16f, cy - r * 0.55f}, 3, dark.withAlpha(0.5));
  p.ellipse(cx, cy + r * 0.38f, r * 0.42f, r * 0.3f, Rgba{255, 240, 220, 255});
  float ey = cy - r * 0.12f, ex = r * 0.38f;
  for (float side : {-1.0f, 1.0f}) {
    float x = cx + side * ex;
    if (face == Happy) {
      p.polyline({{x - r * 0.14f, ey + r * 0.04f}, {x, ey - r * 0.1f}, {x + r * 0.14f, ey + r * 0.04f}}, 4, dark);
    } else {
      float eh = face == Sad || face == Frown ? r * 0.1f : r * 0.14f;
      p.ellipse(x, ey, r * 0.1f, eh, Rgba{40, 30, 25, 255});
      p.circle(x + r * 0.03f, ey - eh * 0.4f, r * 0.035f, kWhite);
    }
    if (face == Worried || face == Sad || face == Frown) {
      // The brow's end towards the nose is the higher one, which gives the anxious look; Worried
      // tilts it more than the others.
      float tilt = face == Worried ? 0.12f : 0.08f;
      p.line({x - side * r * 0.16f, ey - r * (0.3f + tilt)}, {x + side * r * 0.14f, ey - r * 0.26f}, 3, dark);
    }
  }
  p.polygon({{cx - r * 0.09f, cy + r * 0.2f}, {cx + r * 0.09f, cy + r * 0.2f}, {cx, cy + r * 0.3f}},
            Rgba{230, 110, 120, 255});
  float my = cy + r * 0.42f;
  switch (face) {
    // Angle 0 points up and grows clockwise, so a quarter to three quarters of a turn is the lower
    // half of a disc, an open laughing mouth.
    case Happy: p.pie(cx, my - r * 0.06f, r * 0.2f, kPi / 2, 3 * kPi / 2, Rgba{170, 60, 60, 255}); break;
    case Smile:
    case Neutral:
      p.polyline({{cx - r * 0.2f, my - r * 0.04f},
                  {cx - r * 0.1f, my + r * 0.04f},
                  {cx, my - r * 0.02f},
                  {cx + r * 0.1f, my + r * 0.04f},
                  {cx + r * 0.2f, my - r * 0.04f}},
                 3, dark);
      break;
    case Worried:
      p.polyline({{cx - r * 0.16f, my + r * 0.04f},
                  {cx - r * 0.06f, my},
                  {cx + r * 0.06f, my + r * 0.04f},
                  {cx + r * 0.16f, my}},
                 3, dark);
      break;
    case Sad:
    case Frown:
      p.polyline({{cx - r * 0.18f, my + r * 0.08f}, {cx, my - r * 0.02f}, {cx + r * 0.18f, my + r * 0.08f}}, 3, dark);
      break;
  }
  if (face == Sad) p.ellipse(cx - ex - r * 0.05f, ey + r * 0.26f, r * 0.06f, r * 0.1f, Rgba{100, 180, 240, 230});
  for (float side : {-1.0f, 1.0f})
    for (int i = -1; i <= 1; ++i)
      p.line({cx + side * r * 0.45f, cy + r * 0.32f + float(i) * r * 0.08f},
             {cx + side * r * 1.05f, cy + r * 0.26f + float(i) * r * 0.14f}, 1.5f, dark.withAlpha(0.6));
  captionBelow(cv, s);
}

void coin(Canvas& cv, const Subject& s) {
  Painter& p = cv.paint;
  float r = minSide(s) / 2;
  // A wide coin box is a money label: the coin on the left and a light pill beside it, where
  // the amount placed over the label reads well. Its caption names it; the coin says it all.
  bool label = s.w > s.h * 1.6f;
  // On a label the radius is half the height and the coin stands at the left end. In a box of 120
  // by 40 the coin covers 0 to 40 and the pill 12 to 120, so the coin, painted later, hides the
  // pill's left end.
  float cx = label ? s.x + r : s.x + s.w / 2, cy = s.y + s.h / 2;
  if (label) {
    p.roundRect(s.x + r * 0.6f, s.y + s.h * 0.1f, s.w - r * 0.6f, s.h * 0.8f, s.h * 0.4f, Rgba{255, 250, 235, 230});
    p.roundRectOutline(s.x + r * 0.6f + 1, s.y + s.h * 0.1f + 1, s.w - r * 0.6f - 2, s.h * 0.8f - 2, s.h * 0.4f - 1, 2,
                       Rgba{215, 140, 20, 255});
  }
  p.circle(cx, cy + r * 0.1f, r, Rgba{200, 130, 20, 255});
  p.circle(cx, cy, r, Fill(Rgba{255, 225, 90, 255}, Rgba{240, 170, 30, 255}, cy - r, cy + r));
  p.ring(cx, cy, r * 0.76f, r * 0.76f, std::max(1.5f, r * 0.08f), Rgba{215, 140, 20, 255});
  words(cv, "$", cx - r, cy - r, 2 * r, 2 * r, r * 1.1f, Rgba{190, 120, 15, 255});
  p.ellipse(cx - r * 0.35f, cy - r * 0.45f, r * 0.25f, r * 0.12f, kWhite.withAlpha(0.5));
}

void fishPicture(Canvas& cv, const Subject& s) {
  Rgba c = colorOr(s, Rgba{255, 140, 66, 255});
  float len = std::min(s.w, s.h * 2.2f) * 0.85f;
  // The body's centre is moved right by 8% of the length to offset the tail, which reaches further
  // back from it than the nose reaches forward.
  fishShape(cv.paint, s.x + s.w / 2 + len * 0.08f, s.y + s.h / 2, len, 1, c);
  captionBelow(cv, s);
}

void feedTool(Canvas& cv, const Subject& s) {
  Painter& p = cv.paint;
  Rgba c = colorOr(s, Rgba{52, 152, 219, 255});
  float x = s.x, y = s.y, w = s.w, h = s.h;
  p.ellipse(x + w / 2, y + h * 0.92f, w * 0.36f, h * 0.06f, kShadow);
  // A scoop with a heap of pellets.
  p.roundRect(x + w * 0.62f, y + h * 0.42f, w * 0.34f, h * 0.14f, h * 0.07f, Rgba{120, 80, 45, 255});
  p.ellipse(x + w * 0.38f, y + h * 0.42f, w * 0.3f, h * 0.12f, Rgba{190, 130, 70, 255});
  // The pellets lie in three staggered rows by i % 3 and go down before the bowl, whose rim covers
  // the lower edge of the heap.
  for (int i = 0; i < 9; ++i) {
    float px = x + w * (0.2f + 0.045f * float(i)), py = y + h * (0.38f - 0.04f * float(i % 3));
    p.circle(px, py, std::max(2.0f, w * 0.04f), Rgba{150, 95, 45, 255});
  }
  std::vector<Pt> bowl{{x + w * 0.08f, y + h * 0.42f},
                       {x + w * 0.68f, y + h * 0.42f},
                       {x + w * 0.6f, y + h * 0.72f},
                       {x + w * 0.38f, y + h * 0.82f},
                       {x + w * 0.16f, y + h * 0.72f}};
  p.polygon(bowl, Fill(c.lighter(0.2), c.darker(0.15), y + h * 0.42f, y + h * 0.82f));
  p.polyline(bowl, 2, c.darker(0.4), true);
  captionBelow(cv, s);
}

void medicineTool(Canvas& cv, const Subject& s) {
  Painter& p = cv.paint;
  Rgba c = colorOr(s, Rgba{155, 89, 182, 255});
  float x = s.x, y = s.y, w = s.w, h = s.h;
  p.ellipse(x + w / 2, y + h * 0.94f, w * 0.3f, h * 0.05f, kShadow);
  // A dropper: rubber bulb, glass tube, a drop at the tip.
  float cx = x + w / 2;
  p.ellipse(cx, y + h * 0.2f, w * 0.18f, h * 0.15f, Fill(c.lighter(0.2), c.darker(0.15), y + h * 0.05f, y + h * 0.35f));
  p.roundRect(cx - w * 0.2f, y + h * 0.3f, w * 0.4f, h * 0.07f, 3, c.darker(0.3));
  p.polygon({{cx - w * 0.1f, y + h * 0.37f},
             {cx + w * 0.1f, y + h * 0.37f},
             {cx + w * 0.03f, y + h * 0.75f},
             {cx - w * 0.03f, y + h * 0.75f}},
            Rgba{220, 240, 250, 230});
  // The liquid has a fixed colour and narrows to the same width as the tube's tip. The clip's
  // colour goes to the bulb and the collar.
  p.polygon({{cx - w * 0.08f, y + h * 0.5f},
             {cx + w * 0.08f, y + h * 0.5f},
             {cx + w * 0.03f, y + h * 0.74f},
             {cx - w * 0.03f, y + h * 0.74f}},
            Rgba{120, 200, 160, 255});
  float dy = y + h * 0.84f;
  p.polygon({{cx, dy - h * 0.07f}, {cx + w * 0.05f, dy}, {cx, dy + h * 0.04f}, {cx - w * 0.05f, dy}},
            Rgba{120, 200, 160, 255});
  captionBelow(cv, s);
}

void bannerPicture(Canvas& cv, const Subject& s) {
  Painter& p = cv.paint;
  p.roundRect(s.x, s.y, s.w, s.h, 6, Rgba{30, 30, 36, 110});
  p.roundRectOutline(s.x + 1, s.y + 1, s.w - 2, s.h - 2, 5, 1.5f, kWhite.withAlpha(0.25));
  // The letter size follows from the box alone; a font size set on the clip is not used here.
  words(cv, s.caption.empty() ? std::string_view("Advertisement") : s.caption, s.x, s.y, s.w, s.h,
        std::min(16.0f, s.h * 0.4f), kWhite.withAlpha(0.6), false);
}

using Routine = std::function<void(Canvas&, const Subject&)>;

// The table is built at the first call and then shared. Its keys are string_views that own no
// text, so a name put in must outlive the table, as constants do. A picture added here may also
// need a place in the queries below.
const std::map<std::string_view, Routine>& routines() {
  static const std::map<std::string_view, Routine> table = [] {
    std::map<std::string_view, Routine> t;
    t[pic::kPanel] = panel;
    t[pic::kButton] = button;
    t[pic::kText] = plainWords;
    t[pic::kBackground] = background;
    // The pond kinds share one routine, and the small function for each hands over its own name.
    // It captures a copy of the pointer, as the loop variable is gone by the time it runs.
    for (const char* name : {pic::kPondDry, pic::kPondBuilt, pic::kPondWater, pic::kPondWaterLow, pic::kPondFish})
      t[name] = [name](Canvas& cv, const Subject& s) { pond(cv, s, name); };
    t[pic::kExcavator] = excavator;
    t[pic::kSplash] = splash;
    t[pic::kTruck] = truck;
    t[pic::kSack] = sack;
    t[pic::kBottle] = bottle;
    t[pic::kSeedBag] = seedBag;
    t[pic::kFishLoad] = fishLoad;
    t[pic::kDropZone] = dropZone;
    t[pic::kDial] = dial;
    t[pic::kClock] = clockFace;
    t[pic::kGauge] = gauge;
    t[pic::kStars] = stars;
    t[pic::kStar] = oneStar;
    t[pic::kMood] = mood;
    t[pic::kMarker] = marker;
    t[pic::kNotice] = notice;
    t[pic::kHint] = hint;
    t[pic::kCoin] = coin;
    t[pic::kFish] = fishPicture;
    t[pic::kFeedTool] = feedTool;
    t[pic::kMedicineTool] = medicineTool;
    t[pic::kTitle] = title;
    t[pic::kBanner] = bannerPicture;
    return t;
  }();
  return table;
}

}  // namespace

// False also for the names that drawPicture would still show as a panel.
bool knownPicture(std::string_view name) { return routines().count(name) > 0; }

void drawPicture(Canvas& cv, const Subject& s) {
  // An empty name draws nothing at all, whereas an unknown one falls back to a panel in the clip's
  // box with its caption.
  if (s.picture.empty()) return;
  auto it = routines().find(s.picture);
  if (it != routines().end())
    it->second(cv, s);
  else
    panel(cv, s);
}

// Tells whether a picture can be split into a Ground and a Motion pass. Just a Whole subject
// qualifies, so one that is already a layer is not split again. The kinds are those whose water
// heeds the layer in pond; a new kind with water belongs here and in stillPicture.
bool pictureHasGround(const Subject& s) {
  const std::string_view p = s.picture;
  return s.layer == Layer::Whole && (p == pic::kPondWater || p == pic::kPondWaterLow || p == pic::kPondFish);
}

// Still here means that time alone does not change the picture. It may still differ from frame to
// frame: a gauge is still and is also listed in pictureFollowsFrame. Of a pond with water just the
// Ground layer qualifies, as ripples and fish read the clock.
bool stillPicture(const Subject& s) {
  const std::string_view p = s.picture;
  if (p == pic::kPondWater || p == pic::kPondWaterLow || p == pic::kPondFish) return s.layer == Layer::Ground;
  if (p == pic::kTruck && s.playing) return false;  // driving off the stage
  // Plain words and backdrops are kept as textures already; a splash changes every frame.
  return p != pic::kText && p != pic::kBackground && p != pic::kSplash;
}

double shownSeconds(const Subject& s) {
  // Rounding down to half seconds means the hands take a new position twice a second: 12.7 becomes
  // 12.5. A clock with a timeline takes its time from the frame and gets 0, like the other
  // pictures.
  if (s.picture == pic::kClock && s.frames <= 1) return std::floor(s.seconds * 2) / 2;  // its hands follow the time
  return 0;
}

bool pictureFollowsFrame(const Subject& s) {
  // These are the pictures whose routines read the frame, directly or through progress, dialStep
  // or starsLit. A routine that starts to use the frame must be added, or a caller relying on this
  // answer would miss the change.
  for (const char* name : {pic::kPondFish, pic::kTruck, pic::kExcavator, pic::kSplash, pic::kDial, pic::kClock,
                           pic::kGauge, pic::kStars, pic::kMood})
    if (s.picture == name) return true;
  return false;
}

void drawFieldText(Canvas& cv, const Subject& s) {
  if (!s.field) return;
  TextStyle st;
  // The clip's own size comes first, then 70% of the height within limits, then 22 when there is
  // no height to go by. A field 30 high gets words of size 21.
  st.size = s.fontSize > 0 ? s.fontSize : (s.h > 0 ? std::clamp(s.h * 0.7f, 12.0f, 48.0f) : 22.0f);
  st.bold = true;
  // Lines are wrapped once the box has room for about two of them: at size 20 it must be higher
  // than 44. This needs the final size, so it follows the line above.
  st.wrap = s.h > st.size * 2.2f;
  st.color = colorOr(s, kInk);
  // Light words get a soft shadow so that they read on any backdrop.
  st.shadow = int(st.color.r) + st.color.g + st.color.b > 600;
  float w = s.w > 0 ? s.w : 0, h = s.h > 0 ? s.h : 0;
  // Without a width there is no box to centre in, so the words start at x.
  if (w <= 0) st.align = Align::Left;
  cv.text.drawField(*s.field, s.x, s.y, w, h, st, cv.paint.opacity());
}

void drawAppIcon(Painter& p, float size) {
  float c = size / 2;
  // The icon fills a square from the painter's origin and takes no subject. The disc stays 1 unit
  // inside the square to leave room for its soft rim.
  p.circle(c, c, c - 1, Fill(kWater.lighter(0.2), kDeepWater, 0, size));
  p.ring(c, c, c - 2, c - 2, size * 0.06f, kWhite.withAlpha(0.9));
  fishShape(p, c + size * 0.04f, c, size * 0.62f, 1, Rgba{255, 140, 66, 255});
}

void drawBannerStrip(Canvas& cv) {
  Subject s;
  s.picture = pic::kBanner;
  s.w = 468;
  s.h = 40;
  // Centred on a stage 1600 wide, the strip runs from 566 to 1034.
  s.x = (1600 - s.w) / 2;
  s.y = 4;
  bannerPicture(cv, s);
}

}  // namespace ff::sdl
