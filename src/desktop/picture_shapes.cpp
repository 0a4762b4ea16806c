// Plain shapes: panels, buttons, notices, hints, markers, titles, words and drop zones.
#include "desktop/picture_kit.hpp"

#include "data/picture_names.hpp"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace ff::desktop::drawing {
namespace {

void noticeIcon(Painter& p, float cx, float cy, float r, Rgba c) {
  p.circle(cx, cy + 2, r, c.darker(0.35));
  p.circle(cx, cy, r, Fill(c.lighter(0.2), c, cy - r, cy + r));
  p.roundRect(cx - r * 0.13f, cy - r * 0.58f, r * 0.26f, r * 0.75f, r * 0.12f, kWhite);
  p.circle(cx, cy + r * 0.45f, r * 0.14f, kWhite);
}

}  // namespace

// Panels and notices are solid cards: what lies under them never shows through their words (the
// clip's own opacity still fades them in and out).
void panel(Canvas& cv, const Subject& s) {
  Painter& p = cv.paint;
  Rgba c = colorOr(s, kCream);
  c.a = 255;
  float r = std::min(22.0f, minSide(s) * 0.18f);
  p.shadow(s.x + 3, s.y + 6, s.w, s.h, r, 14, kShadow);
  float border = std::clamp(minSide(s) * 0.03f, 2.0f, 5.0f);
  // The inside ends under the middle of the rim, so that no sliver of it shows past the rim
  // wherever the edge falls between device pixels (a light seam along the side).
  p.roundRect(s.x + border / 2, s.y + border / 2, s.w - border, s.h - border, r - border / 2,
              Fill(c.lighter(0.12), c.darker(0.05), s.y, s.y + s.h));
  p.roundRectOutline(s.x + border / 2, s.y + border / 2, s.w - border, s.h - border, r - border / 2, border,
                     c.darker(0.35));
  p.roundRect(s.x + r * 0.6f, s.y + border * 1.6f, s.w - r * 1.2f, std::min(8.0f, s.h * 0.06f), 4,
              kWhite.withAlpha(0.35));
  if (s.caption.empty()) return;
  bool dark = int(c.r) + c.g + c.b < 380;
  Rgba ink = dark ? kWhite : kInk;
  if (s.h > 140) {
    float size = captionSize(s, std::clamp(s.h * 0.09f, 22.0f, 40.0f));
    words(cv, s.caption, s.x + 20, s.y + 14, s.w - 40, size * 1.6f, size, ink, true, dark);
  } else {
    float size = captionSize(s, std::clamp(s.h * 0.34f, 14.0f, 30.0f));
    float padX = std::min(12.0f, s.freeW * 0.08f), padY = std::min(6.0f, s.freeH * 0.15f);
    words(cv, s.caption, s.freeX + padX, s.freeY + padY, s.freeW - 2 * padX, s.freeH - 2 * padY, size, ink, true, dark);
  }
}

// A panel of labelled rows: the caption's parts ("Water|% lost") go down its left edge, one row
// each, the first in full ink; the figures laid over the panel stand at the right of the rows.
// With labels after, the parts go down the right edge and the figures stand before them.
void readout(Canvas& cv, const Subject& s) {
  Subject plain = s;
  plain.caption = {};
  panel(cv, plain);
  if (s.caption.empty()) return;
  int rows = 1 + int(std::count(s.caption.begin(), s.caption.end(), '|'));
  float rowH = s.h / float(rows), size = captionSize(s, std::min(20.0f, rowH * 0.62f));
  TextStyle st;
  st.size = size;
  st.bold = true;
  st.wrap = false;
  st.align = s.picture == pictures::kReadoutAfter ? Align::Right : Align::Left;
  std::string_view rest = s.caption;
  for (int i = 0; i < rows; ++i) {
    size_t bar = rest.find('|');
    std::string_view part = rest.substr(0, bar);
    rest = bar == std::string_view::npos ? std::string_view() : rest.substr(bar + 1);
    st.color = i == 0 ? kInk : kInk.withAlpha(0.75);
    cv.text.draw(part, s.x + 8, s.y + rowH * float(i) + 1, s.w - 16, rowH, st, cv.paint.opacity());
  }
}

void button(Canvas& cv, const Subject& pose) {
  Painter& p = cv.paint;
  Rgba c = colorOr(pose, Rgba{245, 166, 35, 255});
  if (pose.hovered) c = c.lighter(0.12);
  Subject s = pose;
  if (pose.held) s.y += 2;  // pushed in
  float r = std::min(s.h / 2, std::min(18.0f, s.w / 2));
  p.shadow(s.x + 1, s.y + (pose.held ? 2 : 4), s.w, s.h, r, pose.held ? 3 : 6, Rgba{20, 10, 0, 90});
  p.roundRect(s.x, s.y + 3, s.w, s.h - 3, r, c.darker(0.35));  // the button's edge
  // The face ends under the middle of its rim (see panel).
  p.roundRect(s.x + 1, s.y + 1, s.w - 2, s.h - 5, r - 1, Fill(c.lighter(0.22), c.darker(0.06), s.y, s.y + s.h - 3));
  p.roundRect(s.x + r * 0.5f, s.y + 3, s.w - r, (s.h - 3) * 0.42f, r * 0.7f, kWhite.withAlpha(0.28));
  p.roundRectOutline(s.x + 1, s.y + 1, s.w - 2, s.h - 5, r - 1, 2, c.darker(0.3).withAlpha(0.8));
  if (!s.caption.empty()) {
    // The words keep a margin from the rim on every side, however long they are.
    float size = captionSize(s, std::clamp(s.h * 0.3f, 11.0f, 20.0f));
    bool light = int(c.r) + c.g + c.b > 600;
    const float mx = std::clamp(s.w * 0.09f, 5.0f, 9.0f), my = std::clamp(s.h * 0.08f, 2.0f, 5.0f);
    words(cv, s.caption, s.x + mx, s.y + my, s.w - 2 * mx, s.h - 3 - 2 * my, size, light ? kInk : kWhite, true, !light);
  }
  // A button that serves one pond wears that pond's number on a badge at its top left corner.
  if (!s.title.empty()) {
    const float r = std::clamp(s.h * 0.22f, 9.0f, 13.0f), bx = s.x + r * 0.35f, by = s.y + r * 0.2f;
    p.circle(bx, by + 1.5f, r, kShadow);
    p.circle(bx, by, r, Fill(kCream, kCream.darker(0.08), by - r, by + r));
    p.ring(bx, by, r - 1, r - 1, 2, kWood.darker(0.3));
    words(cv, s.title, bx - r, by - r, 2 * r, 2 * r, r * 1.3f, kInk);
  }
}

void notice(Canvas& cv, const Subject& s) {
  Painter& p = cv.paint;
  Rgba c = colorOr(s, Rgba{255, 236, 179, 255});
  c.a = 255;
  float r = std::min(20.0f, minSide(s) * 0.25f);
  p.shadow(s.x + 3, s.y + 6, s.w, s.h, r, 16, Rgba{30, 20, 10, 90});
  p.roundRect(s.x, s.y, s.w, s.h, r, Fill(c.lighter(0.3), c, s.y, s.y + s.h));
  p.roundRectOutline(s.x + 2, s.y + 2, s.w - 4, s.h - 4, r - 2, 4, Rgba{230, 126, 34, 255});
  float ir = std::clamp(s.h * 0.22f, 14.0f, 34.0f);
  bool room = s.w > ir * 6;
  if (room) noticeIcon(p, s.x + 16 + ir, s.y + s.h / 2, ir, Rgba{231, 76, 60, 255});
  float tx = room ? s.x + 32 + ir * 2 : s.x + 14;
  float size = captionSize(s, std::clamp(s.h * 0.2f, 16.0f, 30.0f));
  words(cv, s.caption, tx, s.freeY + 8, std::min(s.x + s.w, s.freeX + s.freeW) - 14 - tx, s.freeH - 16, size, kInk);
}

void hint(Canvas& cv, const Subject& s) {
  Painter& p = cv.paint;
  Rgba c = colorOr(s, kWhite);
  Rgba edge{52, 152, 219, 255};
  float r = std::min(22.0f, minSide(s) * 0.3f);
  float tail = std::min(26.0f, s.h * 0.3f);
  float bodyH = s.h - tail;
  p.shadow(s.x + 3, s.y + 5, s.w, bodyH, r, 12, Rgba{20, 40, 60, 70});
  float tx = s.x + std::min(60.0f, s.w * 0.25f);
  p.polygon({{tx - 4, s.y + bodyH - 8}, {tx + 30, s.y + bodyH - 8}, {tx - 10, s.y + s.h}}, edge);
  p.roundRect(s.x, s.y, s.w, bodyH, r, edge);
  p.polygon({{tx, s.y + bodyH - 10}, {tx + 22, s.y + bodyH - 10}, {tx - 4, s.y + s.h - 8}}, c);
  p.roundRect(s.x + 4, s.y + 4, s.w - 8, bodyH - 8, r - 4, Fill(c, c.darker(0.05), s.y, s.y + bodyH));
  // A small light bulb: a tip for the player.
  float br = std::clamp(bodyH * 0.2f, 10.0f, 20.0f);
  bool room = s.w > br * 8;
  float bx = s.x + 14 + br, by = s.y + bodyH / 2 - br * 0.2f;
  if (room) {
    p.circle(bx, by, br * 1.25f, kGold.withAlpha(0.25));
    p.circle(bx, by, br, Fill(Rgba{255, 236, 130, 255}, kGold, by - br, by + br));
    p.roundRect(bx - br * 0.45f, by + br * 0.75f, br * 0.9f, br * 0.7f, 3, Rgba{150, 150, 160, 255});
  }
  float textX = room ? bx + br * 2 : s.x + 14;
  float size = captionSize(s, std::clamp(bodyH * 0.22f, 15.0f, 26.0f));
  float textH = std::min(bodyH, s.freeH);
  words(cv, s.caption, textX, s.y + 8, std::min(s.x + s.w, s.freeX + s.freeW) - 14 - textX, textH - 16, size,
        Rgba{30, 50, 70, 255});
}

void marker(Canvas& cv, const Subject& s) {
  Painter& p = cv.paint;
  Rgba c = colorOr(s, Rgba{231, 76, 60, 255});
  float r = s.h / 2;
  p.shadow(s.x + 1, s.y + 3, s.w, s.h, r, 4, kShadow);
  p.roundRect(s.x, s.y, s.w, s.h, r, Fill(c.lighter(0.2), c.darker(0.1), s.y, s.y + s.h));
  p.roundRectOutline(s.x + 1.5f, s.y + 1.5f, s.w - 3, s.h - 3, r - 1.5f, 3, kWhite);
  bool light = int(c.r) + c.g + c.b > 560;
  words(cv, s.caption, s.x + 4, s.y + 1, s.w - 8, s.h - 2, captionSize(s, s.h * 0.55f),
        light ? Rgba{120, 60, 20, 255} : kWhite);
}

void title(Canvas& cv, const Subject& s) {
  Rgba c = colorOr(s, kWhite);
  float size = captionSize(s, std::clamp(s.h * 0.7f, 24.0f, 96.0f));
  TextStyle st;
  st.size = size;
  st.bold = true;
  double op = cv.paint.opacity();
  Rgba outline = c.darker(0.7);
  float o = std::max(2.0f, size * 0.05f);
  st.color = Rgba{0, 0, 0, 60};
  cv.text.draw(s.caption, s.x + o, s.y + o * 2.2f, s.w, s.h, st, op);
  st.color = outline;
  for (int i = 0; i < 8; ++i) {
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
  for (size_t i = 0; i + 1 < pts.size(); i += 2) p.line(pts[i], pts[i + 1], 4, kWhite.withAlpha(0.95));
  c = kWhite;
  // A title (what the dialog sells or buys, and for which pond) takes the top of the zone.
  const float top = s.title.empty() ? 0 : std::min(40.0f, s.h * 0.28f);
  if (top > 0) {
    p.roundRect(s.x + 10, s.y + 8, s.w - 20, top - 4, (top - 4) / 2, Rgba{40, 60, 40, 170});
    words(cv, s.title, s.x + 16, s.y + 8, s.w - 32, top - 4, std::min(22.0f, top * 0.6f), c, true, true);
  }
  const float h = s.h - top, y = s.y + top;
  float cx = s.x + s.w / 2, cy = y + h * 0.42f, a = std::min(s.w, h) * 0.14f;
  p.rect(cx - a * 0.3f, cy - a, a * 0.6f, a, c.withAlpha(0.8));
  p.polygon({{cx - a * 0.8f, cy}, {cx + a * 0.8f, cy}, {cx, cy + a * 0.9f}}, c.withAlpha(0.8));
  float size = captionSize(s, std::clamp(h * 0.12f, 14.0f, 26.0f));
  words(cv, s.caption, s.x + 8, y + h * 0.62f, s.w - 16, h * 0.3f, size, c, true, true);
}

void bannerPicture(Canvas& cv, const Subject& s) {
  Painter& p = cv.paint;
  p.roundRect(s.x, s.y, s.w, s.h, 6, Rgba{30, 30, 36, 110});
  p.roundRectOutline(s.x + 1, s.y + 1, s.w - 2, s.h - 2, 5, 1.5f, kWhite.withAlpha(0.25));
  words(cv, s.caption.empty() ? std::string_view("Advertisement") : s.caption, s.x, s.y, s.w, s.h,
        std::min(16.0f, s.h * 0.4f), kWhite.withAlpha(0.6), false);
}

}  // namespace ff::desktop::drawing
