/*
 * Turns shapes given in float coordinates into SDL2_gfx calls, which take whole Sint16 pixels; S
 * makes that conversion for the drawing methods. Ring and FillStar build point lists for
 * FillPolygon, while SoftRoundedRect and Glow stack translucent copies from FillRoundedRect and
 * FillCircle. The painter holds just the renderer and the scale, so a shape lands on the
 * renderer's current target at once and later calls paint over earlier ones.
 */
#include "platform/sdl/painter.h"

#include <SDL2_gfxPrimitives.h>

#include <algorithm>
#include <cmath>

namespace orchard::sdl {
namespace {

constexpr float kPi = 3.14159265f;
// Each step turns 5.625 degrees; at a radius of 200 pixels the straight edges stray about a
// quarter of a pixel from the true circle.
constexpr int kCircleSteps = 64;
// Layers of a soft edge: more looks smoother, fewer draws faster.
constexpr int kSoftSteps = 8;

// Clamps before the cast, because a value outside 0 to 255 would wrap round in a Uint8.
Uint8 ToByte(float value) { return static_cast<Uint8>(std::clamp(std::lround(value), 0L, 255L)); }

}  // namespace

// Scales the alpha the colour already has instead of replacing it: 150 at 0.5 becomes 75.
Rgba Rgba::WithAlpha(float alpha) const { return {r, g, b, ToByte(static_cast<float>(a) * alpha)}; }

Rgba Rgba::Mix(Rgba other, float t) const {
  const auto lerp = [t](Uint8 from, Uint8 to) {
    return ToByte(static_cast<float>(from) + (static_cast<float>(to) - static_cast<float>(from)) * t);
  };
  return {lerp(r, other.r), lerp(g, other.g), lerp(b, other.b), lerp(a, other.a)};
}

// The scaled value has to fit a Sint16, so at scale 4 coordinates can reach about 8191 either way.
Sint16 Painter::S(float value) const { return static_cast<Sint16>(std::lround(value * scale_)); }

void Painter::FillRoundedRect(float x, float y, float width, float height, float radius, Rgba color) const {
  if (width <= 0.0f || height <= 0.0f) return;
  // Corners can't take more than half the shorter side, so a large radius gives a pill shape.
  radius = std::min({radius, width * 0.5f, height * 0.5f});
  // SDL2_gfx counts both corners as part of the box, hence the minus 1: x 10 and width 5 at scale
  // 1 fill columns 10 to 14. Rounding x + width, not the width alone, lets neighbouring boxes meet
  // without a gap.
  roundedBoxRGBA(renderer_, S(x), S(y), static_cast<Sint16>(S(x + width) - 1), static_cast<Sint16>(S(y + height) - 1),
                 S(radius), color.r, color.g, color.b, color.a);
}

void Painter::SoftRoundedRect(float x, float y, float width, float height, float radius, float spread,
                              Rgba color) const {
  // The layers overlap, so the middle gets all eight and the rim just one. Eight blended layers at
  // an eighth of an opaque colour cover about 66 percent, not 100.
  for (int step = kSoftSteps; step >= 1; --step) {
    const float grow = spread * static_cast<float>(step) / kSoftSteps;
    FillRoundedRect(x - grow, y - grow, width + 2 * grow, height + 2 * grow, radius + grow,
                    color.WithAlpha(1.0f / kSoftSteps));
  }
}

void Painter::FillCircle(float cx, float cy, float radius, Rgba color) const {
  if (radius <= 0.0f) return;
  filledCircleRGBA(renderer_, S(cx), S(cy), S(radius), color.r, color.g, color.b, color.a);
}

void Painter::Ring(float cx, float cy, float radius, float thickness, Rgba color) const {
  // One polygon around the outer edge and back round the inner one; the
  // even-odd fill leaves the middle empty.
  const float inner = std::max(radius - thickness, 0.0f);
  std::vector<Point> points;
  points.reserve(2 * kCircleSteps + 4);
  // Running to kCircleSteps inclusive repeats the first point and closes the circle. The inner
  // loop runs backwards from the same angle, so the two joining edges lie on each other and
  // enclose nothing.
  for (int step = 0; step <= kCircleSteps; ++step) {
    const float angle = 2.0f * kPi * static_cast<float>(step) / kCircleSteps;
    points.push_back({cx + radius * std::cos(angle), cy + radius * std::sin(angle)});
  }
  for (int step = kCircleSteps; step >= 0; --step) {
    const float angle = 2.0f * kPi * static_cast<float>(step) / kCircleSteps;
    points.push_back({cx + inner * std::cos(angle), cy + inner * std::sin(angle)});
  }
  FillPolygon(points, color);
}

void Painter::Glow(float cx, float cy, float radius, float spread, Rgba color) const {
  for (int step = kSoftSteps; step >= 1; --step) {
    FillCircle(cx, cy, radius + spread * static_cast<float>(step) / kSoftSteps, color.WithAlpha(1.0f / kSoftSteps));
  }
}

void Painter::FillPolygon(const std::vector<Point>& points, Rgba color) const {
  if (points.size() < 3) return;
  std::vector<Sint16> xs;
  std::vector<Sint16> ys;
  xs.reserve(points.size());
  ys.reserve(points.size());
  for (const Point& point : points) {
    xs.push_back(S(point.x));
    ys.push_back(S(point.y));
  }
  filledPolygonRGBA(renderer_, xs.data(), ys.data(), static_cast<int>(points.size()), color.r, color.g, color.b,
                    color.a);
}

void Painter::Line(Point from, Point to, float width, Rgba color) const {
  // SDL2_gfx takes the width as a Uint8; the lower bound keeps a line visible when its scaled
  // width rounds to 0.
  thickLineRGBA(renderer_, S(from.x), S(from.y), S(to.x), S(to.y), static_cast<Uint8>(std::clamp(S(width), Sint16{1},
                Sint16{255})), color.r, color.g, color.b, color.a);
}

void Painter::FillPie(float cx, float cy, float radius, int startDegrees, int endDegrees, Rgba color) const {
  filledPieRGBA(renderer_, S(cx), S(cy), S(radius), static_cast<Sint16>(startDegrees),
                static_cast<Sint16>(endDegrees), color.r, color.g, color.b, color.a);
}

void Painter::VerticalGradient(float x, float y, float width, float height, Rgba top, Rgba bottom) const {
  const Sint16 first = S(y);
  const Sint16 last = static_cast<Sint16>(S(y + height) - 1);
  const Sint16 left = S(x);
  const Sint16 right = static_cast<Sint16>(S(x + width) - 1);
  for (Sint16 row = first; row <= last; ++row) {
    // Runs from exactly 0 on the first row to 1 on the last: of rows 0 to 4, row 2 gets 0.5. A
    // single row takes the top colour, which avoids dividing by zero.
    const float t = last > first ? static_cast<float>(row - first) / static_cast<float>(last - first) : 0.0f;
    const Rgba color = top.Mix(bottom, t);
    hlineRGBA(renderer_, left, right, row, color.r, color.g, color.b, color.a);
  }
}

void Painter::FillStar(float cx, float cy, float outerRadius, float innerRadius, Rgba color) const {
  std::vector<Point> points;
  for (int corner = 0; corner < 10; ++corner) {
    const float radius = corner % 2 == 0 ? outerRadius : innerRadius;
    // Corners are 36 degrees apart, starting at -90, which is straight up because y grows
    // downwards. Even corners are tips and odd ones notches, so corner 5, straight down, is a
    // notch.
    const float angle = -kPi / 2.0f + kPi * static_cast<float>(corner) / 5.0f;
    points.push_back({cx + radius * std::cos(angle), cy + radius * std::sin(angle)});
  }
  FillPolygon(points, color);
}

}  // namespace orchard::sdl
