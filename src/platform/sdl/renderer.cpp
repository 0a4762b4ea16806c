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

SceneRenderer::~SceneRenderer() { dropAll(); }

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

// A picture hides what is drawn under it once it has looked the same in the same place for a
// second of drawings: one that changes often (a clock's hand) would have drawings done twice.
constexpr int kSteadyCover = 24;
// A backdrop is cut round the pictures over it into no more pieces than about this.
constexpr size_t kMostPieces = 48;

void SceneRenderer::drawBackdrop(const Subject& s) {
  // Opaque: kept in the format of what it is copied onto, a plain copy of its rows.
  const Uint32 format = SDL_GetRenderTarget(renderer_) ? Uint32(SDL_PIXELFORMAT_ARGB8888) : targetFormat_;
  key_.clear().add(s.color).add(s.w, 1).add(s.h, 1).add(s.fontSize, 10).add(scale_, 1000).add(format).add(s.caption);
  auto it =
      std::find_if(backdrops_.begin(), backdrops_.end(), [&](const Backdrop& b) { return b.key == key_.bytes(); });
  if (it == backdrops_.end()) {
    constexpr size_t kKept = 4;
    if (backdrops_.size() >= kKept) {
      auto oldest = std::min_element(backdrops_.begin(), backdrops_.end(),
                                     [](const Backdrop& a, const Backdrop& b) { return a.lastUsed < b.lastUsed; });
      if (oldest->texture) SDL_DestroyTexture(oldest->texture);
      backdrops_.erase(oldest);
    }
    ++made_;
    Backdrop b;
    b.key = key_.bytes();
    // Device pixels to the pixel: copied with no pixel converted or scaled.
    const SDL_Rect at = devicePixels(s.x, s.y, s.w, s.h);
    const int tw = at.w, th = at.h;
    b.texture = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, tw, th);
    std::optional<TargetKept> targetKept(renderer_);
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
    targetKept.reset();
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
  const SDL_Rect dst = devicePixels(s.x, s.y, s.w, s.h);
  if (!hiding_ || a < 0.999) {
    copyToDevice(it->texture, nullptr, dst);
    return;
  }
  // Opaque under everything: what the steady opaque pictures over it hide is left out.
  pieces_.assign(1, dst);
  for (const Cover& c : lastCovers_) {
    if (c.order <= order_ || c.steadyFor < kSteadyCover || pieces_.size() > kMostPieces) continue;
    bool used = false;
    for (size_t i = pieces_.size(); i-- > 0;) {
      SDL_Rect under;
      const SDL_Rect piece = pieces_[i];
      if (!SDL_IntersectRect(&piece, &c.core, &under)) continue;
      used = true;
      pieces_[i] = pieces_.back();
      pieces_.pop_back();
      const int bottom = piece.y + piece.h, right = piece.x + piece.w;
      if (under.y > piece.y) pieces_.push_back({piece.x, piece.y, piece.w, under.y - piece.y});
      if (under.y + under.h < bottom)
        pieces_.push_back({piece.x, under.y + under.h, piece.w, bottom - under.y - under.h});
      if (under.x > piece.x) pieces_.push_back({piece.x, under.y, under.x - piece.x, under.h});
      if (under.x + under.w < right)
        pieces_.push_back({under.x + under.w, under.y, right - under.x - under.w, under.h});
    }
    if (used) assumed_.push_back({c.core, order_});
  }
  for (const SDL_Rect& piece : pieces_) {
    const SDL_Rect from{piece.x - dst.x, piece.y - dst.y, piece.w, piece.h};
    copyToDevice(it->texture, &from, piece);
  }
}

SDL_Rect SceneRenderer::devicePixels(float x, float y, float w, float h) const {
  const int left = int(std::lround(x * scale_)), top = int(std::lround(y * scale_));
  return SDL_Rect{left, top, int(std::lround((x + w) * scale_)) - left, int(std::lround((y + h) * scale_)) - top};
}

// Copied at the scale of one, so that a texture made at device size lands on whole device
// pixels at its own size: SDL's software renderer would cut a scaled place down to whole pixels
// and then stretch the texture by a pixel to fit.
void SceneRenderer::copyToDevice(SDL_Texture* texture, const SDL_Rect* from, const SDL_Rect& to) {
  float sx = 1, sy = 1;
  SDL_RenderGetScale(renderer_, &sx, &sy);
  SDL_RenderSetScale(renderer_, 1, 1);
  SDL_RenderCopy(renderer_, texture, from, &to);
  SDL_RenderSetScale(renderer_, sx, sy);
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
  const StillPlace place = stillPlace(s, scale_);
  // Drawn again in the same frame, each picture is drawn as the first time (a picture seen for
  // the second time is kept on its first drawing only).
  if (replaying_) {
    const Still* copied = replayAt_ < copied_.size() ? copied_[replayAt_] : nullptr;
    ++replayAt_;
    if (copied) copyStill(*copied, place.x, place.y, true);
    return copied != nullptr;
  }
  const Still* copied = copyKept(s, place);
  copied_.push_back(copied);
  return copied != nullptr;
}

const SceneRenderer::Still* SceneRenderer::copyKept(const Subject& s, const StillPlace& place) {
  const bool byFrame = look_.followsFrame(s);
  key_.clear().add(s.picture).add(s.layer).add(s.w, 10).add(s.h, 10).add(s.color).add(s.fontSize, 10);
  key_.add(byFrame ? s.frame : 0).add(byFrame ? s.frames : 0).add(byFrame && s.playing).add(s.hovered).add(s.held);
  key_.add(s.freeX - s.x, 10).add(s.freeY - s.y, 10).add(s.freeW, 10).add(s.freeH, 10).add(scale_, 1000);
  key_.add(look_.shownSeconds(s), 100).add(place.fracX, 100).add(place.fracY, 100);
  key_.add(s.caption).add(s.title).add(s.shownRows);
  auto it = stills_.find(key_.bytes());
  if (it == stills_.end()) {
    ++made_;
    Still seen;
    seen.lastUsed = frame_;
    seen.timed = look_.shownSeconds(s) != 0;
    stills_.emplace(key_.bytes(), std::move(seen));
    return nullptr;
  }
  Still& still = it->second;
  if (!still.texture) {
    bool seenLastFrame = still.lastUsed + 1 >= frame_;
    still.lastUsed = frame_;
    if (!seenLastFrame) return nullptr;
    const int tw = int(std::ceil(s.w * scale_ + place.fracX)) + 2 * place.margin;
    const int th = int(std::ceil(s.h * scale_ + place.fracY)) + 2 * place.margin;
    Subject at = s;
    at.x = (float(place.margin) + place.fracX) / scale_;
    at.y = (float(place.margin) + place.fracY) / scale_;
    at.freeX = s.freeX - s.x + at.x;
    at.freeY = s.freeY - s.y + at.y;
    if (!makeTexture(
            tw, th, [this, &at](Canvas& cv) { look_.draw(cv, at); }, still))
      return nullptr;
  }
  still.lastUsed = frame_;
  copyStill(still, place.x, place.y, true);
  return &still;
}

// Whether a holds all of b.
static bool holds(const SDL_Rect& a, const SDL_Rect& b) {
  return b.x >= a.x && b.y >= a.y && b.x + b.w <= a.x + a.w && b.y + b.h <= a.y + a.h;
}

const SceneRenderer::Cover* SceneRenderer::coverOver(const SDL_Rect& box) const {
  for (const Cover& c : lastCovers_)
    if (c.order > order_ && c.steadyFor >= kSteadyCover && SDL_HasIntersection(&c.core, &box)) return &c;
  return nullptr;
}

void SceneRenderer::copyStill(const Still& still, int deviceX, int deviceY, bool mayCover) {
  const uint8_t alpha = uint8_t(std::clamp(paint_.opacity(), 0.0, 1.0) * 255 + 0.5);
  SDL_SetTextureAlphaMod(still.texture, alpha);
  float sx = 1, sy = 1;
  SDL_RenderGetScale(renderer_, &sx, &sy);
  SDL_RenderSetScale(renderer_, 1, 1);  // whole device pixels: see copyToDevice
  const SDL_Point at{deviceX + still.origin.x, deviceY + still.origin.y};
  // A part that an opaque picture drawn later in the last drawing hid (steady in its place) is
  // left out where it lies under it; the drawing checks at its end that such a picture came
  // again over it, and draws everything again if none did.
  const Cover* cover = nullptr;
  if (hiding_) {
    const SDL_Rect box{at.x, at.y, still.width, still.height};
    cover = coverOver(box);
    if (cover) assumed_.push_back({cover->core, order_});
  }
  for (const StillPart& part : still.parts) {
    const SDL_Rect dst{at.x + part.rect.x, at.y + part.rect.y, part.rect.w, part.rect.h};
    const bool opaque = part.opaque && alpha == 255;
    SDL_SetTextureBlendMode(still.texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    auto copy = [&](const SDL_Rect& to) {
      const SDL_Rect from{to.x - at.x, to.y - at.y, to.w, to.h};
      SDL_RenderCopy(renderer_, still.texture, &from, &to);
    };
    SDL_Rect under;
    if (!cover || !SDL_IntersectRect(&dst, &cover->core, &under)) {
      copy(dst);
      continue;
    }
    if (holds(cover->core, dst)) continue;
    // What lies outside the cover: the bands above and below it, and beside it between them.
    const int bottom = dst.y + dst.h, right = dst.x + dst.w;
    if (under.y > dst.y) copy(SDL_Rect{dst.x, dst.y, dst.w, under.y - dst.y});
    if (under.y + under.h < bottom) copy(SDL_Rect{dst.x, under.y + under.h, dst.w, bottom - under.y - under.h});
    if (under.x > dst.x) copy(SDL_Rect{dst.x, under.y, under.x - dst.x, under.h});
    if (under.x + under.w < right) copy(SDL_Rect{under.x + under.w, under.y, right - under.x - under.w, under.h});
  }
  SDL_RenderSetScale(renderer_, sx, sy);
  if (mayCover && alpha == 255 && still.core.w > 0 && still.core.h > 0 && !screenshotting_) {
    const SDL_Rect core{at.x + still.core.x, at.y + still.core.y, still.core.w, still.core.h};
    int steadyFor = 0;
    for (const Cover& c : lastCovers_)
      if (c.id == still.id && SDL_RectEquals(&c.core, &core)) steadyFor = std::min(c.steadyFor + 1, kSteadyCover);
    covers_.push_back({still.id, core, order_, steadyFor});
  }
}

// Whether every picture that a part was left out under came again, later in this drawing.
bool SceneRenderer::coversCameAgain() const {
  return std::all_of(assumed_.begin(), assumed_.end(), [this](const Hidden& h) {
    return std::any_of(covers_.begin(), covers_.end(),
                       [&h](const Cover& c) { return c.order > h.order && holds(c.core, h.core); });
  });
}

void SceneRenderer::stamp(const StampKey& key, float x, float y, float w, float h, ShapeDrawing draw) {
  const int margin = 2;  // device pixels, for the soft rim
  key_.clear().add("stamp").add(scale_, 1000).add(key.family).add(key.words);
  for (float m : key.measures) key_.add(m, 1000);
  auto found = stills_.find(key_.bytes());
  if (found == stills_.end()) ++made_;
  Still& still = found != stills_.end() ? found->second : stills_[key_.bytes()];
  const float pad = float(margin) / scale_;
  if (!still.texture && !makeTexture(
                            int(std::ceil(w * scale_)) + 2 * margin, int(std::ceil(h * scale_)) + 2 * margin,
                            [&](Canvas& cv) { draw(cv, pad, pad); }, still)) {
    Canvas cv{paint_, text_};
    draw(cv, x, y);
    return;
  }
  still.lastUsed = frame_;
  drawnBoxes_.push_back(devicePixels(x, y, w, h));
  copyStill(still, int(std::lround(x * scale_)) - margin, int(std::lround(y * scale_)) - margin, false);
}

// The box spanning `span` (left, top, right, bottom) and the rectangle r, in the same terms.
static SDL_Rect spanned(const SDL_Rect& span, const SDL_Rect& r) {
  return SDL_Rect{std::min(span.x, r.x), std::min(span.y, r.y), std::max(span.w, r.x + r.w),
                  std::max(span.h, r.y + r.h)};
}

// The largest rectangle of whole tiles that are opaque throughout (device pixels of the texture
// drawn; empty for none): what the picture hides of anything drawn under it.
static SDL_Rect opaqueCore(const std::vector<Uint32>& pixels, int tw, int th, int tile) {
  const int cols = tw / tile, rows = th / tile;  // whole tiles only
  std::vector<int> height(size_t(std::max(cols, 0)), 0);
  SDL_Rect best{0, 0, 0, 0};
  long bestArea = 0;
  std::vector<int> stack;
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) {
      bool opaque = true;
      for (int y = r * tile; y < (r + 1) * tile && opaque; ++y)
        for (int x = c * tile; x < (c + 1) * tile; ++x)
          if ((pixels[size_t(y) * size_t(tw) + size_t(x)] >> 24) != 255) {
            opaque = false;
            break;
          }
      height[size_t(c)] = opaque ? height[size_t(c)] + 1 : 0;
    }
    // The largest rectangle under the histogram of opaque runs ending on this row.
    stack.clear();
    for (int c = 0; c <= cols; ++c) {
      const int h = c < cols ? height[size_t(c)] : 0;
      while (!stack.empty() && height[size_t(stack.back())] >= h) {
        const int top = height[size_t(stack.back())];
        stack.pop_back();
        const int left = stack.empty() ? 0 : stack.back() + 1;
        const long area = long(top) * (c - left);
        if (area > bestArea) {
          bestArea = area;
          best = SDL_Rect{left * tile, (r + 1 - top) * tile, (c - left) * tile, top * tile};
        }
      }
      stack.push_back(c);
    }
  }
  return best;
}

bool SceneRenderer::makeTexture(int tw, int th, const std::function<void(Canvas&)>& draw, Still& still) {
  ++made_;
  SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, tw, th);
  if (!texture) return false;
  std::optional<TargetKept> targetKept(renderer_);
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
  targetKept.reset();
  if (!ok) {
    SDL_DestroyTexture(texture);
    return false;
  }
  // Tiles that are empty are left out of every copy; tiles that are opaque throughout are
  // copied without blending (an outline's middle or a panel's inside costs next to nothing), so
  // that only the tiles that hold a see-through pixel are blended. Runs of a row of tiles are
  // merged, and a run just under one of the same place and kind makes it taller.
  constexpr int kTile = 8;
  still.parts.clear();
  size_t rowBegin = 0;  // the first part that reaches the tile row above
  for (int ty = 0; ty < th; ty += kTile) {
    const int h = std::min(kTile, th - ty);
    const size_t above = rowBegin, aboveEnd = still.parts.size();
    rowBegin = aboveEnd;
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
      StillPart* last = still.parts.size() > rowBegin ? &still.parts.back() : nullptr;
      if (last && last->opaque == opaque && last->rect.x + last->rect.w == tx)
        last->rect.w += w;
      else
        still.parts.push_back({SDL_Rect{tx, ty, w, h}, opaque});
    }
    // Each finished run of this row that matches a run of the row above joins it.
    for (size_t i = rowBegin; i < still.parts.size();) {
      const StillPart run = still.parts[i];
      auto same = std::find_if(still.parts.begin() + long(above), still.parts.begin() + long(aboveEnd),
                               [&](const StillPart& p) {
                                 return p.rect.y + p.rect.h == ty && p.rect.x == run.rect.x && p.rect.w == run.rect.w &&
                                        p.opaque == run.opaque;
                               });
      if (same == still.parts.begin() + long(aboveEnd)) {
        ++i;
        continue;
      }
      same->rect.h += run.rect.h;
      still.parts.erase(still.parts.begin() + long(i));
    }
    // The parts that end above this row are done: only the ones reaching it stay to be grown.
    auto reaching = std::stable_partition(still.parts.begin() + long(above), still.parts.end(),
                                          [&](const StillPart& p) { return p.rect.y + p.rect.h < ty + h; });
    rowBegin = size_t(reaching - still.parts.begin());
  }
  // The blended parts first and the opaque ones after: the copies change the texture's way of
  // blending once, not at every part (each change has SDL work out its copying anew).
  std::stable_partition(still.parts.begin(), still.parts.end(), [](const StillPart& p) { return !p.opaque; });
  still.core = opaqueCore(pixels, tw, th, kTile);
  // Kept only as large as the box round what was drawn: the room left round a picture for its
  // shadows is mostly empty.
  SDL_Rect all{tw, th, 0, 0};  // left, top, right, bottom while gathered
  for (const StillPart& part : still.parts) all = spanned(all, part.rect);
  still.origin = SDL_Point{0, 0};
  if (!still.parts.empty() && (all.w - all.x) * (all.h - all.y) < tw * th) {
    const int w = all.w - all.x, h = all.h - all.y;
    if (SDL_Texture* trimmed = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h)) {
      SDL_DestroyTexture(texture);
      texture = trimmed;
      still.origin = SDL_Point{all.x, all.y};
      still.core.x -= all.x;
      still.core.y -= all.y;
      for (StillPart& part : still.parts) {
        part.rect.x -= all.x;
        part.rect.y -= all.y;
      }
    }
  }
  const Uint32* kept = pixels.data() + size_t(still.origin.y) * size_t(tw) + size_t(still.origin.x);
  SDL_UpdateTexture(texture, nullptr, kept, tw * 4);
  still.texture = texture;
  SDL_QueryTexture(texture, nullptr, nullptr, &still.width, &still.height);
  still.id = ++textures_;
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

// Pictures not shown for ten seconds are let go (a ripple's steps come round every three), and
// at once one whose look follows the time.
void SceneRenderer::destroy(Still& still) {
  if (still.texture) SDL_DestroyTexture(still.texture);
  still.texture = nullptr;
}

void SceneRenderer::dropAll() {
  for (auto& [key, still] : stills_) destroy(still);
  stills_.clear();
  for (Backdrop& b : backdrops_)
    if (b.texture) SDL_DestroyTexture(b.texture);
  backdrops_.clear();
  covers_.clear();
  lastCovers_.clear();
  text_.dropAll();
}

void SceneRenderer::dropUnusedStills() {
  for (auto it = stills_.begin(); it != stills_.end();) {
    // One that takes its look from the time (a clock's hands) never shows again once passed.
    if (it->second.lastUsed + (it->second.timed ? 0 : 240) < frame_) {
      destroy(it->second);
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
    ++order_;  // a picture's stamps and its field come with it, after its ground
    if (!s.picture.empty() && look.hasBox()) drawnBoxes_.push_back(devicePixels(s.x, s.y, s.w, s.h));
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
  ++order_;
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

void SceneRenderer::useScale(float scale) {
  // Pictures kept at another size (before the window was resized) are never copied again: let
  // go at once, so that two sizes' worth are never held together.
  if (scale != scale_) dropAll();
  scale_ = scale;
  paint_.setFeather(1.0f / scale);
  text_.setScale(scale);
}

void SceneRenderer::draw(const Stage& stage) {
  float sx = 1, sy = 1;
  SDL_RenderGetScale(renderer_, &sx, &sy);
  useScale(std::max(0.25f, std::min(sx, sy)));
  ++frame_;
  hiding_ = hidingAllowed_ && !screenshotting_;
  copied_.clear();
  drawStage(stage);
  if (hiding_ && !coversCameAgain()) {
    // A picture that hid another last time is gone or moved: drawn again, every part of each.
    hiding_ = false;
    replaying_ = true;
    replayAt_ = 0;
    drawStage(stage);
    replaying_ = false;
  }
  hiding_ = false;
  if (!screenshotting_) lastCovers_.swap(covers_);
  // Backdrops that this drawing did not show are let go: each is a whole stage of pixels.
  std::erase_if(backdrops_, [this](const Backdrop& b) {
    if (b.lastUsed == frame_) return false;
    if (b.texture) SDL_DestroyTexture(b.texture);
    return true;
  });
  text_.endFrame();
  dropUnusedStills();
}

void SceneRenderer::drawStage(const Stage& stage) {
  order_ = 0;
  covers_.clear();
  assumed_.clear();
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
  drawnBoxes_.clear();
  focus_ = nullptr;
  nextLook_ = INFINITY;
  if (stage.launched()) {
    drawClip(stage.root(), 0, 0, 1.0, seconds);
    drawDragged(stage, seconds);
  }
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
      useScale(std::max(0.25f, f.scale));  // the stage's, which its drawing then keeps
      // The same strip on every frame: stamped, but for a picture drawn once (a screenshot).
      Canvas cv{paint_, text_, screenshotting_ ? nullptr : this};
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
      screenshotting_ = true;
      drawWindow(stage, banner, w, h);
      screenshotting_ = false;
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
