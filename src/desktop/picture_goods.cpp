// Machines, goods and tools: trucks, the excavator, sacks, bottles, bags and crates of fish, coins.
#include "desktop/picture_kit.hpp"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

namespace ff::desktop::drawing {
namespace {

// All wheels come from these three circles, painted from the largest to the smallest because each
// covers the middle of the one before. The point (cx, cy) is the centre, so a caller that wants
// the tyre to stand on a line passes that line minus r.
void wheel(Painter& p, float cx, float cy, float r) {
  p.circle(cx, cy, r, Rgba{40, 40, 45, 255});
  p.circle(cx, cy, r * 0.55f, Fill(Rgba{200, 200, 205, 255}, Rgba{140, 140, 150, 255}, cy - r, cy + r));
  p.circle(cx, cy, r * 0.18f, Rgba{90, 90, 95, 255});
}

}  // namespace

void truck(Canvas& cv, const Subject& s) {
  Painter& p = cv.paint;
  Rgba c = colorOr(s, Rgba{231, 76, 60, 255});
  // A truck that plays is on its way: it drives off to the right, faster and faster.
  float drive = s.playing && s.frames > 1 ? float(s.frame) / float(s.frames) : 0.0f;
  // Only the local x carries the drive, and each part below is placed from x, so the truck moves
  // as one piece. Squaring the share makes the speed grow: frame 10 of 20 gives 0.5 and a shift of
  // 350, frame 20 gives the full 1400. A still or single-frame subject has a share of 0 and stays
  // at s.x.
  float x = s.x + drive * drive * 1400, y = s.y, w = s.w, h = s.h;
  float wheelR = h * 0.16f;
  // The wheels stand a fifth of their radius above the bottom of the box, which leaves room for
  // the shadow. With h = 100 the radius is 16 and the ground lies at y + 96.8.
  float ground = y + h - wheelR * 0.2f;
  p.ellipse(x + w / 2, ground, w * 0.48f, h * 0.06f, kShadow);
  // Cargo box at the back, cab at the front (facing left, towards the farm).
  float cabW = w * 0.3f;
  // The box starts 4 units inside the cab and is widened by the same 4, so no gap opens between
  // them and the right edge still falls on x + w. For w = 200 the cab is 60 wide and the box runs
  // from x + 56 for 144 units.
  float boxX = x + cabW - 4, boxW = w - cabW + 4, boxY = y + h * 0.06f, boxH = h * 0.66f;
  // The chassis bar comes before the box, the cab and the wheels, which then overlap it and hide
  // its joins.
  p.roundRect(x + w * 0.02f, ground - wheelR * 1.6f, w * 0.96f, wheelR * 0.7f, 4, Rgba{70, 70, 78, 255});
  p.roundRect(boxX, boxY, boxW, boxH, 8, Fill(c.lighter(0.15), c.darker(0.1), boxY, boxY + boxH));
  // The outline is inset by half its stroke of 3, and its corner radius is one less than the
  // fill's, so it follows the rounded edge of the box.
  p.roundRectOutline(boxX + 1.5f, boxY + 1.5f, boxW - 3, boxH - 3, 7, 3, c.darker(0.35));
  // Counting from 1 to 3 puts the ribs at a quarter, a half and three quarters of the box and
  // leaves out its two edges, which have the outline.
  for (int i = 1; i < 4; ++i) {
    float lx = boxX + boxW * float(i) / 4;
    p.line({lx, boxY + 6}, {lx, boxY + boxH - 6}, 2, c.darker(0.2).withAlpha(0.5));
  }
  float cabY = y + h * 0.28f, cabH = h * 0.5f;
  // The windscreen side slopes: the roof begins a quarter of the cab's width in, and the front is
  // upright only from 45% of the height down. The window below leans the same way, so a change to
  // this slope has to be made there too.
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
  // The headlight keeps a fixed size of 10 by 8 whatever the truck's scale; only its place follows
  // the cab.
  p.rect(x + 2, cabY + cabH * 0.72f, 10, 8, Rgba{255, 220, 90, 255});
  // The wheels are painted last so that they cover the chassis. One stands under the cab and two
  // under the box, their centres one radius above the ground line.
  wheel(p, x + cabW * 0.45f, ground - wheelR, wheelR);
  wheel(p, x + w * 0.68f, ground - wheelR, wheelR);
  wheel(p, x + w * 0.86f, ground - wheelR, wheelR);
  // The size is 22% of the box height, held between 12 and 28: for h = 150 the box is 99 high and
  // the text about 21.8. A font size set on the subject replaces this value without being clamped.
  if (!s.caption.empty()) {
    // The firm's name is painted low on the back of the box, clear of what is loaded above.
    float size = captionSize(s, std::clamp(boxH * 0.22f, 12.0f, 28.0f));
    words(cv, s.caption, boxX + boxW * 0.45f, boxY + boxH * 0.6f, boxW * 0.52f, boxH * 0.36f, size, kWhite, true, true);
  }
}

void sack(Canvas& cv, const Subject& s) {
  Painter& p = cv.paint;
  Rgba c = colorOr(s, Rgba{214, 178, 120, 255});
  float x = s.x, y = s.y, w = s.w, h = s.h;
  p.ellipse(x + w / 2, y + h * 0.96f, w * 0.42f, h * 0.05f, kShadow);
  // One list of corners, in order round the sack, serves both the fill and the outline, so the two
  // cannot drift apart when the shape is changed.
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
  // The tie spans 0.18 to 0.24 of the height and so covers the seam where the neck, ending at
  // 0.22, overlaps the body, starting at 0.2. It has to follow both of them.
  p.roundRect(x + w * 0.36f, y + h * 0.18f, w * 0.28f, h * 0.06f, 3, Rgba{150, 60, 40, 255});
  // The label's top and height are kept because the caption or the dots that replace it are placed
  // by them.
  float ly = y + h * 0.45f, lh = h * 0.3f;
  p.roundRect(x + w * 0.2f, ly, w * 0.6f, lh, 5, Rgba{255, 250, 235, 240});
  if (!s.caption.empty()) {
    // The words stay 2 units clear of the label's sides and 1 of its top and bottom. Without a
    // font size on the subject they take 55% of the label's height, so h = 100 gives a label of 30
    // and text of 16.5.
    words(cv, s.caption, x + w * 0.2f + 2, ly + 1, w * 0.6f - 4, lh - 2, captionSize(s, lh * 0.55f),
          Rgba{120, 70, 30, 255});
  } else {
    // With no caption, three grains mark the label at 0.38, 0.5 and 0.62 of the width, which keeps
    // the row centred.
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
  // Cap, neck and body overlap a little down the bottle: the cap ends at 0.14 of the height where
  // the neck has begun at 0.12, and the neck ends at 0.26 where the body has begun at 0.24. Moving
  // one alone can open a gap.
  p.roundRect(cx - w * 0.14f, y + h * 0.02f, w * 0.28f, h * 0.12f, 3, Rgba{60, 80, 120, 255});
  p.roundRect(cx - w * 0.11f, y + h * 0.12f, w * 0.22f, h * 0.14f, 2, Rgba{220, 240, 250, 220});
  p.roundRect(x + w * 0.18f, y + h * 0.24f, w * 0.64f, h * 0.72f, w * 0.16f, Rgba{225, 240, 250, 230});
  // Only the contents take the subject's colour; glass, cap and label are fixed. They are inset
  // from the body so that a rim of glass shows round them.
  p.roundRect(x + w * 0.22f, y + h * 0.42f, w * 0.56f, h * 0.5f, w * 0.12f,
              Fill(c.lighter(0.2), c.darker(0.15), y + h * 0.42f, y + h * 0.92f));
  float ly = y + h * 0.5f, lh = h * 0.3f, lx = x + w * 0.26f, lw = w * 0.48f;
  p.roundRect(lx, ly, lw, lh, 4, kWhite);
  // This is half the length of the cross's arms, taken from the shorter side of the label so that
  // the cross fits either way. For a 100 by 100 bottle the label is 48 by 30, which gives 9.6:
  // arms 19.2 long and about 6.7 thick.
  float cc = std::min(lw, lh) * 0.32f;
  p.rect(lx + lw / 2 - cc * 0.35f, ly + lh / 2 - cc, cc * 0.7f, cc * 2, Rgba{220, 50, 50, 255});
  p.rect(lx + lw / 2 - cc, ly + lh / 2 - cc * 0.35f, cc * 2, cc * 0.7f, Rgba{220, 50, 50, 255});
  // The shine goes on after the contents and the label, since it lies on the outside of the glass.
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
  // The bag is slightly transparent, and the order matters from here: bag, water, fish, then the
  // outline over them all.
  p.polygon(bag, c.withAlpha(0.85));
  // The water shares the four lower corners of the bag, while its surface at half height stays 1%
  // of the width inside each wall. If the bag's lower corners change, these must change with them.
  std::vector<Pt> water{{x + w * 0.13f, y + h * 0.5f},  {x + w * 0.87f, y + h * 0.5f},  {x + w * 0.9f, y + h * 0.8f},
                        {x + w * 0.75f, y + h * 0.95f}, {x + w * 0.25f, y + h * 0.95f}, {x + w * 0.1f, y + h * 0.8f}};
  p.polygon(water, Fill(kWater.withAlpha(0.75), kDeepWater.withAlpha(0.85), y + h * 0.5f, y + h));
  // Three fish of different lengths face both ways, with their centres between 0.6 and 0.8 of the
  // height, below the water's surface at 0.5.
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
    // Even fish lie at 0.34 of the height and odd ones at 0.40, which is also the crate's top
    // edge. The crate is painted afterwards and covers what hangs below that edge, so the fish
    // seem to lie inside it.
    float fx = x + w * (0.22f + 0.14f * float(i)), fy = y + h * (0.34f + 0.06f * float(i % 2));
    fishShape(p, fx, fy, w * 0.3f, (i % 2) ? 1.0f : -1.0f, i % 2 ? Rgba{120, 150, 175, 255} : Rgba{150, 175, 195, 255});
  }
  float top = y + h * 0.4f;
  p.roundRect(x + w * 0.04f, top, w * 0.92f, h * 0.54f, 6, Fill(c.lighter(0.15), c.darker(0.15), top, y + h));
  // The board lines fall at 0.08, 0.24 and 0.40 of h below the top, all within the crate's height
  // of 0.54.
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
  // The swing stays within 0.25 radians either way and comes round about every 12.6 frames. It
  // depends on the frame alone, so the same frame gives the same pose.
  float swing = std::sin(float(s.frame) * 0.5f) * 0.25f;
  p.ellipse(x + w / 2, y + h * 0.95f, w * 0.45f, h * 0.05f, kShadow);
  // Tracks.
  float ty = y + h * 0.72f, th = h * 0.2f;
  p.roundRect(x + w * 0.08f, ty, w * 0.62f, th, th / 2, Rgba{55, 55, 60, 255});
  // The four rollers sit at 0.16, 0.315, 0.47 and 0.625 of the width, inside the track that runs
  // from 0.08 to 0.70.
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
  // Since y grows downwards, a negative angle lifts the boom. It moves between -1.15 and -0.65
  // radians, always upwards from the shoulder.
  float a1 = -0.9f + swing;
  // Across, the reach is scaled by the width, and up and down by the height, so the arm fits boxes
  // of any proportion. At frame 0 the elbow lands near 0.72 of the width and 0.11 of the height.
  Pt elbow{shoulder.x + w * 0.28f * std::cos(a1), shoulder.y + h * 0.5f * std::sin(a1)};
  // The stick turns against the boom and half as much again, between about 0.83 and 1.58 radians,
  // so it points down throughout. At frame 0 the wrist hangs near 0.77 of the width and 0.53 of
  // the height.
  float a2 = 1.2f - swing * 1.5f;
  Pt wrist{elbow.x + w * 0.12f * std::cos(a2), elbow.y + h * 0.45f * std::sin(a2)};
  p.line(shoulder, elbow, h * 0.09f, c.darker(0.1));
  p.line(elbow, wrist, h * 0.07f, c.darker(0.15));
  // The joint is painted after both arms to cover the place where their ends meet.
  p.circle(elbow.x, elbow.y, h * 0.05f, Rgba{80, 80, 85, 255});
  // The bucket and the soil under it are placed from the wrist, so they travel with it, but they
  // do not turn.
  p.polygon({{wrist.x - w * 0.06f, wrist.y - h * 0.02f},
             {wrist.x + w * 0.06f, wrist.y - h * 0.04f},
             {wrist.x + w * 0.03f, wrist.y + h * 0.12f},
             {wrist.x - w * 0.05f, wrist.y + h * 0.1f}},
            Rgba{90, 90, 96, 255});
  p.ellipse(wrist.x, wrist.y + h * 0.14f, w * 0.06f, h * 0.03f, kSoil);
  captionBelow(cv, s);
}

void coin(Canvas& cv, const Subject& s) {
  Painter& p = cv.paint;
  // In a label the height is the shorter side, so the coin fills the height and touches the left
  // edge. A 100 by 50 box is a label with its coin centred at 25; a 60 by 50 box is not, and its
  // coin is centred at 30.
  float r = minSide(s) / 2;
  // A wide coin box is a money label: the coin on the left and a light pill beside it, where
  // the amount placed over the label reads well. Its caption names it; the coin says it all.
  bool label = s.w > s.h * 1.6f;
  float cx = label ? s.x + r : s.x + s.w / 2, cy = s.y + s.h / 2;
  if (label) {
    // The pill starts 0.6 of a radius in, behind the coin, which hides its left end. Its corner
    // radius is half its own height, so its ends are round.
    p.roundRect(s.x + r * 0.6f, s.y + s.h * 0.1f, s.w - r * 0.6f, s.h * 0.8f, s.h * 0.4f, Rgba{255, 250, 235, 230});
    p.roundRectOutline(s.x + r * 0.6f + 1, s.y + s.h * 0.1f + 1, s.w - r * 0.6f - 2, s.h * 0.8f - 2, s.h * 0.4f - 1, 2,
                       Rgba{215, 140, 20, 255});
  }
  // The darker disc sits a tenth of a radius lower and shows only as a crescent beneath the face:
  // the coin's edge.
  p.circle(cx, cy + r * 0.1f, r, Rgba{200, 130, 20, 255});
  p.circle(cx, cy, r, Fill(Rgba{255, 225, 90, 255}, Rgba{240, 170, 30, 255}, cy - r, cy + r));
  p.ring(cx, cy, r * 0.76f, r * 0.76f, std::max(1.5f, r * 0.08f), Rgba{215, 140, 20, 255});
  words(cv, "$", cx - r, cy - r, 2 * r, 2 * r, r * 1.1f, Rgba{190, 120, 15, 255});
  p.ellipse(cx - r * 0.35f, cy - r * 0.45f, r * 0.25f, r * 0.12f, kWhite.withAlpha(0.5));
}

void fishPicture(Canvas& cv, const Subject& s) {
  Rgba c = colorOr(s, Rgba{255, 140, 66, 255});
  // The length is bound by the width or by 2.2 times the height, whichever is less, so a wide,
  // flat box does not get a fish taller than itself. A 200 by 50 box gives min(200, 110) * 0.85 =
  // 93.5.
  float len = std::min(s.w, s.h * 2.2f) * 0.85f;
  // The centre is moved right because the fish is lopsided about it: the tail reaches 0.78 of the
  // length behind, the head only 0.5 ahead.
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
  // The pellets run from 0.2 to 0.56 of the width, their heights cycling through 0.38, 0.34 and
  // 0.30 to make a heap. The bowl, painted next from 0.42 down, covers the heap's lower part.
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
  // The collar, from 0.30 to 0.37 of the height, hides the bulb's lower end and meets the top of
  // the tube.
  p.roundRect(cx - w * 0.2f, y + h * 0.3f, w * 0.4f, h * 0.07f, 3, c.darker(0.3));
  p.polygon({{cx - w * 0.1f, y + h * 0.37f},
             {cx + w * 0.1f, y + h * 0.37f},
             {cx + w * 0.03f, y + h * 0.75f},
             {cx - w * 0.03f, y + h * 0.75f}},
            Rgba{220, 240, 250, 230});
  // The medicine has a fixed colour, the same as the drop's; the subject's colour tints only the
  // bulb and the collar.
  p.polygon({{cx - w * 0.08f, y + h * 0.5f},
             {cx + w * 0.08f, y + h * 0.5f},
             {cx + w * 0.03f, y + h * 0.74f},
             {cx - w * 0.03f, y + h * 0.74f}},
            Rgba{120, 200, 160, 255});
  // The drop reaches from 0.77 to 0.88 of the height, just clear of the tube's end at 0.75, so it
  // reads as falling.
  float dy = y + h * 0.84f;
  p.polygon({{cx, dy - h * 0.07f}, {cx + w * 0.05f, dy}, {cx, dy + h * 0.04f}, {cx - w * 0.05f, dy}},
            Rgba{120, 200, 160, 255});
  captionBelow(cv, s);
}

}  // namespace ff::desktop::drawing
