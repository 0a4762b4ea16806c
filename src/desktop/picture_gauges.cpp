// Dials, clocks, gauges, result badges and the farm cat's face: pictures that show a number or
// an outcome.
#include "desktop/picture_kit.hpp"

#include <algorithm>
#include <cmath>

#include "data/picture_names.hpp"

namespace ff::desktop::drawing {
namespace {

// The day dial: twelve steps round the rim, lit up to the current one, with a little sun
// travelling along them. The middle is left clear for the day's numbers.
int dialStep(const Subject& s) {
  // Gives the number of lit steps, 0 to 12 when frames count from 1. Frame 5 means 5 lit steps on
  // a clip of 12 frames but 4 on one of 13, where frame 1 is the idle dial; frames past the
  // thirteenth stay at 12. Other lengths scale their progress to the nearest step.
  constexpr int kSteps = 12;
  if (s.frames >= kSteps + 1) return std::clamp(s.frame - 1, 0, kSteps);  // idle frame, then one per step
  if (s.frames == kSteps) return s.frame;
  return std::clamp(int(std::lround(progress(s) * kSteps)), 0, kSteps);
}

// A squat stock gauge: a bin filled to its level, its caption under it.
void stockBin(Canvas& cv, const Subject& s, Rgba c, float level) {
  Painter& p = cv.paint;
  float capH = s.caption.empty() ? 0 : std::min(s.h * 0.32f, 18.0f);
  // The bin takes 76% of the width and the height the caption leaves. A box of 50 by 45 with a
  // caption gives 14.4 to the text and a bin 38 wide and 26.6 high.
  float bx = s.x + s.w * 0.12f, bw = s.w * 0.76f, by = s.y + 2, bh = s.h - capH - 4;
  float r = std::min(8.0f, bw * 0.2f);
  p.roundRect(bx + 1, by + 3, bw, bh, r, kShadow);
  p.roundRect(bx, by, bw, bh, r, Rgba{250, 245, 235, 255});
  // Red below a quarter, orange below a half, else the gauge's own colour; exactly 0.5 already
  // counts as enough. `gauge` uses the same limits for its tubes, so change both together.
  Rgba fillC = level < 0.25f ? Rgba{231, 76, 60, 255} : level < 0.5f ? Rgba{243, 156, 18, 255} : c;
  // The fill grows from the bottom, and one of 1 or less is left out. Its shading spans the whole
  // bin rather than the fill, so a given height keeps its shade as the level moves.
  float in = 3, fh = (bh - 2 * in) * level;
  if (fh > 1)
    p.roundRect(bx + in, by + bh - in - fh, bw - 2 * in, fh, std::max(1.0f, r - in),
                Fill(fillC.lighter(0.2), fillC.darker(0.1), by, by + bh));
  // Quarter marks, drawn after the fill so that they stay visible on a full bin.
  for (int i = 1; i < 4; ++i) {
    float ty = by + bh * float(i) / 4;
    p.line({bx + bw * 0.7f, ty}, {bx + bw - in, ty}, 1.5f, kInk.withAlpha(0.35));
  }
  p.roundRectOutline(bx + 1, by + 1, bw - 2, bh - 2, r - 1, 2.5f, kInk.withAlpha(0.7));
  if (capH > 0) {
    // The caption may spread a little past the narrow bin, so that it keeps its size.
    float size = captionSize(s, capH * 0.8f), bandH = std::max(capH, size * 1.3f), spread = std::min(22.0f, s.w * 0.5f);
    words(cv, s.caption, s.x - spread, s.y + s.h - capH, s.w + 2 * spread, bandH, size, kInk, true);
  }
}

// A smaller star on a darker one leaves the rim. An unlit star uses the same shapes in greys,
// without the highlight, so lit and unlit ones line up.
void starShape(Painter& p, float cx, float cy, float r, bool lit) {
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

// A round badge: a tick for a passed level, a cross for a failed one.
void verdictBadge(Painter& p, float cx, float cy, float r, bool passed) {
  Rgba c = passed ? Rgba{46, 160, 90, 255} : Rgba{210, 70, 60, 255};
  p.circle(cx + r * 0.06f, cy + r * 0.12f, r, kShadow);
  p.circle(cx, cy, r, Fill(c.lighter(0.25), c.darker(0.1), cy - r, cy + r));
  p.ring(cx, cy, r * 0.84f, r * 0.84f, std::max(2.0f, r * 0.08f), kWhite.withAlpha(0.85));
  // The stroke is at least 4 wide, so that the sign stays readable on a small badge.
  float w = std::max(4.0f, r * 0.22f);
  if (passed) {
    p.polyline({{cx - r * 0.42f, cy + r * 0.02f}, {cx - r * 0.1f, cy + r * 0.34f}, {cx + r * 0.46f, cy - r * 0.32f}}, w,
               kWhite);
  } else {
    float a = r * 0.36f;
    p.line({cx - a, cy - a}, {cx + a, cy + a}, w, kWhite);
    p.line({cx - a, cy + a}, {cx + a, cy - a}, w, kWhite);
  }
}

// A coin with an arrow beside it: money gained (up) or lost (down).
void moneySign(Canvas& cv, float cx, float cy, float r, bool gain) {
  Painter& p = cv.paint;
  // Only the box is set; the rest of the subject keeps its defaults, so the coin takes nothing
  // from the picture it is drawn on.
  Subject c;
  c.x = cx - r;
  c.y = cy - r;
  c.w = c.h = 2 * r;
  coin(cv, c);
  Rgba ac = gain ? Rgba{46, 160, 90, 255} : Rgba{210, 70, 60, 255};
  // y grows downwards, so a gain points to -1. For r = 10 the arrow spans 10 to 21 right of the
  // coin's centre and just touches its rim.
  float ax = cx + r * 1.55f, len = r * 0.9f, head = r * 0.55f, dir = gain ? -1.0f : 1.0f;
  p.line({ax, cy - dir * len * 0.6f}, {ax, cy + dir * len * 0.3f}, std::max(3.0f, r * 0.28f), ac);
  // The head's base lies a little behind the end of the shaft, so no gap shows between them.
  p.polygon({{ax - head, cy + dir * len * 0.2f}, {ax + head, cy + dir * len * 0.2f}, {ax, cy + dir * len}}, ac);
}

}  // namespace

// Under a dial taller than wide: a tray naming the three ponds' daily gains, one row each;
// the gains themselves stand at the right of the rows.
void gainTray(Canvas& cv, const Subject& s, float top) {
  Painter& p = cv.paint;
  float h = s.y + s.h - top;
  // Too little room for readable rows, so no tray. With a dial 100 wide the tray starts 102 down,
  // so the box must be at least 142 high, although `dial` asks for a tray from just over 120.
  if (h < 40) return;
  p.shadow(s.x + 2, top + 4, s.w, h, 10, 8, kShadow);
  p.roundRect(s.x, top, s.w, h, 10, Fill(Rgba{255, 250, 235, 255}, Rgba{245, 232, 205, 255}, top, top + h));
  p.roundRectOutline(s.x + 1, top + 1, s.w - 2, h - 2, 9, 2, kWood.darker(0.2));
  // The height holds a heading, three rows and some spare: at 86 high a row is 20, the pond rows
  // start at 22, 42 and 62, and the last ends at 82.
  float rowH = h / 4.3f, size = std::min(17.0f, rowH * 0.78f);
  TextStyle st;
  st.size = size;
  st.bold = true;
  st.wrap = false;
  st.color = kInk;
  words(cv, "Gain a day, g", s.x + 4, top + 2, s.w - 8, rowH, size, kWood.darker(0.45));
  // The style is used for the pond names alone, which get the left 60% of the tray and leave the
  // right to the numbers.
  st.align = Align::Left;
  const char* rows[] = {"Pond 1", "Pond 2", "Pond 3"};
  for (int i = 0; i < 3; ++i) {
    float y = top + rowH * (1.1f + float(i));
    if (i > 0) p.line({s.x + 8, y}, {s.x + s.w - 8, y}, 1, kWood.withAlpha(0.35));
    // A pond the farm can never build has no gain to speak of: its row is drawn faint.
    const double faint = i < s.shownRows ? 1.0 : kClosedPartOpacity;
    cv.text.draw(rows[i], s.x + 10, y, s.w * 0.6f, rowH, st, cv.paint.opacity() * faint);
  }
}

// Works from the outside in: tray, wooden rim, twelve wedges, then an inner disc that covers the
// wedges' points and leaves them as a ring. The inner disc must therefore follow the wedges, and
// the sun must follow both.
void dial(Canvas& cv, const Subject& s) {
  Painter& p = cv.paint;
  Rgba c = colorOr(s, Rgba{255, 246, 220, 255});
  const bool tray = s.h > s.w * 1.2f;
  // With a tray the round face takes the full width at the top; without one it fits the shorter
  // side.
  const float side = tray ? s.w : minSide(s);
  if (tray) gainTray(cv, s, s.y + side + 2);
  float cx = s.x + s.w / 2, cy = s.y + side / 2, r = side / 2;
  constexpr int kSteps = 12;
  int step = dialStep(s);
  p.circle(cx + 2, cy + 4, r, kShadow);
  p.circle(cx, cy, r, Fill(kWood.lighter(0.2), kWood.darker(0.15), cy - r, cy + r));
  float outer = r * 0.93f, inner = r * 0.74f;
  float gap = 0.04f;
  for (int i = 0; i < kSteps; ++i) {
    // Angles start at the top and go clockwise. Each wedge gives up 0.04 radians at either end,
    // which keeps neighbouring steps apart.
    float a0 = 2 * kPi * float(i) / kSteps + gap, a1 = 2 * kPi * float(i + 1) / kSteps - gap;
    // Lit steps shade from amber to orange as the day goes on; the others are pale.
    Rgba wc =
        i < step ? Rgba{255, 196, 60, 255}.mix(Rgba{240, 110, 50, 255}, float(i) / kSteps) : Rgba{215, 200, 175, 255};
    p.pie(cx, cy, outer, a0, a1, wc);
  }
  p.circle(cx, cy, inner, Fill(c.lighter(0.3), c.darker(0.04), cy - inner, cy + inner));
  p.ring(cx, cy, inner, inner, 2, kWood.darker(0.2).withAlpha(0.6));
  if (step > 0) {
    // The sun sits in the middle of the last lit step: step 5 gives 4.5 / 12 of a turn, 135
    // degrees, at the lower right. At step 0 there is no lit step to stand on and no sun.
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
  float r = minSide(s) / 2, cx = s.x + s.w / 2, cy = s.y + s.h / 2;
  // At 72 by 24 the clock counts as wide, as 72 is above 38.4. The pill starts at the centre of
  // the face, which is drawn later and covers its left end.
  if (s.w > s.h * 1.6f) {
    // A wide clock: the face at the left, a light pill beside it where its seconds read clear.
    cx = s.x + r;
    p.roundRect(s.x + r, s.y + 1, s.w - r, s.h - 2, (s.h - 2) / 2, Rgba{255, 250, 238, 235});
    p.roundRectOutline(s.x + r + 1, s.y + 2, s.w - r - 2, s.h - 4, (s.h - 4) / 2, 1.5f, Rgba{200, 70, 60, 200});
  }
  p.circle(cx + 1, cy + 3, r, kShadow);
  p.circle(cx, cy, r, Rgba{200, 70, 60, 255});
  p.circle(cx, cy, r * 0.85f, Fill(c, c.darker(0.08), cy - r, cy + r));
  for (int i = 0; i < 12; ++i) {
    float a = 2 * kPi * float(i) / 12;
    // Every third mark starts nearer the centre, so the quarters stand out.
    float in = i % 3 == 0 ? 0.62f : 0.7f;
    p.line({cx + r * in * std::sin(a), cy - r * in * std::cos(a)},
           {cx + r * 0.78f * std::sin(a), cy - r * 0.78f * std::cos(a)}, std::max(1.5f, r * 0.05f), kInk);
  }
  // A clip with several frames turns the hand by its progress; a single-frame one by the seconds
  // shown within the current minute, so 90 seconds gives 0.5 and the hand points down.
  float t = s.frames > 1 ? progress(s) : float(std::fmod(shownSeconds(s) / 60.0, 1.0));
  // The short hand starts at three o'clock and moves a twelfth of a turn for each full round of
  // the long one, so the two don't lie together at the start.
  float m = 2 * kPi * t, hh = 2 * kPi * (t / 12 + 0.25f);
  p.line({cx, cy}, {cx + r * 0.65f * std::sin(m), cy - r * 0.65f * std::cos(m)}, std::max(2.0f, r * 0.06f), kInk);
  p.line({cx, cy}, {cx + r * 0.42f * std::sin(hh), cy - r * 0.42f * std::cos(hh)}, std::max(3.0f, r * 0.09f), kInk);
  p.circle(cx, cy, std::max(2.5f, r * 0.08f), Rgba{200, 70, 60, 255});
  captionBelow(cv, s);
}

// Draws a tube, upright or lying, or hands a box near to square over to `stockBin`.
void gauge(Canvas& cv, const Subject& s) {
  Painter& p = cv.paint;
  Rgba c = colorOr(s, Rgba{90, 190, 90, 255});
  float level = progress(s);
  // Neither side may reach 2.2 times the other for a bin: 50 by 45 is one, while 36 by 120 and 150
  // by 30 are tubes.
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
  // An empty gauge must skip the fill, because the least length below would still draw a round
  // blob.
  if (level > 0.001f) {
    if (vertical) {
      // The fill is at least as long as the tube is wide, which keeps its ends round. In a 36 by
      // 120 tube that is 28 of 112, so below about a quarter the length stands still and the red
      // colour carries the message.
      float fh = std::max(ih * level, iw);
      p.roundRect(ix, iy + ih - fh, iw, fh, r - in,
                  Fill(fillC.lighter(0.25), fillC.darker(0.1), iy + ih - fh, iy + ih));
    } else {
      float fw = std::max(iw * level, ih);
      p.roundRect(ix, iy, fw, ih, r - in, Fill(fillC.lighter(0.25), fillC.darker(0.1), iy, iy + ih));
    }
  }
  // The gloss runs the whole length, over the empty part too, so that it reads as glass in front
  // of the fill.
  if (vertical)
    p.roundRect(ix + iw * 0.15f, iy + 3, iw * 0.25f, ih - 6, iw * 0.12f, kWhite.withAlpha(0.22));
  else
    p.roundRect(ix + 3, iy + ih * 0.15f, iw - 6, ih * 0.25f, ih * 0.12f, kWhite.withAlpha(0.22));
  captionBelow(cv, s);
}

// A level's result: a badge and the word for it. It shows no stars, so that it never gives a
// count other than the one the menu will show for the score.
void outcome(Canvas& cv, const Subject& s) {
  // The verdict comes from the picture and its frame together. Any answer but Passed is drawn as
  // not passed.
  bool passed = panelPictureSays(s.picture, s.frame) == PanelSays::Passed;
  // The badge is limited by height and by width, which leaves room for the words: in a 210 by 70
  // box r is 32.2 and the text starts about 80 in, with some 130 left.
  float r = std::min(s.h * 0.46f, s.w * 0.2f);
  verdictBadge(cv.paint, s.x + r + 4, s.y + s.h / 2, r, passed);
  float tx = s.x + 2 * r + 16;
  words(cv, passed ? "Passed" : "Not passed", tx, s.y, s.x + s.w - tx, s.h, captionSize(s, std::min(34.0f, s.h * 0.4f)),
        passed ? Rgba{30, 120, 65, 255} : Rgba{180, 50, 40, 255});
}

// A harvest report's picture: the crate of the pond's fish, whatever its frame; the cat beside
// it tells a profit from a loss.
void harvest(Canvas& cv, const Subject& s) {
  // Works on a copy with its caption cleared, so that the panel's words aren't drawn on the crate.
  // A box of 150 by 80 gives a crate 120 wide, set in by 15.
  Subject crate = s;
  crate.w = std::min(s.w, s.h * 1.5f);
  crate.x = s.x + (s.w - crate.w) / 2;
  crate.caption = {};
  crate.color = 0;  // a wooden crate, whatever the panel's colour
  fishLoad(cv, crate);
}

void oneStar(Canvas& cv, const Subject& s) {
  float r = minSide(s) * 0.48f;
  // No colour counts as lit and must be tested first, since its red and green add up to 0.
  // Otherwise a bright warm colour is lit: 255 + 213 passes, 52 + 152 does not.
  bool lit = s.color == 0 || (Rgba::hex(s.color).r + Rgba::hex(s.color).g > 300);
  starShape(cv.paint, s.x + s.w / 2, s.y + s.h / 2, r, lit);
}

// The farm cat's face tells how the level went.
void mood(Canvas& cv, const Subject& s) {
  Painter& p = cv.paint;
  Rgba fur = colorOr(s, Rgba{245, 170, 80, 255});
  // The head sits below the middle to leave room for the ears: in a 110 square r is 44 and the ear
  // tips come about 10 from the top.
  float cx = s.x + s.w / 2, cy = s.y + s.h * 0.55f, r = minSide(s) * 0.4f;
  enum Face { Neutral, Worried, Happy, Sad, Smile, Frown };
  Face face = Neutral;
  // Frame 1 and any frame outside 2 to 6 keep the neutral face.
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
  // Offsets are multiplied by the side, -1 or 1, so one set of numbers draws both halves. The ears
  // come before the head, which covers their bases.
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
    // A happy cat has its eyes shut in arches; the other faces have open eyes, lower for the sad
    // and the frowning one.
    if (face == Happy) {
      p.polyline({{x - r * 0.14f, ey + r * 0.04f}, {x, ey - r * 0.1f}, {x + r * 0.14f, ey + r * 0.04f}}, 4, dark);
    } else {
      float eh = face == Sad || face == Frown ? r * 0.1f : r * 0.14f;
      p.ellipse(x, ey, r * 0.1f, eh, Rgba{40, 30, 25, 255});
      p.circle(x + r * 0.03f, ey - eh * 0.4f, r * 0.035f, kWhite);
    }
    if (face == Worried || face == Sad || face == Frown) {
      float tilt = face == Worried ? 0.12f : 0.08f;
      // The end nearer the nose is the higher one, and the worried face has the steeper brow.
      p.line({x - side * r * 0.16f, ey - r * (0.3f + tilt)}, {x + side * r * 0.14f, ey - r * 0.26f}, 3, dark);
    }
  }
  p.polygon({{cx - r * 0.09f, cy + r * 0.2f}, {cx + r * 0.09f, cy + r * 0.2f}, {cx, cy + r * 0.3f}},
            Rgba{230, 110, 120, 255});
  float my = cy + r * 0.42f;
  switch (face) {
    // The lower half of a disc, from right through bottom to left, as pie angles start at the top
    // and run clockwise.
    case Happy: p.pie(cx, my - r * 0.06f, r * 0.2f, kPi / 2, 3 * kPi / 2, Rgba{170, 60, 60, 255}); break;
    // Smile and Neutral share this mouth, and nothing else in the face tells them apart.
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
  // The tear under the left eye is the one difference between Sad and Frown, which share eyes,
  // brows and mouth.
  if (face == Sad) p.ellipse(cx - ex - r * 0.05f, ey + r * 0.26f, r * 0.06f, r * 0.1f, Rgba{100, 180, 240, 230});
  // Three whiskers a side fan out: they start 0.08 r apart and end 0.14 r apart.
  for (float side : {-1.0f, 1.0f})
    for (int i = -1; i <= 1; ++i)
      p.line({cx + side * r * 0.45f, cy + r * 0.32f + float(i) * r * 0.08f},
             {cx + side * r * 1.05f, cy + r * 0.26f + float(i) * r * 0.14f}, 1.5f, dark.withAlpha(0.6));
  // The money sign follows what the picture says at this frame, not the face chosen above. It is
  // drawn after the face, so it stays whole where it meets the left ear.
  PanelSays says = panelPictureSays(s.picture, s.frame);
  if (says == PanelSays::Gain || says == PanelSays::Loss)
    moneySign(cv, s.x + s.w * 0.16f, s.y + s.h * 0.16f, minSide(s) * 0.14f, says == PanelSays::Gain);
  captionBelow(cv, s);
}

}  // namespace ff::desktop::drawing
