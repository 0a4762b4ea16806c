/*
 * Draws the words, caption bands and fish that the picture routines have in common. A caption goes
 * through the band routine, which settles its size and place and then hands it to the text
 * routine, where the painter's current opacity is passed along so that words fade with their
 * picture. Nothing is kept between calls.
 */
#include "desktop/picture_kit.hpp"

#include <algorithm>

namespace ff::desktop::drawing {

void words(Canvas& cv, std::string_view text, float x, float y, float w, float h, float size, Rgba color, bool bold,
           bool shadow) {
  TextStyle st;
  st.size = size;
  st.bold = bold;
  st.color = color;
  st.shadow = shadow;
  cv.text.draw(text, x, y, w, h, st, cv.paint.opacity());
}

void captionBelow(Canvas& cv, const Subject& s) {
  if (s.caption.empty()) return;
  // For a height of 100 the text is 12 and its band 17.4 high, set flush with the bottom of the
  // box.
  float size = captionSize(s, std::clamp(s.h * 0.12f, 12.0f, 20.0f));
  float bandH = size * 1.45f;
  float y = s.y + s.h - bandH;
  // A narrow clip (a tool's handle) lets its band reach a little past its sides, so that the
  // caption keeps its size.
  float bw = std::min(s.w + 40, std::max(s.w * 0.7f, size * 5.2f));
  cv.paint.roundRect(s.x + (s.w - bw) / 2, y, bw, bandH, bandH / 2, Rgba{40, 30, 20, 120});
  words(cv, s.caption, s.x + (s.w - bw) / 2 + 6, y, bw - 12, bandH, size, kWhite);
}

void fishShape(Painter& p, float cx, float cy, float len, float dir, Rgba c) {
  float h = len * 0.42f;
  // Each sideways offset is multiplied by dir, so -1 mirrors the whole fish. Other magnitudes
  // would stretch it.
  float tailX = cx - dir * len * 0.5f;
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

}  // namespace ff::desktop::drawing
