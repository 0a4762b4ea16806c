#pragma once
// Words on screen with SDL_ttf. Text is laid out (wrapped, shrunk until it fits its box) and
// rendered once in white; the textures are kept until the text changes or goes unused, and are
// tinted when drawn.
#include <SDL.h>
#include <SDL_ttf.h>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/runtime/scene.hpp"
#include "platform/sdl/cache_key.hpp"
#include "platform/sdl/paint.hpp"

namespace ff::sdl {

// The package that provides the game's font.
inline constexpr const char* kFontPackage = "fonts-dejavu-core";

// The game's font, DejaVu Sans (regular or bold), read whole into memory once: from the folders
// fonts-dejavu-core installs into, or from FISHFARM_FONT_DIR alone when that is set. The first
// folder that has the file decides; a pipe, device or folder there is refused without waiting.
// Bold falls back to regular where only regular is found.
struct FontFile {
  std::string path;
  std::shared_ptr<const std::string> data;  // null when the font cannot be used
  std::string problem;                      // then why, naming the file
};
FontFile loadFontFile(bool bold);

// The lines that text takes at a font within maxWidth pixels: broken at each newline and, with
// wrap, between words where a line would grow wider than maxWidth (a word wider than that alone
// keeps a line of its own). A number that does not fit takes the word before it down with it
// ("day 30" stays whole), unless that word starts its line ("Level" over "1").
std::vector<std::string> breakLines(std::string_view text, TTF_Font* font, float maxWidth, bool wrap);

enum class Align { Left, Centre, Right };

struct TextStyle {
  float size = 24;  // stage units; the largest size tried
  bool bold = false;
  bool wrap = true;  // break into lines to fit the width
  Align align = Align::Centre;
  Rgba color{255, 255, 255, 255};
  bool shadow = false;  // a soft dark copy under the text
  Rgba shadowColor{0, 0, 0, 90};
};

class TextPainter {
 public:
  TextPainter(SDL_Renderer* renderer, bool fontsWanted);
  ~TextPainter();
  TextPainter(const TextPainter&) = delete;
  TextPainter& operator=(const TextPainter&) = delete;
  // Both faces read and usable; otherwise problem() says why, naming the file.
  bool ready() const { return faces_[0].data && faces_[1].data; }
  const std::string& problem() const { return faces_[faces_[0].data ? 1 : 0].problem; }

  // Device pixels per stage unit, so that glyphs are rasterised sharp at the window's size.
  void setScale(float s) { scale_ = s; }
  // Draws text inside a box, vertically centred; returns the height it took.
  float draw(std::string_view text, float x, float y, float w, float h, const TextStyle& style, double opacity);
  // The text of a text field, cached per clip until its text changes.
  float drawField(const Clip& clip, float x, float y, float w, float h, const TextStyle& style, double opacity);
  // Called once a display frame: textures unused for a while are freed.
  void endFrame();
  // Every laid out text let go (they were made for another scale).
  void dropAll() {
    fields_.clear();
    layouts_.clear();
  }
  // How many layouts were made so far (each renders its lines into textures once).
  size_t layoutsMade() const { return layoutsMade_; }
  // How many text fields were first met so far (each is then followed by an entry of its own).
  size_t fieldsMade() const { return fieldsMade_; }

 private:
  struct Line {
    SDL_Texture* texture = nullptr;
    float w = 0, h = 0;            // stage units
    int pixelsW = 0, pixelsH = 0;  // the texture's own size
  };
  struct Layout {
    std::vector<Line> lines;
    float lineHeight = 0, width = 0, height = 0;
    uint64_t lastUsed = 0;
    ~Layout();
  };
  struct FieldEntry {
    ClipRef ref;
    uint64_t version = 0;
    std::array<float, 6> params{};
    std::shared_ptr<Layout> layout;
    uint64_t lastUsed = 0;
  };
  TTF_Font* font(int pixels, bool bold);
  std::shared_ptr<Layout> layout(std::string_view text, float w, float h, const TextStyle& style,
                                 const std::string& key);
  // The layout's key, in a buffer kept for every look-up.
  const std::string& keyOf(std::string_view text, float w, float h, const TextStyle& style);
  float paint(const Layout& l, float x, float y, float w, float h, const TextStyle& style, double opacity);

  SDL_Renderer* renderer_;
  FontFile faces_[2];  // regular, bold
  std::map<std::pair<int, bool>, TTF_Font*> fonts_;
  std::unordered_map<std::string, std::shared_ptr<Layout>> layouts_;
  std::unordered_map<const Clip*, FieldEntry> fields_;
  float scale_ = 1;
  CacheKey key_;
  uint64_t frame_ = 0;
  size_t layoutsMade_ = 0;
  size_t fieldsMade_ = 0;
  bool ttfStarted_ = false;  // each painter holds SDL_ttf open once, so that two can live side by side
};

}  // namespace ff::sdl
