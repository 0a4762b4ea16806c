#include "desktop/scene_look.hpp"

#include <algorithm>
#include <string_view>

#include "data/farm_layout.hpp"
#include "data/picture_names.hpp"
#include "desktop/farm_view.hpp"
#include "desktop/picture_kit.hpp"
#include "desktop/pictures.hpp"

namespace ff::desktop {

namespace {

// How far the words of a text field on a panel keep from the panel's sides: clear of its rim.
constexpr float kPanelWordsMargin = 12;

// The words of a text field whose box reaches past its panel's sides (a result panel's figure
// field ends at the panel's edge) are laid out in the part of the box inside the panel, less a
// margin: a long figure is drawn smaller there, never into the rim. The field keeps its place.
void keepOffPanelSides(const Clip& field, Subject& words) {
  const Clip& panel = field.parent();
  if (panel.isNull()) return;
  const Look& around = panel.kind().look;
  if (around.picture != pictures::kPanel || !around.hasBox()) return;
  const float panelX = words.x - field.kind().look.ox - float(field.x()) + around.ox;
  const float left = std::max(words.x, panelX + kPanelWordsMargin);
  const float right = std::min(words.x + words.w, panelX + around.w - kPanelWordsMargin);
  if (left <= words.x && right >= words.x + words.w) return;
  words.x = left;
  words.w = std::max(right - left, 1.0f);
}

// Each plot's sign, also the caption of the ring round the pond an open dialog serves.
constexpr const char* kPondSigns[] = {"Pond 1", "Pond 2", "Pond 3"};

class GameLook final : public sdl::SceneLook {
 public:
  // An open market dialog: the pond it serves is ringed on the farm, just under the dialog, and
  // its drop zone names the dialog and the pond while its truck waits for the player.
  bool focus(const Clip& c, sdl::Focus& focus) const override {
    OpenDialog open;
    if (!openDialog(c, open)) return false;
    if (open.sale) {
      soldFarm_ = &c.parent();
      soldPond_ = open.pond;
    }
    focus.title = open.title;
    focus.ready = open.waits;
    if (open.pond > 0) {
      const data::FarmPos site = data::pondLayout(open.pond).site;
      constexpr float kAround = kPondMarkAround;  // the ring stands just outside the pond's bank
      Subject& s = focus.mark;
      s.picture = pictures::kPondMark;
      s.x = float(site.x) - kAround;
      s.y = float(site.y) - kAround;
      s.w = float(data::kSiteW) + 2 * kAround;
      s.h = float(data::kSiteH) + 2 * kAround;
      focus.markCaption = kPondSigns[open.pond - 1];
      // The ring crosses the pond's "Max weight" badge: while the badge shows, the ring draws it
      // again over itself, in the badge's own look.
      if (const Clip* badge = shownTopWeightBadge(c.parent(), open.pond)) {
        const Look& look = badge->kind().look;
        s.title = look.caption;
        s.color = look.color;
        s.fontSize = look.fontSize;
      }
    }
    return true;
  }

  // What belongs to a plot the level never builds is drawn faint: it never comes to life. Of the
  // day and night pictures, the one that is not now is drawn faint.
  double opacity(const Clip& c) const override {
    if (closedPondPart(c) > 0) return kClosedPartOpacity;
    if (const SkyBadge badge = skyBadge(c); badge != SkyBadge::None && !skyBadgeNow(c, badge)) return kPastSkyOpacity;
    return 1.0;
  }

  bool dress(const Clip& c, const sdl::Focus* within, Subject& s) const override {
    // An open dialog's drop zone shows only while its truck waits for the player.
    const bool dialogZone = within && s.picture == pictures::kDropZone;
    if (dialogZone && !within->ready) return false;
    if (dialogZone) s.title = within->title;
    s.shownRows = dialOpenPonds(c);
    // Each plot carries its pond's sign, each button that serves one pond that pond's number.
    static constexpr const char* kNumbers[] = {"1", "2", "3"};
    if (const int pond = plotPond(c)) s.title = kPondSigns[pond - 1];
    if (const int pond = buttonPond(c)) s.title = kNumbers[pond - 1];
    if (const SkyBadge badge = skyBadge(c); badge != SkyBadge::None) s.title = badge == SkyBadge::Day ? "Day" : "Night";
    return true;
  }

  bool backdrop(std::string_view picture) const override { return picture == pictures::kBackground; }

  void draw(Canvas& cv, const Subject& s) const override { drawPicture(cv, s); }

  void drawField(Canvas& cv, const Subject& s) const override {
    Subject words = s;
    // On a picture of its own (a panel, a button) the words take the ink that reads on it.
    if (!s.picture.empty() && s.picture != pictures::kText) {
      Rgba under = s.color ? Rgba::hex(s.color) : drawing::kCream;  // a panel's own when none is given
      words.color = int(under.r) + under.g + under.b < 380 ? 0xFFFFFFFFu : 0x3A2A1AFFu;
    }
    if (words.w > 0) keepOffPanelSides(*s.field, words);
    // Our own words where the desktop says more than the field: the key that closes a Back
    // dialog on the desktop, and the pond a harvest report settles.
    if (backAgainLine(*s.field)) {
      drawFieldWords(cv, words, "Press Esc again to close.");
      return;
    }
    if (harvestReportTitle(*s.field) && soldPond_ > 0 && soldFarm_ == &s.field->parent().parent() &&
        pondEmptied(*soldFarm_, soldPond_)) {
      static constexpr const char* kReports[] = {"Harvest report, pond 1", "Harvest report, pond 2",
                                                 "Harvest report, pond 3"};
      drawFieldWords(cv, words, kReports[soldPond_ - 1]);
      return;
    }
    drawFieldText(cv, words);
  }

  bool still(const Subject& s) const override { return stillPicture(s); }
  bool hasGround(const Subject& s) const override { return pictureHasGround(s); }
  bool followsFrame(const Subject& s) const override { return pictureFollowsFrame(s); }
  double shownSeconds(const Subject& s) const override { return desktop::shownSeconds(s); }
  double lookStepSeconds(const Subject& s) const override { return desktop::lookStepSeconds(s); }

  void drawIcon(Painter& p, float size) const override { drawAppIcon(p, size); }
  void drawBanner(Canvas& cv, float w, float h) const override { drawBannerStrip(cv, w, h); }

 private:
  // The farm and pond of the last fish sale seen open: the harvest report that follows names it.
  mutable const Clip* soldFarm_ = nullptr;
  mutable int soldPond_ = 0;
};

}  // namespace

const sdl::SceneLook& gameLook() {
  static const GameLook look;
  return look;
}

}  // namespace ff::desktop
