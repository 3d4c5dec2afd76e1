#pragma once
// Shapes drawn with SDL2_gfx on a renderer, in pixel coordinates that the
// painter multiplies by its scale (a canvas paints four times larger and
// shrinks the result, which smooths every edge).
#include <SDL.h>

#include <vector>

namespace orchard::sdl {

struct Rgba {
  Uint8 r = 0, g = 0, b = 0, a = 255;
  Rgba WithAlpha(float alpha) const;
  // Towards `other` by t in [0, 1].
  Rgba Mix(Rgba other, float t) const;
};

struct Point {
  float x = 0.0f;
  float y = 0.0f;
};

class Painter {
 public:
  Painter(SDL_Renderer* renderer, float scale) : renderer_(renderer), scale_(scale) {}

  SDL_Renderer* renderer() const { return renderer_; }
  float scale() const { return scale_; }

  void FillRoundedRect(float x, float y, float width, float height, float radius, Rgba color) const;
  // Rounded rectangles growing outwards with fading alpha: a soft shadow or halo.
  void SoftRoundedRect(float x, float y, float width, float height, float radius, float spread, Rgba color) const;
  void FillCircle(float cx, float cy, float radius, Rgba color) const;
  void Ring(float cx, float cy, float radius, float thickness, Rgba color) const;
  // Circles growing outwards with fading alpha.
  void Glow(float cx, float cy, float radius, float spread, Rgba color) const;
  void FillPolygon(const std::vector<Point>& points, Rgba color) const;
  void Line(Point from, Point to, float width, Rgba color) const;
  void FillPie(float cx, float cy, float radius, int startDegrees, int endDegrees, Rgba color) const;
  // Top colour to bottom colour.
  void VerticalGradient(float x, float y, float width, float height, Rgba top, Rgba bottom) const;
  // A five-pointed star.
  void FillStar(float cx, float cy, float outerRadius, float innerRadius, Rgba color) const;

 private:
  Sint16 S(float value) const;

  SDL_Renderer* renderer_;
  float scale_;
};

}  // namespace orchard::sdl
