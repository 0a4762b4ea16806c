/*
 * Turns strings into cached textures and copies them to an SDL renderer. A draw call builds a key,
 * then finds the layout in the cache or makes it by breaking lines at ever smaller font sizes
 * until they fit, and paints it with the style's colours. Text fields have a second cache in front
 * that skips the key while nothing changed; both routes share the same layouts. Text is measured
 * in device pixels and laid out in stage units, with the scale converting between them. What is
 * drawn is stamped with the frame counter, which the sweep at the end of a frame uses to free the
 * rest.
 */
#include "platform/sdl/text.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/sdl/plain_file.hpp"

namespace ff::sdl {
namespace {

constexpr uint64_t kKeepFrames = 240;  // an unused texture lives about four seconds

// The one blank that parts two words is dropped, since breakLines puts it back; further blanks
// stay at the front of the next word. "a", two blanks, "b" gives "a" and " b". A newline becomes a
// word of its own.
std::vector<std::string> splitWords(std::string_view text) {
  std::vector<std::string> words;
  std::string cur;
  // A run of blanks between words keeps all but one of them (joined lines add that one).
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == ' ' && i > 0 && text[i - 1] == ' ' && !words.empty()) {
      cur += c;
    } else if (c == ' ' || c == '\n') {
      if (!cur.empty()) words.push_back(cur);
      cur.clear();
      if (c == '\n') words.emplace_back("\n");
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) words.push_back(cur);
  return words;
}

// Whether a word is a number ("30", "-100", "1:"), which belongs with the word before it.
bool isNumber(const std::string& word) {
  // The word may start with blanks kept by splitWords. If it is nothing but blanks, i is npos,
  // both size checks fail and the answer is false.
  size_t i = word.find_first_not_of(' ');
  if (i < word.size() && (word[i] == '-' || word[i] == '+')) ++i;
  return i < word.size() && word[i] >= '0' && word[i] <= '9';
}

// A string that is empty or cannot be measured counts as 0 wide, so callers take it as fitting.
int widthOf(TTF_Font* f, const std::string& s) {
  int w = 0, h = 0;
  if (s.empty() || TTF_SizeUTF8(f, s.c_str(), &w, &h) != 0) return 0;
  return w;
}

}  // namespace

std::vector<std::string> breakLines(std::string_view text, TTF_Font* f, float maxWidth, bool wrap) {
  std::vector<std::string> lines;
  if (!wrap) {
    std::string cur;
    for (char c : text) {
      if (c == '\n') {
        lines.push_back(cur);
        cur.clear();
      } else {
        cur += c;
      }
    }
    lines.push_back(cur);
    return lines;
  }
  std::string cur;
  size_t lastBlank = std::string::npos;  // the blank before the line's last word; none for its first
  for (const std::string& word : splitWords(text)) {
    if (word == "\n") {
      lines.push_back(cur);
      cur.clear();
      lastBlank = std::string::npos;
      continue;
    }
    std::string tried = cur.empty() ? word : cur + " " + word;
    if (cur.empty() || maxWidth <= 0 || float(widthOf(f, tried)) <= maxWidth) {
      // The joining blank lands at the old end of cur, so its index is taken before cur is
      // replaced.
      if (!cur.empty()) lastBlank = cur.size();
      cur = std::move(tried);
    } else if (isNumber(word) && lastBlank != std::string::npos) {
      // A number takes the word it counts down with it ("day 30"), unless that word starts the line.
      lines.push_back(cur.substr(0, lastBlank));
      // With "Only day" held and "30" too wide, lastBlank is 4: "Only" is pushed, cur becomes
      // "day", and the new blank goes in at 3, giving "day 30".
      cur = cur.substr(lastBlank + 1);
      lastBlank = cur.size();
      cur += " " + word;
    } else {
      lines.push_back(cur);
      cur = word;
      lastBlank = std::string::npos;
    }
  }
  // Empty text still gives one empty line. A final newline adds no line here, while the unwrapped
  // branch above ends with an empty one.
  if (!cur.empty() || lines.empty()) lines.push_back(cur);
  return lines;
}

FontFile loadFontFile(bool bold) {
  const char* name = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
  std::vector<std::string> dirs;
  if (const char* env = std::getenv("FISHFARM_FONT_DIR"); env && *env) {
    dirs.emplace_back(env);
  } else {
    dirs = {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu", "/usr/share/fonts/TTF",
            "/usr/local/share/fonts"};
  }
  FontFile out;
  for (const auto& d : dirs) {
    out.path = d + "/" + name;
    bool missing = false;
    std::string why;
    SDL_RWops* rw = openPlainFile(out.path, why, missing);
    // Only a missing file moves the search on. Any other failure ends it with a problem that names
    // this file.
    if (!rw && missing) continue;
    if (rw) {
      // The limit also keeps the later casts of the size to int in range.
      constexpr Sint64 kLargest = Sint64(64) << 20;
      Sint64 size = SDL_RWsize(rw);
      if (size <= 0 || size > kLargest) {
        SDL_RWclose(rw);
        why = size <= 0 ? "empty" : "too large to be the font";
      } else {
        size_t got = 0;
        // The last argument makes SDL close rw, so this branch has no close of its own; got is
        // compared with size to catch a short read.
        void* bytes = SDL_LoadFile_RW(rw, &got, 1);
        if (bytes && got == size_t(size))
          out.data = std::make_shared<const std::string>(static_cast<const char*>(bytes), got);
        else
          why = std::string("cannot be read (") + SDL_GetError() + ")";
        SDL_free(bytes);
      }
    }
    // What was read must also open as a font.
    if (out.data) {
      // This trial needs SDL_ttf running, so TTF_Init has to come before any call of loadFontFile.
      TTF_Font* f = TTF_OpenFontRW(SDL_RWFromConstMem(out.data->data(), int(out.data->size())), 1, 24);
      if (f) {
        TTF_CloseFont(f);
        return out;
      }
      out.data.reset();
      why = std::string("not a font it can use (") + TTF_GetError() + ")";
    }
    out.problem = out.path + ": " + why;
    return out;
  }
  if (bold) return loadFontFile(false);
  out.path = dirs.front() + "/" + name;
  out.problem = out.path + ": missing";
  if (dirs.size() > 1) {
    out.problem += " (nor in";
    for (size_t i = 1; i < dirs.size(); ++i) out.problem += (i > 1 ? ", " : " ") + dirs[i];
    out.problem += ")";
  }
  return out;
}

// Line does not free its texture, so lines can be copied while a layout is built; the layout alone
// destroys them, and the renderer must still exist then.
TextPainter::Layout::~Layout() {
  for (Line& l : lines)
    if (l.texture) SDL_DestroyTexture(l.texture);
}

TextPainter::TextPainter(SDL_Renderer* renderer, bool fontsWanted) : renderer_(renderer) {
  if (!fontsWanted) return;
  if (TTF_Init() != 0) {
    faces_[0].problem = std::string("SDL_ttf does not start: ") + TTF_GetError();
    return;
  }
  ttfStarted_ = true;
  faces_[0] = loadFontFile(false);
  faces_[1] = loadFontFile(true);
}

TextPainter::~TextPainter() {
  // Both maps share ownership of layouts, so both are emptied to destroy the textures. Fonts are
  // closed after that, and before TTF_Quit.
  fields_.clear();
  layouts_.clear();
  for (auto& [key, f] : fonts_)
    if (f) TTF_CloseFont(f);
  if (ttfStarted_) TTF_Quit();
}

// SDL_RWFromConstMem does not copy, and an open font keeps reading from those bytes, so faces_
// must hold its data as long as a font is open. A failed open is stored as null and not tried
// again.
TTF_Font* TextPainter::font(int pixels, bool bold) {
  auto key = std::make_pair(pixels, bold);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  const auto& data = faces_[bold ? 1 : 0].data;
  TTF_Font* f = data ? TTF_OpenFontRW(SDL_RWFromConstMem(data->data(), int(data->size())), 1, pixels) : nullptr;
  if (f) TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
  fonts_[key] = f;
  return f;
}

// Holds what shapes the textures. Colours, shadow and alignment are left out because paint applies
// them, so styles differing only there share a layout. The next call overwrites the returned
// buffer.
const std::string& TextPainter::keyOf(std::string_view text, float w, float h, const TextStyle& s) {
  key_.clear().add(s.size, 10).add(s.bold).add(s.wrap).add(w, 1).add(h, 1).add(scale_, 1000).add(text);
  return key_.bytes();
}

std::shared_ptr<TextPainter::Layout> TextPainter::layout(std::string_view text, float w, float h,
                                                         const TextStyle& style, const std::string& key) {
  auto it = layouts_.find(key);
  if (it != layouts_.end()) return it->second;
  auto out = std::make_shared<Layout>();
  ++layoutsMade_;
  float size = std::max(4.0f, style.size);
  TTF_Font* f = nullptr;
  std::vector<std::string> lines;
  // Size 24 at scale 1 tries 24, 22, then 20 pixels and so on. It stops at the first fit, at 30%
  // of the asked size or at 6 pixels, and the last try is used even if it is still too big.
  for (;;) {
    int px = std::max(6, int(std::lround(size * scale_)));
    f = font(px, style.bold);
    if (!f) break;
    lines = breakLines(text, f, w * scale_, style.wrap);
    float widest = 0;
    for (const auto& l : lines) widest = std::max(widest, float(widthOf(f, l)));
    float tall = float(lines.size()) * float(TTF_FontLineSkip(f));
    // A width or height of 0 or less sets no limit; half a pixel of slack absorbs rounding.
    bool fits = (w <= 0 || widest <= w * scale_ + 0.5f) && (h <= 0 || tall <= h * scale_ + 0.5f);
    if (fits || size <= style.size * 0.3f || px <= 6) break;
    size *= 0.92f;
  }
  if (f) {
    out->lineHeight = float(TTF_FontLineSkip(f)) / scale_;
    for (const auto& l : lines) {
      Line line;
      // An empty line gets no texture but is still added, so it keeps its height and the lines
      // below stay in place.
      if (!l.empty()) {
        if (SDL_Surface* s = TTF_RenderUTF8_Blended(f, l.c_str(), SDL_Color{255, 255, 255, 255})) {
          line.texture = SDL_CreateTextureFromSurface(renderer_, s);
          if (line.texture) SDL_SetTextureBlendMode(line.texture, SDL_BLENDMODE_BLEND);
          line.w = float(s->w) / scale_;
          line.h = float(s->h) / scale_;
          line.pixelsW = s->w;
          line.pixelsH = s->h;
          SDL_FreeSurface(s);
        }
      }
      out->width = std::max(out->width, line.w);
      out->lines.push_back(line);
    }
    out->height = out->lineHeight * float(out->lines.size());
  }
  layouts_[key] = out;
  return out;
}

float TextPainter::paint(const Layout& l, float x, float y, float w, float h, const TextStyle& style, double opacity) {
  // Text taller than its box sticks out equally above and below.
  float top = h > 0 ? y + (h - l.height) / 2 : y;
  // Each line is copied at its own size onto whole device pixels, at the scale of one: a line
  // placed in stage units would be cut down to whole pixels and stretched by a pixel to fit,
  // which tears a row or column through its letters.
  float sx = 1, sy = 1;
  SDL_RenderGetScale(renderer_, &sx, &sy);
  SDL_RenderSetScale(renderer_, 1, 1);
  auto copyAt = [&](const Line& line, float lx, float ly) {
    // Only the position is scaled: at 1.5, an lx of 10.4 becomes pixel 16. The size is the
    // texture's own, fixed by scale_ when the layout was made.
    const SDL_Rect dst{int(std::lround(lx * sx)), int(std::lround(ly * sy)), line.pixelsW, line.pixelsH};
    SDL_RenderCopy(renderer_, line.texture, nullptr, &dst);
  };
  for (size_t i = 0; i < l.lines.size(); ++i) {
    const Line& line = l.lines[i];
    if (!line.texture) continue;
    float lx = x;
    if (style.align == Align::Centre) lx = x + (w - line.w) / 2;
    if (style.align == Align::Right) lx = x + w - line.w;
    const float ly = top + l.lineHeight * float(i);
    if (style.shadow) {
      float off = std::max(1.5f, style.size * 0.06f);
      // Colour and alpha stay set on a texture that other styles may share, so they are set anew
      // before each copy.
      SDL_SetTextureColorMod(line.texture, style.shadowColor.r, style.shadowColor.g, style.shadowColor.b);
      SDL_SetTextureAlphaMod(line.texture, uint8_t(std::clamp(style.shadowColor.a * opacity, 0.0, 255.0)));
      copyAt(line, lx + off * 0.6f, ly + off);
    }
    SDL_SetTextureColorMod(line.texture, style.color.r, style.color.g, style.color.b);
    SDL_SetTextureAlphaMod(line.texture, uint8_t(std::clamp(style.color.a * opacity, 0.0, 255.0)));
    copyAt(line, lx, ly);
  }
  SDL_RenderSetScale(renderer_, sx, sy);
  return l.height;
}

float TextPainter::draw(std::string_view text, float x, float y, float w, float h, const TextStyle& style,
                        double opacity) {
  if (!ready() || text.empty() || opacity <= 0) return 0;
  auto l = layout(text, w, h, style, keyOf(text, w, h, style));
  l->lastUsed = frame_;
  return paint(*l, x, y, w, h, style, opacity);
}

float TextPainter::drawField(const Clip& clip, float x, float y, float w, float h, const TextStyle& style,
                             double opacity) {
  if (!ready() || clip.text().empty() || opacity <= 0) return 0;
  auto [entry, added] = fields_.try_emplace(&clip);
  if (added) ++fieldsMade_;
  FieldEntry& e = entry->second;
  std::array<float, 6> params{style.size, float(style.bold), float(style.wrap), w, h, scale_};
  // The layout is kept while the clip, its text version and the layout's inputs stay the same.
  if (!e.layout || e.ref.get() != &clip || e.version != clip.textVersion() || e.params != params) {
    // The map is keyed by address, which a new clip may get after an old one is gone; the stored
    // ref is what tells them apart.
    e.ref = const_cast<Clip&>(clip).ref();
    e.version = clip.textVersion();
    e.params = params;
    e.layout = layout(clip.text(), w, h, style, keyOf(clip.text(), w, h, style));
  }
  e.lastUsed = frame_;
  e.layout->lastUsed = frame_;
  return paint(*e.layout, x, y, w, h, style, opacity);
}

void TextPainter::endFrame() {
  ++frame_;
  // With a sweep every 60 frames, an unused layout goes 241 to 300 frames after its last use.
  // Entries of dead clips go at the next sweep, though their layouts wait out their age.
  if (frame_ % 60 != 0) return;
  for (auto it = fields_.begin(); it != fields_.end();)
    it = (frame_ - it->second.lastUsed > kKeepFrames || !it->second.ref.alive()) ? fields_.erase(it) : std::next(it);
  for (auto it = layouts_.begin(); it != layouts_.end();)
    it = frame_ - it->second->lastUsed > kKeepFrames ? layouts_.erase(it) : std::next(it);
}

}  // namespace ff::sdl
