#pragma once
// Where things go on the screen. The game is laid out on a portrait canvas
// 540 design points wide; the canvas takes the window's shape between 3:4
// and 2:5 and is letterboxed beyond. The heads-up bars grow with the
// interface scale, the board takes the room between them, and the camera
// puts the board's centre in the middle of that room.
#include "platform/camera.h"
#include "platform/vec3.h"

namespace orchard::sdl {

inline constexpr float kDesignWidth = 540.0f;
inline constexpr float kDesignHeight = 960.0f;

struct PixelRect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  float right() const { return x + width; }
  float bottom() const { return y + height; }
  float centreX() const { return x + width / 2; }
  float centreY() const { return y + height / 2; }
  bool Contains(float px, float py) const { return px >= x && px < right() && py >= y && py < bottom(); }
  bool Contains(const PixelRect& inner) const {
    return inner.x >= x && inner.y >= y && inner.right() <= right() && inner.bottom() <= bottom();
  }
};

struct ScreenLayout {
  PixelRect window;
  PixelRect canvas;
  float unit = 1.0f;  // pixels per design point
  // The game loop's, from the camera's shape.
  float interfaceScale = 1.0f;
  PixelRect topBar;
  PixelRect bottomBar;
  PixelRect boardArea;
  PixelRect board;
  int cellPixels = 1;
  Camera camera;

  // Design points to pixels, from the canvas's top-left corner.
  float X(float design) const { return canvas.x + design * unit; }
  float Y(float design) const { return canvas.y + design * unit; }
  float Size(float design) const { return design * unit; }
};

// `boardCentre` is the world position of the board's middle.
ScreenLayout ComputeLayout(int outputWidth, int outputHeight, int boardColumns, int boardRows, Vec3 boardCentre);

}  // namespace orchard::sdl
