/*
 * Builds 2D shapes as lists of coloured triangles and hands them to SDL_RenderGeometry. Outlines
 * are generated as points, pushed in and out along their normals, and joined by bands whose alpha
 * falls to zero, which gives the soft edges. Most shapes end in polygon (filled) or strip (a band
 * between two outlines). These two and pie refill the shared vertices_ buffer from empty and
 * submit it before returning, so none of them may be called while another is still queueing.
 */
#include "platform/sdl/paint.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace ff::sdl {
namespace {

constexpr float kPi = 3.14159265358979f;

// Adding 0.5 before the cast rounds to nearest (127.5 gives 128). Clamping comes first, so the
// largest sum is 255.5, which still truncates to 255 instead of wrapping.
uint8_t channel(double v) { return uint8_t(std::clamp(v, 0.0, 255.0) + 0.5); }

// An edge running right gets a normal pointing up the screen (y grows downwards). Points that
// coincide give a zero normal, which avoids a division by zero.
Pt normalOf(Pt a, Pt b) {
  float dx = b.x - a.x, dy = b.y - a.y;
  float len = std::sqrt(dx * dx + dy * dy);
  if (len < 1e-6f) return {0, 0};
  return {dy / len, -dx / len};
}

// Outward unit normals at each vertex of a closed contour around `centre`.
std::vector<Pt> vertexNormals(const std::vector<Pt>& p, Pt centre, bool closed) {
  size_t n = p.size();
  std::vector<Pt> edgeN(n);
  for (size_t i = 0; i < n; ++i) {
    size_t j = (i + 1) % n;
    Pt e = normalOf(p[i], p[j]);
    Pt mid{(p[i].x + p[j].x) / 2 - centre.x, (p[i].y + p[j].y) / 2 - centre.y};
    // The winding of the points is unknown, so an edge normal that faces the centre is turned
    // round.
    if (e.x * mid.x + e.y * mid.y < 0) e = {-e.x, -e.y};
    edgeN[i] = e;
  }
  std::vector<Pt> out(n);
  for (size_t i = 0; i < n; ++i) {
    Pt a = edgeN[(i + n - 1) % n], b = edgeN[i];
    // The ends of an open line have one real edge each; without this the edge closing the contour
    // would tilt them.
    if (!closed && i == 0) a = b;
    if (!closed && i == n - 1) b = a;
    Pt s{a.x + b.x, a.y + b.y};
    float len = std::sqrt(s.x * s.x + s.y * s.y);
    // Opposite normals cancel at a hairpin and leave no direction to scale, so one edge's normal
    // is used.
    if (len < 1e-6f) {
      out[i] = b;
      continue;
    }
    s = {s.x / len, s.y / len};
    // Dividing by the cosine of the half angle lengthens the normal so that both edges move by the
    // full offset: at a square corner (0,-1) and (1,0) give (1,-1). The floor of 0.5 limits the
    // length to 2, or sharp tips would shoot far out.
    float d = std::max(0.5f, s.x * b.x + s.y * b.y);
    out[i] = {s.x / d, s.y / d};
  }
  return out;
}

Pt centroid(const std::vector<Pt>& p) {
  Pt c;
  for (const Pt& q : p) {
    c.x += q.x;
    c.y += q.y;
  }
  if (!p.empty()) {
    c.x /= float(p.size());
    c.y /= float(p.size());
  }
  return c;
}

}  // namespace

// Scales the present alpha and keeps the colour, so withAlpha(0) fades an edge without shifting
// its hue.
Rgba Rgba::withAlpha(double a01) const { return {r, g, b, channel(a * a01)}; }
Rgba Rgba::lighter(double t) const { return mix({255, 255, 255, a}, t); }
Rgba Rgba::darker(double t) const { return mix({0, 0, 0, a}, t); }
Rgba Rgba::mix(Rgba o, double t) const {
  return {channel(r + (o.r - r) * t), channel(g + (o.g - g) * t), channel(b + (o.b - b) * t),
          channel(a + (o.a - a) * t)};
}

Rgba Fill::at(float y) const {
  // An empty or reversed span means a flat fill in the top colour, and keeps the division below
  // from dividing by zero.
  if (y1 <= y0) return top;
  return top.mix(bottom, std::clamp((y - y0) / (y1 - y0), 0.0f, 1.0f));
}

SDL_Color Painter::color(Rgba c) const { return {c.r, c.g, c.b, channel(c.a * opacity_)}; }

void Painter::polygon(const std::vector<Pt>& p, const Fill& fill) {
  if (p.size() < 3 || opacity_ <= 0) return;
  Pt c = centroid(p);
  std::vector<Pt> normals = vertexNormals(p, c, true);
  size_t n = p.size();
  // The fade straddles the outline: a feather of 1 starts half a unit inside and ends half a unit
  // outside, so the shape keeps its apparent size.
  float half = feather_ / 2;
  std::vector<Pt> inner(n), outer(n);
  for (size_t i = 0; i < n; ++i) {
    inner[i] = {p[i].x - normals[i].x * half, p[i].y - normals[i].y * half};
    outer[i] = {p[i].x + normals[i].x * half, p[i].y + normals[i].y * half};
  }
  vertices_.clear();
  auto vert = [&](Pt q, Rgba col) { vertices_.push_back({{q.x, q.y}, color(col), {0, 0}}); };
  for (size_t i = 0; i < n; ++i) {
    size_t j = (i + 1) % n;
    // Each edge adds a triangle from the centroid and a fading quad, nine vertices in all. The fan
    // fills correctly only if the whole outline can be seen from the centroid.
    vert(c, fill.at(c.y));
    vert(inner[i], fill.at(inner[i].y));
    vert(inner[j], fill.at(inner[j].y));
    Rgba ci = fill.at(inner[i].y), cj = fill.at(inner[j].y);
    Rgba oi = fill.at(outer[i].y).withAlpha(0), oj = fill.at(outer[j].y).withAlpha(0);
    queueQuad(inner[i], ci, outer[i], oi, outer[j], oj, inner[j], cj);
  }
  SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), int(vertices_.size()), nullptr, 0);
}

void Painter::queueQuad(Pt a, Rgba ca, Pt b, Rgba cb, Pt c, Rgba cc, Pt d, Rgba cd) {
  // The corners must come in order around the quad, as it is split along the diagonal from a to c.
  for (auto [q, col] : {std::pair{a, ca}, {b, cb}, {c, cc}, {a, ca}, {c, cc}, {d, cd}})
    vertices_.push_back({{q.x, q.y}, color(col), {0, 0}});
}

void Painter::strip(const std::vector<Pt>& a, const std::vector<Pt>& b, Rgba ca, Rgba cb, bool closed) {
  // Points are paired by index, so both outlines need the same count and starting place; extras in
  // the longer one are ignored.
  size_t n = std::min(a.size(), b.size());
  if (n < 2 || opacity_ <= 0) return;
  vertices_.clear();
  size_t last = closed ? n : n - 1;
  for (size_t i = 0; i < last; ++i) {
    size_t j = (i + 1) % n;
    queueQuad(a[i], ca, b[i], cb, b[j], cb, a[j], ca);
  }
  SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), int(vertices_.size()), nullptr, 0);
}

void Painter::rect(float x, float y, float w, float h, const Fill& fill) {
  polygon({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}, fill);
}

std::vector<Pt> Painter::roundRectPoints(float x, float y, float w, float h, float r) {
  // A radius beyond half the shorter side is cut to it: 100 x 40 with radius 30 gets 20, a pill.
  r = std::clamp(r, 0.0f, std::min(w, h) / 2);
  std::vector<Pt> p;
  constexpr int kSteps = 8;
  const Pt centres[4] = {{x + w - r, y + r}, {x + w - r, y + h - r}, {x + r, y + h - r}, {x + r, y + r}};
  for (int corner = 0; corner < 4; ++corner) {
    // Both ends of each arc are included, so the straight sides arise between corners. The count
    // is 36 for every radius, which lets strip pair two such outlines.
    for (int s = 0; s <= kSteps; ++s) {
      float a = (corner * 90.0f + 90.0f * s / kSteps) * kPi / 180.0f;  // 0 = up, clockwise
      p.push_back({centres[corner].x + r * std::sin(a), centres[corner].y - r * std::cos(a)});
    }
  }
  return p;
}

std::vector<Pt> Painter::ellipsePoints(float cx, float cy, float rx, float ry, int segments) {
  // Larger ellipses get more segments: a radius of 50 gives 40, within 16 to 96.
  if (segments <= 0) segments = std::clamp(int(std::max(rx, ry) * 0.8f), 16, 96);
  std::vector<Pt> p(static_cast<size_t>(segments));
  for (int i = 0; i < segments; ++i) {
    float a = 2 * kPi * float(i) / float(segments);
    p[size_t(i)] = {cx + rx * std::sin(a), cy - ry * std::cos(a)};
  }
  return p;
}

void Painter::roundRect(float x, float y, float w, float h, float radius, const Fill& fill) {
  if (w <= 0 || h <= 0) return;
  polygon(roundRectPoints(x, y, w, h, radius), fill);
}

void Painter::ellipse(float cx, float cy, float rx, float ry, const Fill& fill) {
  if (rx <= 0 || ry <= 0) return;
  polygon(ellipsePoints(cx, cy, rx, ry), fill);
}

void Painter::pie(float cx, float cy, float r, float a0, float a1, const Fill& fill) {
  if (a1 <= a0 || r <= 0) return;
  // A full turn takes 64 slices, and a thin wedge still gets two. Angles are in radians, clockwise
  // from straight up; the rim has no feather.
  int steps = std::max(2, int((a1 - a0) / (2 * kPi) * 64));
  vertices_.clear();
  Rgba col = fill.at(cy);
  auto at = [&](float a) { return Pt{cx + r * std::sin(a), cy - r * std::cos(a)}; };
  for (int i = 0; i < steps; ++i) {
    Pt p0 = at(a0 + (a1 - a0) * float(i) / float(steps));
    Pt p1 = at(a0 + (a1 - a0) * float(i + 1) / float(steps));
    vertices_.push_back({{cx, cy}, color(col), {0, 0}});
    vertices_.push_back({{p0.x, p0.y}, color(fill.at(p0.y)), {0, 0}});
    vertices_.push_back({{p1.x, p1.y}, color(fill.at(p1.y)), {0, 0}});
  }
  SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), int(vertices_.size()), nullptr, 0);
}

void Painter::star(float cx, float cy, float outer, float inner, const Fill& fill, int points) {
  std::vector<Pt> p;
  // Tips and notches alternate, starting with a tip straight up; five points make ten vertices 36
  // degrees apart.
  for (int i = 0; i < points * 2; ++i) {
    float r = i % 2 == 0 ? outer : inner;
    float a = kPi * float(i) / float(points);
    p.push_back({cx + r * std::sin(a), cy - r * std::cos(a)});
  }
  polygon(p, fill);
}

void Painter::line(Pt a, Pt b, float width, Rgba col) {
  Pt n = normalOf(a, b);
  float h = width / 2;
  polygon({{a.x + n.x * h, a.y + n.y * h},
           {b.x + n.x * h, b.y + n.y * h},
           {b.x - n.x * h, b.y - n.y * h},
           {a.x - n.x * h, a.y - n.y * h}},
          col);
}

void Painter::polyline(const std::vector<Pt>& p, float width, Rgba col, bool closed) {
  if (p.size() < 2) return;
  Pt c = centroid(p);
  std::vector<Pt> normals = vertexNormals(p, c, closed);
  float h = width / 2, f = feather_;
  std::vector<Pt> in0, in1, out0, out1;
  for (size_t i = 0; i < p.size(); ++i) {
    Pt n = normals[i];
    in0.push_back({p[i].x - n.x * (h + f / 2), p[i].y - n.y * (h + f / 2)});
    in1.push_back({p[i].x - n.x * (h - f / 2), p[i].y - n.y * (h - f / 2)});
    out1.push_back({p[i].x + n.x * (h - f / 2), p[i].y + n.y * (h - f / 2)});
    out0.push_back({p[i].x + n.x * (h + f / 2), p[i].y + n.y * (h + f / 2)});
  }
  // The solid core comes first, then a fade along each side. The ends of an open line get no fade.
  strip(in1, out1, col, col, closed);
  strip(in1, in0, col, col.withAlpha(0), closed);
  strip(out1, out0, col, col.withAlpha(0), closed);
}

void Painter::ring(float cx, float cy, float rx, float ry, float width, Rgba col) {
  // The count is fixed from the nominal radii; left to each outline's own size, the four could
  // differ and strip would pair them wrongly.
  int seg = std::clamp(int(std::max(rx, ry) * 0.8f), 16, 96);
  float h = width / 2, f = feather_ / 2;
  auto pts = [&](float d) { return ellipsePoints(cx, cy, std::max(0.0f, rx + d), std::max(0.0f, ry + d), seg); };
  // From the inside out: width 4 and feather 1 give offsets -2.5, -1.5, 1.5 and 2.5, solid between
  // the middle two.
  auto i0 = pts(-h - f), i1 = pts(-h + f), o1 = pts(h - f), o0 = pts(h + f);
  strip(i1, o1, col, col, true);
  strip(i1, i0, col, col.withAlpha(0), true);
  strip(o1, o0, col, col.withAlpha(0), true);
}

void Painter::roundRectOutline(float x, float y, float w, float h, float r, float width, Rgba col) {
  float hw = width / 2, f = feather_ / 2;
  // Growing the box and the radius by the same amount keeps the corner arcs concentric, so the
  // line has an even width round the bends.
  auto pts = [&](float d) { return roundRectPoints(x - d, y - d, w + 2 * d, h + 2 * d, std::max(0.0f, r + d)); };
  auto i0 = pts(-hw - f), i1 = pts(-hw + f), o1 = pts(hw - f), o0 = pts(hw + f);
  strip(i1, o1, col, col, true);
  strip(i1, i0, col, col.withAlpha(0), true);
  strip(o1, o0, col, col.withAlpha(0), true);
}

void Painter::shadow(float x, float y, float w, float h, float r, float spread, Rgba col) {
  // The blur is centred on the box edge: a spread of 20 is full colour up to 10 inside and gone 10
  // outside.
  auto inner = roundRectPoints(x + spread / 2, y + spread / 2, w - spread, h - spread, std::max(0.0f, r - spread / 2));
  auto outer = roundRectPoints(x - spread / 2, y - spread / 2, w + spread, h + spread, r + spread / 2);
  polygon(inner, col);
  strip(inner, outer, col, col.withAlpha(0), true);
}

}  // namespace ff::sdl
