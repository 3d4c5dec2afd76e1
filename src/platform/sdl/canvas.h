#pragma once
// A picture painted once and drawn many times. It is painted at several
// times its size (four unless told) on a transparent surface and shrunk when
// finished, which smooths every edge; the finished surface has straight (not
// premultiplied) alpha.
#include "platform/sdl/painter.h"
#include "platform/sdl/sdl_handles.h"

namespace orchard::sdl {

class Canvas {
 public:
  // Final size in pixels; `supersample` is 1, 2 or 4. Throws
  // std::runtime_error when SDL cannot make the surface.
  Canvas(int width, int height, int supersample = 4);

  int width() const { return width_; }
  int height() const { return height_; }
  // Paints in final-pixel coordinates.
  const Painter& painter() const { return painter_; }
  // A straight-alpha surface stretched over a final-pixel rectangle.
  // `tint` multiplies the surface's colours and alpha (black makes a shadow);
  // `degrees` turns it clockwise about its middle.
  void DrawSurface(SDL_Surface* surface, float x, float y, float width, float height,
                   Rgba tint = {255, 255, 255, 255}, float degrees = 0.0f) const;

  // Ends the painting: the canvas cannot be painted on afterwards.
  SurfacePtr Finish();

 private:
  int width_;
  int height_;
  int supersample_;
  SurfacePtr surface_;
  RendererPtr renderer_;
  Painter painter_;
};

}  // namespace orchard::sdl
