#include "desktop/scene_look.hpp"

#include <string>

#include "data/exit_dialogs.hpp"
#include "data/farm_layout.hpp"
#include "data/picture_names.hpp"
#include "desktop/farm_view.hpp"
#include "desktop/pictures.hpp"

namespace ff::desktop {

namespace {

class GameLook final : public sdl::SceneLook {
 public:
  // An open market dialog: the pond it serves is ringed on the farm, just under the dialog, and
  // its drop zone names the dialog and the pond while its truck waits for the player.
  bool focus(const Clip& c, sdl::Focus& focus) const override {
    OpenDialog open;
    if (!openDialog(c, open)) return false;
    focus.title = open.title;
    focus.ready = open.waits;
    if (open.pond > 0) {
      const data::FarmPos site = data::pondLayout(open.pond).site;
      constexpr float kAround = 10;  // the ring stands just outside the pond's bank
      Subject& s = focus.mark;
      s.picture = pictures::kPondMark;
      s.x = float(site.x) - kAround;
      s.y = float(site.y) - kAround;
      s.w = float(data::kSiteW) + 2 * kAround;
      s.h = float(data::kSiteH) + 2 * kAround;
      focus.markCaption = "Pond " + std::to_string(open.pond);
    }
    return true;
  }

  // What belongs to a plot the level never builds is drawn faint: it never comes to life.
  double opacity(const Clip& c) const override { return closedPondPart(c) > 0 ? kClosedPartOpacity : 1.0; }

  bool dress(const Clip& c, const sdl::Focus* within, Subject& s) const override {
    // An open dialog's drop zone shows only while its truck waits for the player.
    const bool dialogZone = within && s.picture == pictures::kDropZone;
    if (dialogZone && !within->ready) return false;
    if (dialogZone) s.title = within->title;
    s.shownRows = dialOpenPonds(c);
    return true;
  }

  // The quit and leave dialogs dim the screen behind them.
  bool dimsStage(const Clip& c) const override {
    if (c.parent().isNull() || !c.parent().parent().isNull() || c.frame() <= 1) return false;
    for (const data::ExitDialog& d : data::kExitDialogs)
      if (c.name() == d.instance) return true;
    return false;
  }

  bool backdrop(std::string_view picture) const override { return picture == pictures::kBackground; }

  bool keptClear(const Clip& c, const Subject& s) const override {
    if (c.kind().button || c.hasPressHandler()) return true;
    for (const char* p : {pictures::kNotice, pictures::kHint, pictures::kPanel, pictures::kButton, pictures::kTitle})
      if (s.picture == p) return true;
    return false;
  }

  void draw(Canvas& cv, const Subject& s) const override { drawPicture(cv, s); }

  void drawField(Canvas& cv, const Subject& s) const override {
    Subject words = s;
    // On a picture of its own (a panel, a button) the words take the ink that reads on it.
    if (!s.picture.empty() && s.picture != pictures::kText) {
      Rgba under = s.color ? Rgba::hex(s.color) : Rgba{255, 246, 226, 255};
      words.color = int(under.r) + under.g + under.b < 380 ? 0xFFFFFFFFu : 0x3A2A1AFFu;
    }
    drawFieldText(cv, words);
  }

  bool still(const Subject& s) const override { return stillPicture(s); }
  bool hasGround(const Subject& s) const override { return pictureHasGround(s); }
  bool followsFrame(const Subject& s) const override { return pictureFollowsFrame(s); }
  double shownSeconds(const Subject& s) const override { return desktop::shownSeconds(s); }
  double lookStepSeconds(const Subject& s) const override { return desktop::lookStepSeconds(s); }

  void drawIcon(Painter& p, float size) const override { drawAppIcon(p, size); }
  bool bannerSpot(const std::vector<Rect>& keepClear, float& x, float& y) const override {
    return desktop::bannerSpot(keepClear, x, y);
  }
  void drawBanner(Canvas& cv, float x, float y) const override { drawBannerStrip(cv, x, y); }
};

}  // namespace

const sdl::SceneLook& gameLook() {
  static const GameLook look;
  return look;
}

}  // namespace ff::desktop
