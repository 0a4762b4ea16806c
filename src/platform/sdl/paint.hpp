#pragma once
// Smooth filled shapes on an SDL renderer: polygons drawn as triangle fans with a thin feathered
// rim, so that edges look anti-aliased on every renderer, the software one included. All sizes
// are in stage units.
#include <SDL.h>

#include <cstdint>
#include <vector>

namespace ff::sdl {

struct Rgba {
  uint8_t r = 0, g = 0, b = 0, a = 255;
  static Rgba hex(uint32_t rrggbbaa) {
    return {uint8_t(rrggbbaa >> 24), uint8_t(rrggbbaa >> 16), uint8_t(rrggbbaa >> 8), uint8_t(rrggbbaa)};
  }
  Rgba withAlpha(double a01) const;
  Rgba lighter(double amount) const;  // towards white, 0..1
  Rgba darker(double amount) const;   // towards black, 0..1
  Rgba mix(Rgba other, double t) const;
};

struct Pt {
  float x = 0, y = 0;
};

// A fill: one colour, or a vertical gradient from `top` at y0 to `bottom` at y1.
struct Fill {
  Rgba top, bottom;
  float y0 = 0, y1 = 0;
  Fill(Rgba c) : top(c), bottom(c) {}  // NOLINT: a colour is a fill
  Fill(Rgba t, Rgba b, float from, float to) : top(t), bottom(b), y0(from), y1(to) {}
  Rgba at(float y) const;
};

class Painter {
 public:
  explicit Painter(SDL_Renderer* renderer) : renderer_(renderer) {}
  SDL_Renderer* renderer() const { return renderer_; }

  // Every colour drawn is multiplied by this opacity (the clip's, with its ancestors').
  void setOpacity(double a) { opacity_ = a; }
  double opacity() const { return opacity_; }
  // Width of the soft rim, in stage units (one device pixel).
  void setFeather(float f) { feather_ = f; }

  // A polygon that is star-shaped around its centroid (convex shapes, stars, blobs).
  void polygon(const std::vector<Pt>& points, const Fill& fill);
  void rect(float x, float y, float w, float h, const Fill& fill);
  void roundRect(float x, float y, float w, float h, float radius, const Fill& fill);
  void ellipse(float cx, float cy, float rx, float ry, const Fill& fill);
  void circle(float cx, float cy, float r, const Fill& fill) { ellipse(cx, cy, r, r, fill); }
  // A pie slice from angle a0 to a1 (radians, 0 = up, clockwise).
  void pie(float cx, float cy, float r, float a0, float a1, const Fill& fill);
  void star(float cx, float cy, float outer, float inner, const Fill& fill, int points = 5);
  // Lines and outlines of a given thickness.
  void line(Pt a, Pt b, float width, Rgba color);
  void polyline(const std::vector<Pt>& points, float width, Rgba color, bool closed = false);
  void ring(float cx, float cy, float rx, float ry, float width, Rgba color);
  void roundRectOutline(float x, float y, float w, float h, float radius, float width, Rgba color);
  // A soft drop shadow under a rounded rectangle.
  void shadow(float x, float y, float w, float h, float radius, float spread, Rgba color);

  static std::vector<Pt> roundRectPoints(float x, float y, float w, float h, float radius);
  static std::vector<Pt> ellipsePoints(float cx, float cy, float rx, float ry, int segments = 0);

 private:
  SDL_Color color(Rgba c) const;
  void strip(const std::vector<Pt>& inner, const std::vector<Pt>& outer, Rgba innerColor, Rgba outerColor, bool closed);
  // Queues the quad a, b, c, d (in that turn) as the two triangles a b c and a c d.
  void queueQuad(Pt a, Rgba ca, Pt b, Rgba cb, Pt c, Rgba cc, Pt d, Rgba cd);
  SDL_Renderer* renderer_;
  double opacity_ = 1;
  float feather_ = 1;
  std::vector<SDL_Vertex> vertices_;
};

}  // namespace ff::sdl
