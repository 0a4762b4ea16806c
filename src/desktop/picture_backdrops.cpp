// Full-stage backdrops: a meadow, a sky over hills, or a plain wash of colour.
#include "desktop/picture_kit.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace ff::desktop::drawing {
namespace {

// Four overlapping white shapes around (x, y), about 2.2 sizes wide. With an alpha below 1 the
// overlaps come out denser than the edges.
void cloud(Painter& p, float x, float y, float size, double alpha) {
  Rgba c = kWhite.withAlpha(alpha);
  p.ellipse(x, y + size * 0.2f, size * 1.1f, size * 0.42f, c);
  p.circle(x - size * 0.4f, y, size * 0.4f, c);
  p.circle(x + size * 0.15f, y - size * 0.15f, size * 0.55f, c);
  p.circle(x + size * 0.6f, y + size * 0.05f, size * 0.35f, c);
}

// Half a sine wave: the outline stands at `base` at both ends and rises by `peak` halfway, since y
// grows downwards.
void hill(Painter& p, float x0, float x1, float base, float peak, const Fill& f) {
  std::vector<Pt> pts;
  constexpr int kSteps = 28;
  for (int i = 0; i <= kSteps; ++i) {
    float t = float(i) / kSteps;
    pts.push_back({x0 + (x1 - x0) * t, base - peak * std::sin(t * kPi)});
  }
  // The body goes on 400 below the base, so a hill shows no lower edge on a 900 high stage; what
  // is drawn later covers the part that isn't wanted.
  pts.push_back({x1, base + 400});
  pts.push_back({x0, base + 400});
  p.polygon(pts, f);
}

// Three blades standing on y, the middle one tallest at 1.3 sizes.
void tuft(Painter& p, float x, float y, float size, Rgba c) {
  p.polygon({{x - size * 0.5f, y}, {x - size * 0.35f, y - size}, {x - size * 0.1f, y}}, c);
  p.polygon({{x - size * 0.2f, y}, {x, y - size * 1.3f}, {x + size * 0.2f, y}}, c);
  p.polygon({{x + size * 0.1f, y}, {x + size * 0.4f, y - size * 0.9f}, {x + size * 0.5f, y}}, c);
}

// The colour picks the scene. Clearly green gives a meadow: 124, 195, 106 passes, as 195 is above
// both 144 and 106. The default 135, 206, 235 fails because its blue is stronger, and falls
// through to the sky over hills. Anything else gets a plain wash. A width or height of 0 or less
// is taken as the full stage.
void backdropScene(Canvas& cv, const Subject& s) {
  Painter& p = cv.paint;
  Rgba c = colorOr(s, Rgba{135, 206, 235, 255});
  float x = s.x, y = s.y, w = s.w > 0 ? s.w : 1600, h = s.h > 0 ? s.h : 900;
  bool green = c.g > c.r + 20 && c.g > c.b;
  if (green) {
    // A meadow under a strip of sky.
    float skyH = h * 0.16f;
    p.rect(x, y, w, skyH + 4, Fill(Rgba{120, 190, 240, 255}, Rgba{200, 232, 250, 255}, y, y + skyH));
    cloud(p, x + w * 0.18f, y + skyH * 0.45f, skyH * 0.5f, 0.85);
    cloud(p, x + w * 0.72f, y + skyH * 0.35f, skyH * 0.4f, 0.75);
    // The hills come before the meadow, which hides their lower parts. On a full stage they also
    // cover the narrow strip between the sky's end at skyH + 4 and the meadow's start at skyH + 6.
    hill(p, x - w * 0.1f, x + w * 0.55f, y + skyH + 10, skyH * 0.35f, c.darker(0.12));
    hill(p, x + w * 0.4f, x + w * 1.1f, y + skyH + 10, skyH * 0.45f, c.darker(0.18));
    p.rect(x, y + skyH + 6, w, h - skyH - 6, Fill(c.lighter(0.08), c.darker(0.08), y + skyH, y + h));
    // A fixed seed puts the tufts in the same places on every draw, so the meadow doesn't flicker
    // and pictures of it can be compared. The unsigned product wraps round by the rules of the
    // language.
    uint32_t seed = 12345;
    for (int i = 0; i < 90; ++i) {
      seed = seed * 1103515245u + 12345u;
      float tx = x + float(seed % 1600) / 1600 * w;
      seed = seed * 1103515245u + 12345u;
      // Tufts stand from 30 below the sky to 10 above the foot, and are 8 to 14 in size.
      float ty = y + skyH + 30 + float(seed % 1000) / 1000 * (h - skyH - 40);
      tuft(p, tx, ty, 8 + float(seed % 7), c.darker(0.16).withAlpha(0.7));
    }
    return;
  }
  bool blue = c.b > c.r + 20 && c.b >= c.g;
  p.rect(x, y, w, h, Fill(c.lighter(0.35), c, y, y + h * 0.7f));
  if (blue) {
    cloud(p, x + w * 0.15f, y + h * 0.16f, h * 0.07f, 0.9);
    cloud(p, x + w * 0.52f, y + h * 0.1f, h * 0.05f, 0.75);
    cloud(p, x + w * 0.83f, y + h * 0.2f, h * 0.08f, 0.85);
    // The hills go from far to near, each over the one before, and the strip of ground drawn after
    // them closes the foot.
    hill(p, x - w * 0.1f, x + w * 1.1f, y + h * 0.8f, h * 0.12f,
         Fill(Rgba{165, 215, 140, 255}, Rgba{130, 190, 110, 255}, y + h * 0.66f, y + h));
    hill(p, x - w * 0.2f, x + w * 0.6f, y + h * 0.82f, h * 0.2f,
         Fill(Rgba{140, 205, 110, 255}, Rgba{100, 170, 80, 255}, y + h * 0.6f, y + h));
    hill(p, x + w * 0.35f, x + w * 1.2f, y + h * 0.86f, h * 0.18f,
         Fill(Rgba{120, 190, 95, 255}, Rgba{85, 150, 70, 255}, y + h * 0.66f, y + h));
    p.rect(x, y + h * 0.86f, w, h * 0.14f, Fill(Rgba{95, 165, 80, 255}, Rgba{75, 140, 62, 255}, y + h * 0.86f, y + h));
  } else {
    // Seven barely visible discs, alternately at a quarter and three quarters of the height, break
    // up the flat wash.
    for (int i = 0; i < 7; ++i)
      p.circle(x + w * (0.08f + 0.14f * float(i)), y + h * (0.25f + 0.5f * float(i % 2)), h * 0.16f,
               kWhite.withAlpha(0.06));
    p.rect(x, y + h * 0.85f, w, h * 0.15f, Fill(c.withAlpha(0), c.darker(0.2), y + h * 0.85f, y + h));
  }
}

}  // namespace

// A caption is drawn over the scene as a title, in white because the subject's own colour has
// already gone into the scene. On a stage 900 high its band starts at 162 and is 180 high; on a
// small one it is at least 60 high.
void background(Canvas& cv, const Subject& s) {
  backdropScene(cv, s);
  if (s.caption.empty()) return;
  Subject t = s;
  t.color = 0xFFFFFFFF;
  t.y = s.y + s.h * 0.18f;
  t.h = std::max(60.0f, s.h * 0.2f);
  title(cv, t);
}

}  // namespace ff::desktop::drawing

namespace ff::desktop::drawing {
namespace {

// The part of a round scene below a gentle hill line: the circle's lower arc closed by the hill.
std::vector<Pt> groundInCircle(float cx, float cy, float r, float rise) {
  // Angles run clockwise on the screen, as y grows downwards, so the sine of an angle between 0
  // and kPi lies below the centre.
  std::vector<Pt> pts;
  constexpr int kSteps = 20;
  const float a0 = 0.35f, a1 = kPi - 0.35f;  // from the right rim round the bottom to the left
  for (int i = 0; i <= kSteps; ++i) {
    float a = a0 + (a1 - a0) * float(i) / kSteps;
    pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
  // The hill line runs back from left to right between the two ends of the arc, which closes the
  // outline without crossing it. For r = 30 the ends lie about 10.3 below the centre and 28.2 to
  // either side.
  const float y = cy + r * std::sin(a0);
  for (int i = 0; i <= kSteps; ++i) {
    float t = float(i) / kSteps, x = cx - r * std::cos(a0) + 2 * r * std::cos(a0) * t;
    pts.push_back({x, y - rise * std::sin(t * kPi)});
  }
  return pts;
}

// A round window on the time of day: flat, ringed and without the raised edge of a button.
void skyScene(Canvas& cv, const Subject& s, bool day) {
  Painter& p = cv.paint;
  // The circle fits the shorter side and is centred, so a box that isn't square keeps a margin.
  float r = minSide(s) / 2, cx = s.x + s.w / 2, cy = s.y + s.h / 2;
  Rgba top = day ? Rgba{120, 195, 245, 255} : Rgba{20, 30, 75, 255};
  Rgba low = day ? Rgba{200, 235, 255, 255} : Rgba{55, 60, 120, 255};
  p.circle(cx, cy, r, Fill(top, low, cy - r, cy + r));
  if (day) {
    float sx = cx - r * 0.2f, sy = cy - r * 0.2f, sr = r * 0.3f;
    for (int i = 0; i < 8; ++i) {
      float a = 2 * kPi * float(i) / 8;
      p.line({sx + sr * 1.3f * std::cos(a), sy + sr * 1.3f * std::sin(a)},
             {sx + sr * 1.75f * std::cos(a), sy + sr * 1.75f * std::sin(a)}, std::max(1.5f, r * 0.07f),
             Rgba{255, 200, 40, 255});
    }
    p.circle(sx, sy, sr, Fill(Rgba{255, 240, 140, 255}, Rgba{255, 180, 30, 255}, sy - sr, sy + sr));
  } else {
    float mx = cx + r * 0.12f, my = cy - r * 0.22f, mr = r * 0.32f;
    p.circle(mx, my, mr, Rgba{250, 240, 200, 255});
    // The crescent is the moon's disc with a smaller one in sky colours laid over its right side.
    // Its mixes of 0.3 to 0.4 sit close to the sky's own shade at the moon's height, about 0.39 of
    // the way down; change the sky or move the moon and these must follow.
    p.circle(mx + mr * 0.45f, my - mr * 0.25f, mr * 0.85f,
             Fill(top.mix(low, 0.3f), top.mix(low, 0.4f), my - mr, my + mr));
    const Pt dots[] = {{-0.55f, -0.45f}, {-0.3f, 0.05f}, {0.55f, 0.15f}, {-0.1f, -0.62f}, {0.6f, -0.4f}};
    for (Pt d : dots) p.star(cx + d.x * r, cy + d.y * r, r * 0.09f, r * 0.04f, Rgba{255, 250, 220, 255});
  }
  Rgba grass = day ? Rgba{110, 185, 90, 255} : Rgba{35, 70, 60, 255};
  p.polygon(groundInCircle(cx, cy, r, r * 0.18f), grass);
  // Drawn after the ground, so that the ring covers the edge where ground and sky meet the rim.
  p.ring(cx, cy, r - 1, r - 1, std::max(2.0f, r * 0.07f), day ? kWhite.withAlpha(0.9) : Rgba{200, 210, 255, 200});
  // What it shows, on a pill across its foot.
  if (s.title.empty()) return;
  // The pill hangs out of the circle by 0.4 of its height: for r = 30 it is 17.4 high and reaches
  // about 7 below the foot.
  const float pw = std::min(s.w, r * 2.2f), ph = std::clamp(r * 0.58f, 12.0f, 18.0f);
  const float px = cx - pw / 2, py = cy + r - ph * 0.6f;
  p.roundRect(px, py, pw, ph, ph / 2, Rgba{40, 30, 20, 190});
  words(cv, s.title, px + 2, py, pw - 4, ph, ph * 0.8f, kWhite);
}

}  // namespace

void daySky(Canvas& cv, const Subject& s) { skyScene(cv, s, true); }
void nightSky(Canvas& cv, const Subject& s) { skyScene(cv, s, false); }

}  // namespace ff::desktop::drawing
