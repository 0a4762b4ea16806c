#pragma once
// Draws the live clip tree: each shown clip's look, then its children, with position and
// opacity carried down the tree.
#include <SDL.h>

#include <string>

#include "platform/runtime/scene.hpp"
#include "platform/sdl/paint.hpp"
#include "platform/sdl/text.hpp"

namespace ff::sdl {

class SceneRenderer {
 public:
  // Without fonts (a machine without DejaVu Sans) everything but the words is drawn.
  SceneRenderer(SDL_Renderer* renderer, bool fonts = true);
  // Clears the target and draws the stage at 1600 x 900 stage units.
  void draw(const Stage& stage, bool banner);
  // Draws one frame into an off-screen 1600 x 900 picture and writes it as a PNG.
  bool screenshot(const Stage& stage, bool banner, const std::string& path);

 private:
  void drawClip(const Clip& c, float originX, float originY, double alpha, double seconds);
  void drawDragged(const Stage& stage, double seconds);
  SDL_Renderer* renderer_;
  Painter paint_;
  TextPainter text_;
  const Clip* dragged_ = nullptr;  // left out of the tree walk, drawn last
};

}  // namespace ff::sdl
