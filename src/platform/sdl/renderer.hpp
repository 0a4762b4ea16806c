#pragma once
// Draws the live clip tree: each shown clip's look, then its children, with position and
// opacity carried down the tree; the scene look says what the pictures are.
#include <SDL.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/runtime/scene.hpp"
#include "platform/sdl/cache_key.hpp"
#include "platform/sdl/paint.hpp"
#include "platform/sdl/scene_look.hpp"
#include "platform/sdl/stage_fit.hpp"
#include "platform/sdl/text.hpp"

namespace ff::sdl {

struct StillPlace;

class SceneRenderer final : private StampBook {
 public:
  // Without fonts (a machine without DejaVu Sans) everything but the words is drawn.
  SceneRenderer(SDL_Renderer* renderer, const SceneLook& look, bool fonts = true);
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;
  // Draws the stage at 1600 x 900 stage units, filling every one of them (nothing outside).
  void draw(const Stage& stage);
  // Draws all that a window of outputW x outputH pixels shows: the banner's band along its top
  // (with the banner in it while one is shown), the stage fitted under it and the bars beside.
  void drawWindow(const Stage& stage, bool banner, int outputW, int outputH);
  // Draws what a window of w x h pixels shows into an off-screen picture and writes it as a PNG
  // (see writePng). False when it could not be written, with the reason in SDL_GetError().
  bool screenshot(const Stage& stage, bool banner, const std::string& path, int w = kShotW, int h = kShotH);
  static constexpr int kShotW = 1600, kShotH = 900;
  const TextPainter& text() const { return text_; }
  // The stage time (seconds) at which a picture of the last drawing that moves with the time
  // takes its next look; endless when none does.
  double nextLookAt() const { return nextLook_; }
  // How many pictures, texts and entries for them it has made so far: a drawing that made none
  // drew from what it keeps alone.
  uint64_t picturesMade() const { return made_ + text_.layoutsMade() + text_.fieldsMade(); }
  // The boxes (device pixels) of the pictures that the last drawing drew or copied, stamps
  // included: what a drawing made of plain copies alone would have to cover.
  const std::vector<SDL_Rect>& drawnBoxes() const { return drawnBoxes_; }
  // The pixel format of what it draws into (the window's surface for SDL's software renderer):
  // opaque pictures are kept in it, so that copying one is a plain copy of its rows.
  void setTargetFormat(Uint32 format) { targetFormat_ = format; }
  // Whether the parts of a picture that an opaque one drawn over it hides in the same place
  // drawing after drawing are left out (on unless turned off; never in a screenshot).
  void leaveOutHidden(bool on) { hidingAllowed_ = on; }
  // The button under the pointer, drawn lit (or pushed while the mouse is held); null for none.
  void setPointer(const Clip* hovered, bool held) {
    hovered_ = hovered;
    held_ = held;
  }

 private:
  // Device pixels per stage unit from here on; what was kept at another scale is let go.
  void useScale(float scale);
  void drawClip(const Clip& c, float originX, float originY, double alpha, double seconds);
  void drawDragged(const Stage& stage, double seconds);
  // The mark of a focus, on its parent at (parentX, parentY).
  void drawMark(const Focus& focus, float parentX, float parentY, double alpha);
  // Full-stage backdrops never change while shown: each is drawn once into a texture.
  void drawBackdrop(const struct Subject& s);
  struct Backdrop {
    std::string key;
    SDL_Texture* texture = nullptr;
    uint64_t lastUsed = 0;
  };
  // A picture that looks the same from frame to frame is drawn once into a texture (after it
  // has looked the same for two frames running) and copied from there: the software renderer
  // fills triangles slowly, copies fast.
  bool drawStill(const struct Subject& s);
  void drawOverGround(const struct Subject& s);  // a still ground copied, what moves drawn
  struct StillPart {
    SDL_Rect rect;  // device pixels of the texture
    bool opaque;    // every pixel opaque: copied without blending
  };
  struct Still {
    SDL_Texture* texture = nullptr;  // null while only seen once
    std::vector<StillPart> parts;    // the tiles with something drawn, runs of a row merged
    SDL_Point origin{0, 0};          // where the texture's corner lies in the picture drawn
    int width = 0, height = 0;       // the texture's size
    SDL_Rect core{0, 0, 0, 0};       // the largest opaque rectangle, in the texture
    uint64_t id = 0;                 // told apart from every texture made before
    bool timed = false;              // its look follows the time: never the same again once passed
    uint64_t lastUsed = 0;
  };
  // An opaque picture's core where a drawing copied it, and its place in the drawing's order.
  struct Cover {
    uint64_t id;
    SDL_Rect core;  // device pixels
    int order;
    int steadyFor;  // drawings running that had it the same at the same place (up to a limit)
  };
  // A picture partly left out under a cover that the drawing expects to come later.
  struct Hidden {
    SDL_Rect core;
    int order;  // the left-out picture's
  };
  // The kept picture copied for s (made on its second drawing running), or null when s is to be
  // drawn from its shapes.
  const Still* copyKept(const Subject& s, const StillPlace& place);
  const Cover* coverOver(const SDL_Rect& box) const;
  bool coversCameAgain() const;
  void drawStage(const Stage& stage);
  // Draws into a new texture of tw x th device pixels (draw gets the stage units' scale set).
  bool makeTexture(int tw, int th, const std::function<void(Canvas&)>& draw, Still& still);
  // mayCover: a picture in its place that may hide what is drawn under it (not a stamp).
  void copyStill(const Still& still, int deviceX, int deviceY, bool mayCover);
  // A box in stage units as whole device pixels, and a copy onto exactly such pixels.
  SDL_Rect devicePixels(float x, float y, float w, float h) const;
  void copyToDevice(SDL_Texture* texture, const SDL_Rect* from, const SDL_Rect& to);
  void stamp(const StampKey& key, float x, float y, float w, float h, ShapeDrawing draw) override;
  void dropUnusedStills();
  void dropAll();  // every texture it keeps
  void destroy(Still& still);
  std::unordered_map<std::string, Still> stills_;
  CacheKey key_;  // reused for every look-up
  SDL_Renderer* renderer_;
  const SceneLook& look_;
  Painter paint_;
  TextPainter text_;
  const Clip* dragged_ = nullptr;      // left out of the tree walk, drawn last
  const Focus* focus_ = nullptr;       // the innermost focus being drawn, if any
  std::vector<SDL_Rect> drawnBoxes_;   // this frame's pictures, in device pixels
  const Clip* hiddenUntil_ = nullptr;  // a backdrop that hides all that the walk meets before it
  const Clip* hovered_ = nullptr;
  bool held_ = false;
  std::vector<Backdrop> backdrops_;
  std::vector<Cover> covers_, lastCovers_;  // this drawing's and the last one's, in order
  std::vector<Hidden> assumed_;
  std::vector<SDL_Rect> pieces_;
  std::vector<const Still*> copied_;  // what each still picture of this drawing was copied from
  size_t replayAt_ = 0;
  bool replaying_ = false;  // of a backdrop, round the covers over it
  int order_ = 0;           // pictures so far in this drawing
  bool hiding_ = false;     // parts under the last drawing's covers are left out
  bool hidingAllowed_ = true;
  uint64_t textures_ = 0;
  float scale_ = 1;
  Uint32 targetFormat_ = SDL_PIXELFORMAT_ARGB8888;
  bool screenshotting_ = false;
  double nextLook_ = 0;
  uint64_t frame_ = 0;
  uint64_t made_ = 0;
};

}  // namespace ff::sdl
