#include "platform/sdl/renderer.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "platform/sdl/png_file.hpp"
#include "platform/sdl/redraw.hpp"

namespace ff::sdl {

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, const SceneLook& look, bool fonts)
    : renderer_(renderer), look_(look), paint_(renderer), text_(renderer, fonts) {}

SceneRenderer::~SceneRenderer() {
  for (Backdrop& b : backdrops_)
    if (b.texture) SDL_DestroyTexture(b.texture);
  for (auto& [key, still] : stills_)
    if (still.texture) SDL_DestroyTexture(still.texture);
}

namespace {

// Drawing into a texture and back. SDL gives a texture target a viewport and scale of its own
// and gives a texture target that is left neither back: the target drawn on before (an
// off-screen window's picture) gets its viewport and scale again, exactly.
class TargetKept {
 public:
  explicit TargetKept(SDL_Renderer* r) : r_(r), target_(SDL_GetRenderTarget(r)) {
    SDL_RenderGetScale(r, &sx_, &sy_);
    SDL_RenderSetScale(r, 1, 1);  // the viewport is read at the scale set
    SDL_RenderGetViewport(r, &viewport_);
    SDL_RenderSetScale(r, sx_, sy_);
  }
  ~TargetKept() {
    SDL_SetRenderTarget(r_, target_);
    SDL_RenderSetScale(r_, 1, 1);
    SDL_RenderSetViewport(r_, &viewport_);
    SDL_RenderSetScale(r_, sx_, sy_);
  }
  TargetKept(const TargetKept&) = delete;
  TargetKept& operator=(const TargetKept&) = delete;

 private:
  SDL_Renderer* r_;
  SDL_Texture* target_;
  SDL_Rect viewport_{};
  float sx_ = 1, sy_ = 1;
};

}  // namespace

void SceneRenderer::drawBackdrop(const Subject& s) {
  char head[96];
  std::snprintf(head, sizeof head, "%08x|%.0f|%.0f|%.1f|%.3f|", unsigned(s.color), s.w, s.h, s.fontSize, scale_);
  std::string key = std::string(head) + std::string(s.caption);
  auto it = std::find_if(backdrops_.begin(), backdrops_.end(), [&](const Backdrop& b) { return b.key == key; });
  if (it == backdrops_.end()) {
    constexpr size_t kKept = 4;
    if (backdrops_.size() >= kKept) {
      auto oldest = std::min_element(backdrops_.begin(), backdrops_.end(),
                                     [](const Backdrop& a, const Backdrop& b) { return a.lastUsed < b.lastUsed; });
      if (oldest->texture) SDL_DestroyTexture(oldest->texture);
      backdrops_.erase(oldest);
    }
    Backdrop b;
    b.key = key;
    int tw = int(std::ceil(s.w * scale_)), th = int(std::ceil(s.h * scale_));
    b.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, tw, th);
    std::optional<TargetKept> kept(renderer_);
    if (b.texture && SDL_SetRenderTarget(renderer_, b.texture) == 0) {
      SDL_RenderSetScale(renderer_, float(tw) / s.w, float(th) / s.h);
      SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
      SDL_RenderClear(renderer_);
      Subject at = s;
      at.x = 0;
      at.y = 0;
      double opacity = paint_.opacity();
      paint_.setOpacity(1);
      Canvas cv{paint_, text_};
      look_.draw(cv, at);
      paint_.setOpacity(opacity);
    } else if (b.texture) {
      SDL_DestroyTexture(b.texture);
      b.texture = nullptr;
    }
    kept.reset();
    backdrops_.push_back(std::move(b));
    it = backdrops_.end() - 1;
  }
  it->lastUsed = frame_;
  if (!it->texture) {
    // Drawn straight, over an opaque ground: what lies under a backdrop is never drawn.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_FRect ground{s.x, s.y, s.w, s.h};
    SDL_RenderFillRectF(renderer_, &ground);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    Canvas cv{paint_, text_};
    look_.draw(cv, s);
    return;
  }
  double a = paint_.opacity();
  SDL_SetTextureBlendMode(it->texture, a >= 0.999 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetTextureAlphaMod(it->texture, uint8_t(std::clamp(a, 0.0, 1.0) * 255));
  SDL_FRect dst{s.x, s.y, s.w, s.h};
  SDL_RenderCopyF(renderer_, it->texture, nullptr, &dst);
}

// Room around a still picture's box for what it draws outside it (shadows, outlines).
constexpr float kStillMargin = 24;

// Where a still picture's texture goes: whole device pixels, the picture's own place in the
// last quarter pixel kept in its texture, so that the copy lands where a drawing would.
struct StillPlace {
  int x = 0, y = 0;            // device pixel of the texture's top left corner
  float fracX = 0, fracY = 0;  // the box's offset within its first pixel
  int margin = 0;              // device pixels
};

static StillPlace stillPlace(const Subject& s, float scale) {
  StillPlace p;
  p.margin = int(std::ceil(kStillMargin * scale));
  float dx = s.x * scale, dy = s.y * scale;
  p.fracX = std::round((dx - std::floor(dx)) * 4) / 4;
  p.fracY = std::round((dy - std::floor(dy)) * 4) / 4;
  p.x = int(std::floor(dx)) - p.margin;
  p.y = int(std::floor(dy)) - p.margin;
  return p;
}

bool SceneRenderer::drawStill(const Subject& s) {
  if (!look_.still(s)) return false;
  const bool byFrame = look_.followsFrame(s);
  const StillPlace place = stillPlace(s, scale_);
  char head[192];
  std::snprintf(head, sizeof head, "%.*s|%d|%.1f|%.1f|%08x|%.1f|%d|%d|%d%d%d|%.1f|%.1f|%.1f|%.1f|%.3f|%.2f|%.2f|%.2f|",
                int(s.picture.size()), s.picture.data(), int(s.layer), s.w, s.h, unsigned(s.color), s.fontSize,
                byFrame ? s.frame : 0, byFrame ? s.frames : 0, byFrame && s.playing, int(s.hovered), int(s.held),
                s.freeX - s.x, s.freeY - s.y, s.freeW, s.freeH, scale_, look_.shownSeconds(s), place.fracX,
                place.fracY);
  stillKey_.assign(head);
  stillKey_.append(s.caption);
  stillKey_.append("|");
  stillKey_.append(s.title);
  stillKey_.push_back(char('0' + s.shownRows));
  auto it = stills_.find(stillKey_);
  if (it == stills_.end()) {
    stills_.emplace(stillKey_, Still{nullptr, {}, frame_});
    return false;
  }
  Still& still = it->second;
  if (!still.texture) {
    bool seenLastFrame = still.lastUsed + 1 >= frame_;
    still.lastUsed = frame_;
    if (!seenLastFrame) return false;
    const int tw = int(std::ceil(s.w * scale_ + place.fracX)) + 2 * place.margin;
    const int th = int(std::ceil(s.h * scale_ + place.fracY)) + 2 * place.margin;
    Subject at = s;
    at.x = (float(place.margin) + place.fracX) / scale_;
    at.y = (float(place.margin) + place.fracY) / scale_;
    at.freeX = s.freeX - s.x + at.x;
    at.freeY = s.freeY - s.y + at.y;
    if (!makeTexture(
            tw, th, [this, &at](Canvas& cv) { look_.draw(cv, at); }, still))
      return false;
  }
  still.lastUsed = frame_;
  copyStill(still, place.x, place.y);
  return true;
}

void SceneRenderer::copyStill(const Still& still, int deviceX, int deviceY) {
  const uint8_t alpha = uint8_t(std::clamp(paint_.opacity(), 0.0, 1.0) * 255 + 0.5);
  SDL_SetTextureAlphaMod(still.texture, alpha);
  for (const StillPart& part : still.parts) {
    SDL_SetTextureBlendMode(still.texture, part.opaque && alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_FRect dst{float(deviceX + part.rect.x) / scale_, float(deviceY + part.rect.y) / scale_,
                  float(part.rect.w) / scale_, float(part.rect.h) / scale_};
    SDL_RenderCopyF(renderer_, still.texture, &part.rect, &dst);
  }
}

void SceneRenderer::stamp(const std::string& key, float x, float y, float w, float h,
                          const std::function<void(Canvas&, float, float)>& draw) {
  const int margin = 2;  // device pixels, for the soft rim
  char head[48];
  std::snprintf(head, sizeof head, "stamp|%.3f|", scale_);
  stillKey_.assign(head);
  stillKey_.append(key);
  Still& still = stills_[stillKey_];
  const float pad = float(margin) / scale_;
  if (!still.texture && !makeTexture(
                            int(std::ceil(w * scale_)) + 2 * margin, int(std::ceil(h * scale_)) + 2 * margin,
                            [&](Canvas& cv) { draw(cv, pad, pad); }, still)) {
    Canvas cv{paint_, text_};
    draw(cv, x, y);
    return;
  }
  still.lastUsed = frame_;
  copyStill(still, int(std::lround(x * scale_)) - margin, int(std::lround(y * scale_)) - margin);
}

bool SceneRenderer::makeTexture(int tw, int th, const std::function<void(Canvas&)>& draw, Still& still) {
  SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, tw, th);
  if (!texture) return false;
  std::optional<TargetKept> kept(renderer_);
  if (SDL_SetRenderTarget(renderer_, texture) != 0) {
    SDL_DestroyTexture(texture);
    return false;
  }
  SDL_RenderSetScale(renderer_, scale_, scale_);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
  double opacity = paint_.opacity();
  paint_.setOpacity(1);
  Canvas cv{paint_, text_};
  draw(cv);
  paint_.setOpacity(opacity);
  // Blending onto a clear texture leaves each pixel's colour multiplied by its opacity; divided
  // back out, the texture blends onto the stage as the shapes themselves would have.
  SDL_RenderSetScale(renderer_, 1, 1);
  std::vector<Uint32> pixels(size_t(tw) * size_t(th));
  bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), tw * 4) == 0;
  kept.reset();
  if (!ok) {
    SDL_DestroyTexture(texture);
    return false;
  }
  // Tiles that are empty are left out of every copy; tiles that are opaque throughout are
  // copied without blending (an outline's middle or a panel's inside costs next to nothing).
  constexpr int kTile = 16;
  still.parts.clear();
  for (int ty = 0; ty < th; ty += kTile) {
    const int h = std::min(kTile, th - ty);
    for (int tx = 0; tx < tw; tx += kTile) {
      const int w = std::min(kTile, tw - tx);
      bool any = false, opaque = true;
      for (int y = ty; y < ty + h; ++y)
        for (int x = tx; x < tx + w; ++x) {
          Uint32& px = pixels[size_t(y) * size_t(tw) + size_t(x)];
          const Uint32 a = px >> 24;
          any = any || a > 0;
          // Shapes blended over opaque ones leave 250-254 where 255 was meant: that is opaque.
          opaque = opaque && a >= 250;
          if (a == 0 || a == 255) continue;
          auto straight = [a](Uint32 c) { return std::min<Uint32>(255, (c * 255 + a / 2) / a); };
          const Uint32 kept = a >= 250 ? 255 : a;
          px =
              (kept << 24) | (straight((px >> 16) & 255) << 16) | (straight((px >> 8) & 255) << 8) | straight(px & 255);
        }
      if (!any) continue;
      StillPart* last = still.parts.empty() ? nullptr : &still.parts.back();
      if (last && last->opaque == opaque && last->rect.y == ty && last->rect.x + last->rect.w == tx)
        last->rect.w += w;
      else
        still.parts.push_back({SDL_Rect{tx, ty, w, h}, opaque});
    }
  }
  SDL_UpdateTexture(texture, nullptr, pixels.data(), tw * 4);
  still.texture = texture;
  return true;
}

void SceneRenderer::drawOverGround(const Subject& s) {
  Canvas cv{paint_, text_};
  Subject part = s;
  part.layer = Layer::Ground;
  if (!drawStill(part)) look_.draw(cv, part);
  part.layer = Layer::Motion;
  cv.stamps = this;
  look_.draw(cv, part);
}

// Pictures not shown for ten seconds are let go (a ripple's steps come round every three).
void SceneRenderer::dropUnusedStills() {
  for (auto it = stills_.begin(); it != stills_.end();) {
    if (it->second.lastUsed + 240 < frame_) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = stills_.erase(it);
    } else {
      ++it;
    }
  }
}

// The room a caption has beside or above what is drawn over the clip's box: its own shown
// children, and the shown siblings placed after it (a field laid over a panel).
static void captionRoom(const Clip& c, float ox, float oy, Subject& s) {
  s.freeX = s.x;
  s.freeY = s.y;
  s.freeW = s.w;
  s.freeH = s.h;
  if (s.caption.empty()) return;
  float left = s.x + s.w, top = s.y + s.h;
  bool covered = false;
  auto cover = [&](const Clip& other, float originX, float originY) {
    const Look& l = other.kind().look;
    if (!other.visible() || !l.hasBox() || other.alpha() <= 0) return;
    float x = originX + float(other.x()) + l.ox, y = originY + float(other.y()) + l.oy;
    if (x >= s.x + s.w || y >= s.y + s.h || x + l.w <= s.x || y + l.h <= s.y) return;
    covered = true;
    left = std::min(left, x);
    top = std::min(top, y);
  };
  for (const auto& child : c.children()) cover(*child, ox, oy);
  const Clip& parent = c.parent();
  if (!parent.isNull()) {
    float px = ox - float(c.x()), py = oy - float(c.y());
    bool after = false;
    for (const auto& sibling : parent.children()) {
      if (after) cover(*sibling, px, py);
      after = after || sibling.get() == &c;
    }
  }
  if (!covered) return;
  float leftFree = left - s.x, topFree = top - s.y;
  if (topFree >= s.h * 0.25f && topFree * s.w >= leftFree * s.h) {
    s.freeH = topFree;
  } else if (leftFree >= s.w * 0.25f) {
    s.freeW = leftFree;
  }
}

// Whether the clip at this origin and opacity is a backdrop that hides the whole stage: it is
// copied opaque from its texture (or drawn over an opaque ground).
static bool coversStage(const SceneLook& look, const Clip& c, float ox, float oy, double alpha) {
  const Look& l = c.kind().look;
  return look.backdrop(l.picture) && l.hasBox() && alpha >= 0.999 && ox + l.ox <= 0 && oy + l.oy <= 0 &&
         ox + l.ox + l.w >= kStageWidth && oy + l.oy + l.h >= kStageHeight;
}

// The last clip in drawing order that hides the whole stage (null for none), left of the walk
// of drawClip.
static const Clip* lastCover(const SceneLook& look, const Clip& c, float originX, float originY, double alpha,
                             const Clip* dragged, const Clip* found) {
  if (!c.visible() || !c.alive()) return found;
  const double a = alpha * std::clamp(c.alpha(), 0.0, 1.0);
  const float ox = originX + float(c.x()), oy = originY + float(c.y());
  if (coversStage(look, c, ox, oy, a)) found = &c;
  for (const auto& child : c.children())
    if (child.get() != dragged) found = lastCover(look, *child, ox, oy, a, dragged, found);
  return found;
}

void SceneRenderer::drawClip(const Clip& c, float originX, float originY, double alpha, double seconds) {
  if (!c.visible() || !c.alive()) return;
  if (&c == hiddenUntil_) hiddenUntil_ = nullptr;  // from here on everything shows
  // A drag handle waits fully transparent over the spot where its item is pictured; the
  // desktop paints that item there, so that the player sees what to pick up.
  bool waitingHandle = c.alpha() <= 0 && c.hasPressHandler() && c.kind().look.hasBox();
  double a = alpha * (waitingHandle ? 1.0 : std::clamp(c.alpha(), 0.0, 1.0));
  a *= look_.opacity(c);
  float ox = originX + float(c.x()), oy = originY + float(c.y());
  const Look& look = c.kind().look;
  Subject s;
  s.picture = look.picture;
  if (a > 0.004 && !hiddenUntil_ && look_.dress(c, focus_, s)) {
    s.x = ox + look.ox;
    s.y = oy + look.oy;
    s.w = look.w;
    s.h = look.h;
    s.color = look.color;
    s.caption = look.caption;
    s.fontSize = look.fontSize;
    s.frame = c.frame();
    s.frames = c.frameCount();
    s.seconds = seconds;
    s.playing = c.playing();
    s.hovered = &c == hovered_;
    s.held = s.hovered && held_;
    s.field = c.kind().textField ? &c : nullptr;
    captionRoom(c, ox, oy, s);
    if (double step = look_.lookStepSeconds(s); step > 0)
      nextLook_ = std::min(nextLook_, sdl::nextLookAt(seconds, step));
    Canvas cv{paint_, text_};
    paint_.setOpacity(a);
    if (look_.backdrop(s.picture) && look.hasBox())
      drawBackdrop(s);
    else if (!s.picture.empty() && look.hasBox() && look_.hasGround(s))
      drawOverGround(s);
    else if (!s.picture.empty() && look.hasBox() && !drawStill(s))
      look_.draw(cv, s);
    if (s.field) look_.drawField(cv, s);
  }
  for (const auto& child : c.children()) {
    if (child.get() == dragged_) continue;
    Focus focus;
    if (!child->visible() || !look_.focus(*child, focus)) {
      drawClip(*child, ox, oy, a, seconds);
      continue;
    }
    if (!focus.mark.picture.empty()) drawMark(focus, ox, oy, a * std::clamp(child->alpha(), 0.0, 1.0));
    const Focus* outer = focus_;
    focus_ = &focus;
    drawClip(*child, ox, oy, a, seconds);
    focus_ = outer;
  }
}

void SceneRenderer::drawMark(const Focus& focus, float parentX, float parentY, double alpha) {
  if (alpha <= 0.004) return;
  Subject s = focus.mark;
  s.x += parentX;
  s.y += parentY;
  s.caption = focus.markCaption;
  paint_.setOpacity(alpha);
  if (!drawStill(s)) {
    Canvas cv{paint_, text_};
    look_.draw(cv, s);
  }
}

void SceneRenderer::drawDragged(const Stage& stage, double seconds) {
  // What the player carries is drawn over everything else, at its place in the tree.
  const Clip* d = dragged_;
  if (!d || !d->shownOnScreen()) return;
  double alpha = 1;
  for (const Clip* p = &d->parent(); p && !p->isNull(); p = &p->parent()) alpha *= std::clamp(p->alpha(), 0.0, 1.0);
  const Clip& parent = d->parent();
  float ox = parent.isNull() ? 0 : float(stage.globalX(parent)),
        oy = parent.isNull() ? 0 : float(stage.globalY(parent));
  dragged_ = nullptr;
  drawClip(*d, ox, oy, alpha, seconds);
}

void SceneRenderer::draw(const Stage& stage) {
  float sx = 1, sy = 1;
  SDL_RenderGetScale(renderer_, &sx, &sy);
  float scale = std::max(0.25f, std::min(sx, sy));
  scale_ = scale;
  ++frame_;
  paint_.setFeather(1.0f / scale);
  text_.setScale(scale);
  // Every stage pixel is filled once: by the last backdrop that hides the whole stage, or by
  // the sky colour where none does; what a backdrop hides is not drawn at all.
  dragged_ = stage.launched() ? stage.dragged() : nullptr;
  hiddenUntil_ = stage.launched() ? lastCover(look_, stage.root(), 0, 0, 1.0, dragged_, nullptr) : nullptr;
  if (!hiddenUntil_) {
    SDL_SetRenderDrawColor(renderer_, 143, 211, 244, 255);
    SDL_FRect stageRect{0, 0, float(kStageWidth), float(kStageHeight)};
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);  // opaque: no need to blend each pixel
    SDL_RenderFillRectF(renderer_, &stageRect);
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  double seconds = double(stage.now()) / double(kUnitsPerMs) / 1000.0;
  focus_ = nullptr;
  nextLook_ = INFINITY;
  if (stage.launched()) {
    drawClip(stage.root(), 0, 0, 1.0, seconds);
    drawDragged(stage, seconds);
  }
  text_.endFrame();
  dropUnusedStills();
}

void SceneRenderer::drawWindow(const Stage& stage, bool banner, int outputW, int outputH) {
  const StageFit f = fitStage(outputW, outputH);
  SDL_RenderSetScale(renderer_, 1, 1);
  SDL_RenderSetViewport(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 18, 22, 28, 255);
  for (const SDL_Rect& bar : f.bars)
    if (bar.w > 0 && bar.h > 0) SDL_RenderFillRect(renderer_, &bar);
  if (f.band.h > 0) {
    SDL_RenderFillRect(renderer_, &f.band);
    if (banner) {
      // The banner fills its band, drawn at the stage's scale.
      SDL_RenderSetViewport(renderer_, &f.band);
      SDL_RenderSetScale(renderer_, f.scale, f.scale);
      SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
      paint_.setOpacity(1);
      paint_.setFeather(1.0f / f.scale);
      text_.setScale(f.scale);
      Canvas cv{paint_, text_};
      look_.drawBanner(cv, float(f.band.w) / f.scale, float(f.band.h) / f.scale);
      SDL_RenderSetScale(renderer_, 1, 1);  // a viewport is given at the scale set
    }
  }
  SDL_RenderSetViewport(renderer_, &f.stage);
  SDL_RenderSetScale(renderer_, f.scale, f.scale);
  draw(stage);
}

bool SceneRenderer::screenshot(const Stage& stage, bool banner, const std::string& path, int w, int h) {
  // Read in the PNG's own byte order (red first), so that the encoder takes the pixels as they
  // are instead of converting a copy; the drawing's texture is let go before the encoding.
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!shot) return false;
  SDL_Texture* target = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  bool ok = false;
  if (target) {
    SDL_Texture* before = SDL_GetRenderTarget(renderer_);
    if (SDL_SetRenderTarget(renderer_, target) == 0) {
      drawWindow(stage, banner, w, h);
      SDL_RenderSetViewport(renderer_, nullptr);
      SDL_RenderSetScale(renderer_, 1, 1);
      ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0;
      SDL_SetRenderTarget(renderer_, before);
    }
    SDL_DestroyTexture(target);
  }
  std::string why;
  if (ok && !writePng(shot, path, why)) {
    SDL_SetError("%s", why.c_str());
    ok = false;
  }
  SDL_FreeSurface(shot);
  return ok;
}

}  // namespace ff::sdl
