/*
 * Paints a picture at a multiple of its final size through a software renderer, then shrinks it.
 * Painter and DrawSurface both draw into one enlarged surface; Finish takes that surface away,
 * halves it until it has the final size and converts its alpha.
 */
#include "platform/sdl/canvas.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace orchard::sdl {
namespace {

SurfacePtr NewSurface(int width, int height) {
  // Unpremultiply relies on this format: alpha in the top byte, then red, green and blue.
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!surface) throw std::runtime_error(std::string("cannot make a picture: ") + SDL_GetError());
  SDL_FillRect(surface.get(), nullptr, 0);
  return surface;
}

// Blending onto transparent black keeps colours premultiplied by alpha; the
// renderers that draw the finished picture expect them straight.
void Unpremultiply(SDL_Surface& surface) {
  for (int y = 0; y < surface.h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface.pixels) + y * surface.pitch);
    for (int x = 0; x < surface.w; ++x) {
      const Uint32 pixel = row[x];
      const Uint32 alpha = pixel >> 24;
      // Leaves before the division by alpha below.
      if (alpha == 0) {
        row[x] = 0;
        continue;
      }
      if (alpha == 255) continue;
      // Rounds to nearest: alpha 128 with a stored value of 64 gives (64 * 255 + 64) / 128 = 128.
      // The cap catches a channel that rounding left above its alpha.
      const auto channel = [alpha](Uint32 value) { return std::min<Uint32>(255, (value * 255 + alpha / 2) / alpha); };
      row[x] = alpha << 24 | channel(pixel >> 16 & 0xFF) << 16 | channel(pixel >> 8 & 0xFF) << 8 |
               channel(pixel & 0xFF);
    }
  }
}

}  // namespace

// The supersampling rounds down to a power of two that halving can undo: 3 becomes 2, 8 becomes 4,
// and 0 becomes 1. The surface is declared before the renderer that draws on it, so it is made
// first.
Canvas::Canvas(int width, int height, int supersample)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      supersample_(supersample >= 4 ? 4 : supersample >= 2 ? 2 : 1),
      surface_(NewSurface(width_ * supersample_, height_ * supersample_)),
      renderer_(SDL_CreateSoftwareRenderer(surface_.get())),
      painter_(renderer_.get(), static_cast<float>(supersample_)) {
  if (!renderer_) throw std::runtime_error(std::string("cannot paint a picture: ") + SDL_GetError());
  SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
}

void Canvas::DrawSurface(SDL_Surface* surface, float x, float y, float width, float height, Rgba tint,
                         float degrees) const {
  if (surface == nullptr) return;
  // A texture belongs to one renderer, so the surface is uploaded for this canvas at each call and
  // released on return.
  TexturePtr texture(SDL_CreateTextureFromSurface(renderer_.get(), surface));
  if (!texture) return;
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  SDL_SetTextureColorMod(texture.get(), tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(texture.get(), tint.a);
  const auto scaled = [this](float value) { return static_cast<int>(std::lround(value * supersample_)); };
  const SDL_Rect target{scaled(x), scaled(y), scaled(width), scaled(height)};
  SDL_RenderCopyEx(renderer_.get(), texture.get(), nullptr, &target, degrees, nullptr, SDL_FLIP_NONE);
}

SurfacePtr Canvas::Finish() {
  // Queued drawing must reach the surface before the renderer goes, and the renderer must go
  // before its surface is taken.
  SDL_RenderFlush(renderer_.get());
  renderer_.reset();
  SurfacePtr picture = std::move(surface_);
  // Each halving averages 2 x 2 pixels.
  for (int size = supersample_; size > 1; size /= 2) {
    SurfacePtr half = NewSurface(picture->w / 2, picture->h / 2);
    SDL_SoftStretchLinear(picture.get(), nullptr, half.get(), nullptr);
    picture = std::move(half);
  }
  // This must follow the shrinking. Averaging premultiplied pixels weights colour by alpha, so
  // opaque white beside transparent black stays white at half alpha instead of turning grey.
  Unpremultiply(*picture);
  return picture;
}

}  // namespace orchard::sdl
