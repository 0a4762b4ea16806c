#include "platform/sdl/renderer.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "data/pictures.hpp"

#include "platform/sdl/pictures.hpp"

namespace ff::sdl {

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, bool fonts)
    : renderer_(renderer), paint_(renderer), text_(renderer, fonts) {}

SceneRenderer::~SceneRenderer() {
  for (Backdrop& b : backdrops_)
    if (b.texture) SDL_DestroyTexture(b.texture);
}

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
    SDL_Texture* before = SDL_GetRenderTarget(renderer_);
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
      drawPicture(cv, at);
      paint_.setOpacity(opacity);
      SDL_SetRenderTarget(renderer_, before);
    } else if (b.texture) {
      SDL_DestroyTexture(b.texture);
      b.texture = nullptr;
    }
    backdrops_.push_back(std::move(b));
    it = backdrops_.end() - 1;
  }
  it->lastUsed = frame_;
  if (!it->texture) {
    Canvas cv{paint_, text_};
    drawPicture(cv, s);
    return;
  }
  double a = paint_.opacity();
  SDL_SetTextureBlendMode(it->texture, a >= 0.999 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetTextureAlphaMod(it->texture, uint8_t(std::clamp(a, 0.0, 1.0) * 255));
  SDL_FRect dst{s.x, s.y, s.w, s.h};
  SDL_RenderCopyF(renderer_, it->texture, nullptr, &dst);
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

void SceneRenderer::drawClip(const Clip& c, float originX, float originY, double alpha, double seconds) {
  if (!c.visible() || !c.alive()) return;
  // A drag handle waits fully transparent over the spot where its item is pictured; the
  // desktop paints that item there, so that the player sees what to pick up.
  bool waitingHandle = c.alpha() <= 0 && c.hasPressHandler() && c.kind().look.hasBox();
  double a = alpha * (waitingHandle ? 1.0 : std::clamp(c.alpha(), 0.0, 1.0));
  float ox = originX + float(c.x()), oy = originY + float(c.y());
  if (a > 0.004) {
    const Look& look = c.kind().look;
    Subject s;
    s.picture = look.picture;
    s.x = ox + look.ox;
    s.y = oy + look.oy;
    s.w = look.w;
    s.h = look.h;
    s.color = look.color;
    s.caption = look.caption;
    s.fontSize = look.fontSize;
    s.frame = c.frame();
    s.frames = c.totalFrames();
    s.seconds = seconds;
    s.playing = c.playing();
    s.hovered = &c == hovered_;
    s.held = s.hovered && held_;
    s.field = c.kind().textField ? &c : nullptr;
    captionRoom(c, ox, oy, s);
    Canvas cv{paint_, text_};
    paint_.setOpacity(a);
    if (s.picture == pictures::kBackground && look.hasBox())
      drawBackdrop(s);
    else if (!s.picture.empty() && look.hasBox())
      drawPicture(cv, s);
    if (s.field) {
      // On a picture of its own (a panel, a button) the words take the ink that reads on it.
      if (!s.picture.empty() && s.picture != "text") {
        Rgba under = look.color ? Rgba::hex(look.color) : Rgba{255, 246, 226, 255};
        s.color = int(under.r) + under.g + under.b < 380 ? 0xFFFFFFFFu : 0x3A2A1AFFu;
      }
      drawFieldText(cv, s);
    }
  }
  for (const auto& child : c.children())
    if (child.get() != dragged_) drawClip(*child, ox, oy, a, seconds);
}

void SceneRenderer::drawDragged(const Stage& stage, double seconds) {
  // What the player carries is drawn over everything else, at its place in the tree.
  const Clip* d = dragged_;
  if (!d || !d->shownOnScreen()) return;
  double alpha = 1;
  for (const Clip* p = &d->parent(); p && !p->isNull(); p = &p->parent()) alpha *= std::clamp(p->alpha(), 0.0, 1.0);
  const Clip& parent = d->parent();
  float ox = parent.isNull() ? 0 : float(stage.globalX(parent)), oy = parent.isNull() ? 0 : float(stage.globalY(parent));
  dragged_ = nullptr;
  drawClip(*d, ox, oy, alpha, seconds);
}

void SceneRenderer::draw(const Stage& stage, bool banner) {
  float sx = 1, sy = 1;
  SDL_RenderGetScale(renderer_, &sx, &sy);
  float scale = std::max(0.25f, std::min(sx, sy));
  scale_ = scale;
  ++frame_;
  paint_.setFeather(1.0f / scale);
  text_.setScale(scale);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, 18, 22, 28, 255);
  SDL_RenderClear(renderer_);
  SDL_SetRenderDrawColor(renderer_, 143, 211, 244, 255);
  SDL_FRect stageRect{0, 0, float(kStageWidth), float(kStageHeight)};
  SDL_RenderFillRectF(renderer_, &stageRect);
  double seconds = double(stage.now()) / double(kUnitsPerMs) / 1000.0;
  if (stage.launched()) {
    dragged_ = stage.dragged();
    drawClip(stage.root(), 0, 0, 1.0, seconds);
    drawDragged(stage, seconds);
  }
  if (banner) {
    paint_.setOpacity(1);
    Canvas cv{paint_, text_};
    drawBannerStrip(cv);
  }
  text_.endFrame();
}

bool SceneRenderer::screenshot(const Stage& stage, bool banner, const std::string& path) {
  const int w = int(kStageWidth), h = int(kStageHeight);
  SDL_Texture* target = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!target) return false;
  SDL_Texture* before = SDL_GetRenderTarget(renderer_);
  bool ok = false;
  if (SDL_SetRenderTarget(renderer_, target) == 0) {
    draw(stage, banner);
    if (SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)) {
      ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0 &&
           IMG_SavePNG(shot, path.c_str()) == 0;
      SDL_FreeSurface(shot);
    }
    SDL_SetRenderTarget(renderer_, before);
  }
  SDL_DestroyTexture(target);
  return ok;
}

}  // namespace ff::sdl
