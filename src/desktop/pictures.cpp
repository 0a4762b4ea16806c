/*
 * Turns a subject's picture name into a call of its drawing routine, and says how far the result
 * may be kept and copied. drawPicture looks the name up in a table built on first use, while the
 * questions beside it (still, ground, frame, time step) compare names without that table. The two
 * sides are linked only by hand, so a routine that starts to use the time or the frame needs its
 * answers changed too. Text fields, the icon and the banner strip bypass the table.
 */
#include "desktop/pictures.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "data/picture_names.hpp"
#include "desktop/picture_kit.hpp"

namespace ff::desktop {

using namespace drawing;
namespace pic = ff::pictures;

namespace {

using Routine = std::function<void(Canvas&, const Subject&)>;

const std::map<std::string_view, Routine>& routines() {
  static const std::map<std::string_view, Routine> table = [] {
    std::map<std::string_view, Routine> t;
    t[pic::kPanel] = panel;
    t[pic::kReadout] = readout;
    t[pic::kReadoutAfter] = readout;
    t[pic::kButton] = button;
    t[pic::kText] = plainWords;
    t[pic::kBackground] = background;
    t[pic::kSkyDay] = daySky;
    t[pic::kSkyNight] = nightSky;
    // The five pond states share one routine. The name is captured by value because the loop
    // variable is gone by the time the routine runs.
    for (const char* name : {pic::kPondDry, pic::kPondBuilt, pic::kPondWater, pic::kPondWaterLow, pic::kPondFish})
      t[name] = [name](Canvas& cv, const Subject& s) { pond(cv, s, name); };
    t[pic::kPondClosed] = closedPlot;
    t[pic::kPondMark] = pondMark;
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
    t[pic::kOutcome] = outcome;
    t[pic::kHarvest] = harvest;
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

// An outcome clip says Failed up to frame 2 and Passed from frame 3 on; a mood clip speaks of
// money on frames 5 and 6 alone.
PanelSays panelPictureSays(std::string_view picture, int frame) {
  if (picture == pictures::kOutcome) return frame >= 3 ? PanelSays::Passed : PanelSays::Failed;
  if (picture == pictures::kMood && frame == 5) return PanelSays::Gain;
  if (picture == pictures::kMood && frame == 6) return PanelSays::Loss;
  return PanelSays::Nothing;
}

bool knownPicture(std::string_view name) { return routines().count(name) > 0; }

namespace {

// The ring kPondMark is left out: its title is a badge's caption, which must not be drawn as a
// plot's sign.
bool isPondPicture(std::string_view p) {
  return p == pic::kPondDry || p == pic::kPondBuilt || p == pic::kPondWater || p == pic::kPondWaterLow ||
         p == pic::kPondFish || p == pic::kPondClosed;
}

}  // namespace

// A name without a routine falls back to panel. The sign is skipped on the motion layer, so a pond
// drawn as ground plus motion gets it once, with the ground.
void drawPicture(Canvas& cv, const Subject& s) {
  if (s.picture.empty()) return;
  auto it = routines().find(s.picture);
  if (it != routines().end())
    it->second(cv, s);
  else
    panel(cv, s);
  // A plot's sign is over each of its pictures, under what moves on the water.
  if (!s.title.empty() && s.layer != Layer::Motion && isPondPicture(s.picture))
    pondSign(cv, s.x + kSignX, s.y + kSignY, s.title, false);
}

bool pictureHasGround(const Subject& s) {
  const std::string_view p = s.picture;
  return s.layer == Layer::Whole && (p == pic::kPondWater || p == pic::kPondWaterLow || p == pic::kPondFish);
}

bool stillPicture(const Subject& s) {
  const std::string_view p = s.picture;
  // A whole pond with water in it is not still, though its ground layer is; dry, built and closed
  // plots fall through to the last line.
  if (p == pic::kPondWater || p == pic::kPondWaterLow || p == pic::kPondFish) return s.layer == Layer::Ground;
  if (p == pic::kTruck && s.playing) return false;  // driving off the stage
  // Plain words and backdrops are kept as textures already; a splash changes every frame.
  return p != pic::kText && p != pic::kBackground && p != pic::kSplash;
}

double shownSeconds(const Subject& s) {
  // Doubling before the floor gives half-second steps: 7.8 becomes floor(15.6) / 2 = 7.5.
  if (s.picture == pic::kClock && s.frames <= 1) return std::floor(s.seconds * 2) / 2;  // its hands follow the time
  return 0;
}

double lookStepSeconds(const Subject& s) {
  const std::string_view p = s.picture;
  if (p == pic::kClock && s.frames <= 1) return 0.5;
  // This test comes before the pond names, so a pond's ground gets 0 and only its other layers get
  // a step.
  if (s.layer == Layer::Ground) return 0;
  if (p == pic::kPondFish) return 1.0 / 12;  // fish swim on smoothly
  // Stamped ripples take 24 steps to spread, 0.35 times a second.
  if (p == pic::kPondWater || p == pic::kPondWaterLow) return 1.0 / (24 * 0.35);
  return 0;
}

bool pictureFollowsFrame(const Subject& s) {
  // A pond of fish tells its bags by the frame in what swims alone: its ground is the same on
  // every frame, kept once.
  if (s.picture == pic::kPondFish && s.layer == Layer::Ground) return false;
  for (const char* name : {pic::kPondFish, pic::kTruck, pic::kExcavator, pic::kSplash, pic::kDial, pic::kClock,
                           pic::kGauge, pic::kOutcome, pic::kMood})
    if (s.picture == name) return true;
  return false;
}

namespace {

TextStyle fieldStyle(const Subject& s) {
  TextStyle st;
  st.size = s.fontSize > 0 ? s.fontSize : (s.h > 0 ? std::clamp(s.h * 0.7f, 12.0f, 48.0f) : 22.0f);
  st.bold = true;
  // Wrapping needs room for about two lines: a box 30 units high with no font size set gets words
  // of 21 and stays on one line, since 30 is below 46.2.
  st.wrap = s.h > st.size * 2.2f;
  st.color = colorOr(s, kInk);
  // Light words get a soft shadow so that they read on any backdrop.
  st.shadow = int(st.color.r) + st.color.g + st.color.b > 600;
  if (s.w <= 0) st.align = Align::Left;
  return st;
}

}  // namespace

void drawFieldText(Canvas& cv, const Subject& s) {
  if (!s.field) return;
  cv.text.drawField(*s.field, s.x, s.y, std::max(s.w, 0.0f), std::max(s.h, 0.0f), fieldStyle(s), cv.paint.opacity());
}

void drawFieldWords(Canvas& cv, const Subject& s, std::string_view text) {
  cv.text.draw(text, s.x, s.y, std::max(s.w, 0.0f), std::max(s.h, 0.0f), fieldStyle(s), cv.paint.opacity());
}

void drawAppIcon(Painter& p, float size) {
  float c = size / 2;
  p.circle(c, c, c - 1, Fill(kWater.lighter(0.2), kDeepWater, 0, size));
  p.ring(c, c, c - 2, c - 2, size * 0.06f, kWhite.withAlpha(0.9));
  fishShape(p, c + size * 0.04f, c, size * 0.62f, 1, Rgba{255, 140, 66, 255});
}

void drawBannerStrip(Canvas& cv, float w, float h) {
  Subject s;
  s.picture = pic::kBanner;
  constexpr float kInset = 4;
  s.w = std::max(w - 2 * kInset, 1.0f);
  s.h = std::max(h - 2 * kInset, 1.0f);
  if (!cv.stamps) {
    s.x = kInset;
    s.y = kInset;
    bannerPicture(cv, s);
    return;
  }
  // The key holds only the picture's name and size, so the banner may not come to depend on
  // anything else, or a stamp kept under that key could be stale.
  cv.stamps->stamp(StampKey{pic::kBanner, {s.w, s.h}, {}}, kInset, kInset, s.w, s.h,
                   [&s](Canvas& at, float ax, float ay) {
                     Subject placed = s;
                     placed.x = ax;
                     placed.y = ay;
                     bannerPicture(at, placed);
                   });
}

}  // namespace ff::desktop
