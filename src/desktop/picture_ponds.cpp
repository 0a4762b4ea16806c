// Ponds from a marked plot to one stocked with fish, and the splash of what lands in the water.
#include "desktop/picture_kit.hpp"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "data/farm_layout.hpp"
#include "data/picture_names.hpp"

namespace ff::desktop::drawing {

namespace pic = ff::pictures;

namespace {

// The pond's inside: its bed, and the water over it.
void pondInside(const Subject& s, float& ix, float& iy, float& irx, float& iry) {
  // The ground, the water and the lily pads all take their place from these four values, so they
  // stay aligned. A 200 by 120 pond gives radii of 84 and 46; they are positive only for a pond
  // wider than 32 and taller than 28.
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
  // The number of stones follows the width, one for each 9 units of radius between 12 and 40: a
  // radius of 100 gives 12 stones, 180 gives 20.
  for (int i = 0; i < stones; ++i) {
    float a = 2 * kPi * float(i) / float(stones);
    // With the sine across and the negated cosine down, angle 0 is the top of the pond and the
    // stones go round clockwise. They sit just inside the rim's edge.
    float sx = cx + (rx - 7) * std::sin(a), sy = cy - (ry - 6) * std::cos(a);
    Rgba stone = (i % 3 == 0) ? Rgba{170, 160, 150, 255} : Rgba{150, 140, 130, 255};
    p.ellipse(sx, sy, 9, 6, Fill(stone.lighter(0.25), stone.darker(0.1), sy - 6, sy + 6));
  }
}

void waterBody(Painter& p, float cx, float cy, float rx, float ry) {
  p.ellipse(cx, cy, rx, ry, Fill(kWater.lighter(0.15), kDeepWater, cy - ry, cy + ry));
  // A darker patch below the middle suggests depth, and a pale streak at the upper left is the
  // sky's light. Both are see-through, so the water has to be painted first.
  p.ellipse(cx, cy + ry * 0.15f, rx * 0.7f, ry * 0.55f, kDeepWater.darker(0.1).withAlpha(0.25));
  p.ellipse(cx - rx * 0.35f, cy - ry * 0.45f, rx * 0.3f, ry * 0.1f, kWhite.withAlpha(0.3));
}

// Rings spreading on the water. With a stamp book each ring grows in 24 steps, stamped.
void ripples(Canvas& cv, float cx, float cy, float rx, float ry, double t) {
  constexpr int kSteps = 24;
  for (int i = 0; i < 3; ++i) {
    // Each ring's phase runs from 0 to 1 in about 2.9 seconds, a third of a cycle apart from the
    // next. At t = 1 the second ring is at 0.35 + 0.33 = 0.68.
    float phase = float(std::fmod(t * 0.35 + i * 0.33, 1.0));
    // Rounding down leaves only 24 sizes of ring for a given pond, so few different stamps are
    // needed. A phase of 0.68 becomes 16/24, about 0.667.
    if (cv.stamps) phase = std::floor(phase * kSteps) / kSteps;
    float rr = 0.2f + 0.6f * phase;
    float ox = cx + rx * (i == 0 ? -0.35f : i == 1 ? 0.3f : 0.0f), oy = cy + ry * (i == 2 ? 0.3f : -0.15f);
    const float wx = rx * 0.25f * rr, wy = ry * 0.18f * rr;
    // The ring fades towards nothing as the phase nears 1, which hides the jump back to a small
    // ring.
    const Rgba c = kWhite.withAlpha(0.45 * (1 - phase));
    if (!cv.stamps) {
      cv.paint.ring(ox, oy, wx, wy, 2, c);
      continue;
    }
    const float bx = wx + 3, by = wy + 3;  // the ring's box, with its width and rim
    // The key holds what the ring's look depends on: the water's radii and the phase, from which
    // its size and colour follow. The position is left out and given to the call instead, so the
    // drawing must use the x and y it receives and not ox and oy.
    cv.stamps->stamp(StampKey{"ripple", {rx, ry, phase, 0}, {}}, ox - bx, oy - by, 2 * bx, 2 * by,
                     [=](Canvas& at, float x, float y) { at.paint.ring(x + bx, y + by, wx, wy, 2, c); });
  }
}

// What lies over a pond's water and fish: lily pads, reeds at the bank and the caption.
void pondTop(Canvas& cv, const Subject& s, std::string_view kind) {
  Painter& p = cv.paint;
  float ix, iy, irx, iry;
  pondInside(s, ix, iy, irx, iry);
  // Lily pads belong to a full pond only; low water and a bare bed get just the reeds and the
  // caption.
  if (kind == pic::kPondWater || kind == pic::kPondFish) {
    p.ellipse(ix + irx * 0.62f, iy - iry * 0.45f, 14, 8, Rgba{80, 160, 70, 235});
    p.ellipse(ix - irx * 0.7f, iy + iry * 0.4f, 11, 6, Rgba{80, 160, 70, 235});
  }
  // The four reeds lean by -4, -1, 2 and 5 units and are 30 or 40 tall in turn, so they fan out
  // without any randomness.
  for (int i = 0; i < 4; ++i) {
    float rx = s.x + s.w * (0.08f + 0.025f * float(i)), ry = s.y + s.h * 0.75f;
    p.line({rx, ry}, {rx - 4 + float(i) * 3, ry - 30 - float(i % 2) * 10}, 3, Rgba{70, 130, 50, 255});
  }
  p.ellipse(s.x + s.w * 0.1f, s.y + s.h * 0.45f, 4, 9, Rgba{130, 85, 45, 255});
  captionBelow(cv, s);
}

}  // namespace

void pond(Canvas& cv, const Subject& s, std::string_view kind) {
  Painter& p = cv.paint;
  float cx = s.x + s.w / 2, cy = s.y + s.h / 2;
  if (kind == pic::kPondDry) {
    // A marked plot, ready to dig.
    p.ellipse(cx, cy, s.w / 2, s.h / 2, Fill(Rgba{222, 196, 140, 255}, Rgba{200, 170, 115, 255}, s.y, s.y + s.h));
    p.ring(cx, cy, s.w / 2 - 12, s.h / 2 - 10, 3, Rgba{255, 255, 255, 150});
    // The cracks look scattered but are worked out from their index, so they stay put from one
    // frame to the next.
    for (int i = 0; i < 6; ++i) {
      float a = float(i) * 1.1f + 0.4f;
      float sx = cx + s.w * 0.28f * std::sin(a), sy = cy + s.h * 0.22f * std::cos(a * 1.3f);
      p.polyline({{sx, sy}, {sx + 10, sy + 6}, {sx + 16, sy + 2}, {sx + 26, sy + 9}}, 2, Rgba{160, 125, 80, 200});
    }
    // The four stakes stand near the corners, just inside the edge, each with a small flag at its
    // top.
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
  // The ground layer paints only still parts and the motion layer only what moves or lies over it.
  // Any other layer value makes both true and paints the whole pond in one go, in the same order.
  const bool ground = s.layer != Layer::Motion, motion = s.layer != Layer::Ground;
  if (ground) {
    pondRim(p, s);
    p.ellipse(ix, iy, irx, iry, Fill(kMud.lighter(0.1), kMud.darker(0.25), iy - iry, iy + iry));
  }
  if (kind == pic::kPondBuilt) {
    for (int i = 0; i < 5; ++i) {
      float ly = iy - iry * 0.5f + float(i) * iry * 0.25f;
      // This is half the width of the oval bed at the line's height, shortened to 80% to keep off
      // the bank. The outer lines, half a radius from the middle, get 0.866 * 0.8, about 0.69 of
      // irx. The max keeps the square root from a negative number.
      float half = irx * std::sqrt(std::max(0.0f, 1 - std::pow((ly - iy) / iry, 2.0f))) * 0.8f;
      p.line({ix - half, ly}, {ix + half, ly}, 2, kMud.darker(0.35).withAlpha(0.5));
    }
  } else if (kind == pic::kPondWaterLow) {
    // The low pool is smaller and set lower, ending at 0.85 of the bed's half height, so mud shows
    // all round. The ripples get the same oval and must change with it.
    if (ground) waterBody(p, ix, iy + iry * 0.25f, irx * 0.68f, iry * 0.6f);
    if (motion) ripples(cv, ix, iy + iry * 0.25f, irx * 0.68f, iry * 0.6f, s.seconds);
  } else {
    if (ground) waterBody(p, ix, iy, irx, iry);
    if (motion) ripples(cv, ix, iy, irx, iry, s.seconds);
    if (motion && kind == pic::kPondFish) {
      // One to three bags of fish: the frame tells, or the caption's number ("2 bags of fish").
      int bags = std::clamp(s.frame, 1, 3);
      // Only a single-frame subject reads its caption, and the first digit from 1 to 3 decides.
      // With no such digit the clamped frame stands.
      if (s.frames == 1)
        for (char ch : s.caption)
          if (ch >= '1' && ch <= '3') {
            bags = ch - '0';
            break;
          }
      // One, two or three bags show 4, 6 or 8 fish.
      int count = 2 + 2 * bags;
      for (int i = 0; i < count; ++i) {
        // The three speeds take a fish across in 20, about 15.4 or 12.5 seconds, so the shoal does
        // not move in step.
        double speed = 0.05 + 0.015 * (i % 3);
        float phase = float(std::fmod(s.seconds * speed + i * 0.61, 1.0));
        float dir = (i % 2 == 0) ? 1.0f : -1.0f;
        // A fish goes from one side to the other within 0.7 of the half width and then starts
        // again where it began; even fish swim right, odd ones left.
        float fx = ix + dir * irx * 0.7f * (2 * phase - 1);
        // The remainder gives each of up to eight fish its own depth: 0, 4, 8, 1, 5, 9, 2, 6. The
        // result stays within 0.48 of the bed's half height above or below the middle.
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
        // Length, direction and colour number are all that a fish's look depends on, so fish that
        // match in them share a key wherever they swim. A new feature that changes the look has to
        // go into the key. The box reaches 0.85 of the length to each side, past the tail at 0.78.
        cv.stamps->stamp(StampKey{"fish", {len, dir, float(i % 3), 0}, {}}, fx - back, fy - up, 2 * back, 2 * up,
                         [=](Canvas& at, float x, float y) { fishShape(at.paint, x + back, y + up, len, dir, fc); });
      }
    }
  }
  if (!motion) return;
  if (!cv.stamps || kind == pic::kPondBuilt) {
    pondTop(cv, s, kind);
    return;
  }
  // What lies over the water of this pond picture ("pond.water", "pond.fish", ...).
  const StampKey key{kind, {s.w, s.h, s.fontSize, 0}, s.caption};
  // The subject is copied and moved to the place the stamp asks for, because the top layer works
  // out every position from it. The original is captured by reference, so this has to run before
  // the pond routine returns.
  cv.stamps->stamp(key, s.x, s.y, s.w, s.h, [&s, kind](Canvas& at, float x, float y) {
    Subject moved = s;
    moved.x = x;
    moved.y = y;
    pondTop(at, moved, kind);
  });
}

void closedPlot(Canvas& cv, const Subject& s) {
  // Grey, overgrown ground behind a closed fence: no water, no stakes marking a pond to dig.
  Painter& p = cv.paint;
  const float cx = s.x + s.w / 2, cy = s.y + s.h / 2, rx = s.w / 2 - 6, ry = s.h / 2 - 8;
  p.ellipse(cx, cy, rx, ry, Fill(Rgba{128, 138, 112, 255}, Rgba{104, 112, 92, 255}, cy - ry, cy + ry));
  // Steps of about 137.5 degrees with a square-root distance spread the weeds evenly, without rows
  // or a crowded middle. They reach from 0.15 to 0.79 of the radii and fall in the same places
  // each time.
  for (int i = 0; i < 14; ++i) {
    const float a = float(i) * 2.39996f;  // spread round the plot
    const float d = std::sqrt((float(i) + 0.5f) / 14.0f) * 0.8f;
    const float wx = cx + rx * d * std::cos(a), wy = cy + ry * d * std::sin(a);
    const Rgba weed = (i % 2 == 0) ? Rgba{86, 104, 70, 255} : Rgba{98, 116, 80, 255};
    // Three blades fan out from one foot. In the first clump the left blade's remainder is -1,
    // which makes it 10 tall; the others are 14, 18 or 22.
    for (int blade = -1; blade <= 1; ++blade)
      p.line({wx, wy}, {wx + float(blade) * 6, wy - 14 - float((i + blade) % 3) * 4}, 2.5f, weed);
  }
  const Rgba wood{120, 100, 80, 255}, dark = wood.darker(0.3);
  const int posts = 16;
  std::vector<Pt> top, bottom;
  for (int i = 0; i <= posts; ++i) {
    const float a = 2 * kPi * float(i) / float(posts);
    // The rails hang 16 and 6 units above the points where the posts stand, using the same angles,
    // so their corners meet the posts.
    top.push_back({cx + rx * std::sin(a), cy - ry * std::cos(a) - 16});
    bottom.push_back({cx + rx * std::sin(a), cy - ry * std::cos(a) - 6});
  }
  p.polyline(top, 3, dark, true);
  p.polyline(bottom, 3, dark, true);
  // The posts come after the rails and cover their corners. The count stops before 16, which would
  // put a second post on the first.
  for (int i = 0; i < posts; ++i) {
    const float a = 2 * kPi * float(i) / float(posts);
    const float px = cx + rx * std::sin(a), py = cy - ry * std::cos(a);
    p.rect(px - 3, py - 24, 6, 26, Fill(wood.lighter(0.15), wood, py - 24, py + 2));
  }
  // A padlock on the fence's front.
  const float lx = cx, ly = cy + ry - 12;
  // The shackle is painted first so that the lock's body covers its lower part.
  p.ring(lx, ly - 8, 8, 9, 3, Rgba{90, 90, 96, 255});
  p.roundRect(lx - 12, ly - 6, 24, 20, 4, Fill(Rgba{150, 150, 158, 255}, Rgba{110, 110, 118, 255}, ly - 6, ly + 14));
  p.circle(lx, ly + 3, 3, Rgba{50, 50, 56, 255});
}

void pondMark(Canvas& cv, const Subject& s) {
  Painter& p = cv.paint;
  const Rgba glow = kGold;  // the subject's colour is the badge's
  const float cx = s.x + s.w / 2, cy = s.y + s.h / 2;
  // The glow is built from the outside in: 9, 6 and 3 units beyond the edge with opacities 0.18,
  // 0.36 and 0.54, so it strengthens towards the solid ring.
  for (int i = 3; i >= 1; --i)
    p.ring(cx, cy, s.w / 2 + float(i) * 3, s.h / 2 + float(i) * 3, 6, glow.withAlpha(0.18 * (4 - i)));
  p.ring(cx, cy, s.w / 2, s.h / 2, 5, glow);
  // The ring follows the subject's whole box, while the badge and the sign are placed from the
  // site's corner, a fixed margin further in.
  const float siteX = s.x + kPondMarkAround, siteY = s.y + kPondMarkAround;
  if (!s.title.empty()) {
    // The pond's "Max weight" badge, where the farm shows it, over the ring that crosses it.
    Subject badge;
    badge.picture = pic::kMarker;
    badge.x = siteX + float(data::kTopWeightMarkerAt.x);
    badge.y = siteY + float(data::kTopWeightMarkerAt.y);
    badge.w = float(data::kTopWeightMarkerW);
    badge.h = float(data::kTopWeightMarkerH);
    badge.color = s.color;
    badge.caption = s.title;
    badge.fontSize = s.fontSize;
    marker(cv, badge);
  }
  // Without a caption the sign is left as it is, neither lit nor drawn again.
  if (s.caption.empty()) return;
  // The caption lights up the pond's own sign: it covers nothing that the sign does not.
  pondSign(cv, siteX + kSignX, siteY + kSignY, s.caption, true);
}

void pondSign(Canvas& cv, float x, float y, std::string_view caption, bool lit) {
  Painter& p = cv.paint;
  const Rgba board = lit ? kGold : Rgba{222, 184, 128, 255};
  p.roundRect(x + 1, y + 2, kSignW, kSignH, 6, Rgba{60, 40, 20, 110});
  p.roundRect(x, y, kSignW, kSignH, 6, Fill(board.lighter(0.2), board.darker(0.08), y, y + kSignH));
  p.roundRectOutline(x + 1, y + 1, kSignW - 2, kSignH - 2, 5, 2, kWood.darker(0.35));
  // The text size is fixed at 18, with 4 units free at each side, since the sign itself never
  // scales.
  words(cv, caption, x + 4, y + 1, kSignW - 8, kSignH - 2, 18, kInk);
}

void splash(Canvas& cv, const Subject& s) {
  Painter& p = cv.paint;
  Rgba c = colorOr(s, Rgba{120, 200, 245, 255});
  // Opacity is set to full because the fade below decides it for each part.
  c.a = 255;
  // Here t runs from 0 on the first frame to 1 on the last; a single-frame splash gets 1 and shows
  // its end state.
  float t = progress(s);
  float cx = s.x + s.w / 2, base = s.y + s.h * 0.78f;
  double fade = 1.0 - 0.6 * t;
  // Rings spreading on the water, a crown of water and drops flying out and falling back.
  p.ring(cx, base, s.w * (0.18f + 0.3f * t), s.h * (0.07f + 0.1f * t), 4, kWhite.withAlpha(0.85 * fade));
  p.ring(cx, base, s.w * (0.08f + 0.18f * t), s.h * (0.03f + 0.06f * t), 3, kWhite.withAlpha(0.6 * fade));
  // The crown rises and sinks before the clip is over: it peaks at 0.35 of the height when t is
  // about 0.31 and is gone from 0.625 on, where the min holds the sine at its end. Below one unit
  // it is not drawn.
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
    // The eight drops fan out evenly round straight up, to about 64 degrees on each side.
    float a = -kPi / 2 + (float(i) - 3.5f) * 0.32f;
    float d = s.h * (0.15f + 0.5f * t);
    // Distance grows steadily with t while the fall grows with its square, so a drop rises and
    // then sinks. A middle drop is about 0.36 of the height above the water at t = 0.5 and 0.19 at
    // the end.
    float dx = cx + std::cos(a) * d * 1.1f, dy = base - s.h * 0.1f + std::sin(a) * d + s.h * 0.55f * t * t;
    float r = std::max(2.5f, s.w * 0.04f * (1.2f - t * 0.5f));
    p.ellipse(dx, dy, r * 0.8f, r * 1.15f, c.withAlpha(fade));
    p.circle(dx - r * 0.25f, dy - r * 0.4f, r * 0.3f, kWhite.withAlpha(0.8 * fade));
  }
}

}  // namespace ff::desktop::drawing
