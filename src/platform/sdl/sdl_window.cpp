/*
 * Opens the window with a renderer and answers questions about its size, density and refresh rate.
 * Sizes come in two units: OutputSize gives renderer pixels, while Resize and the creation options
 * use window units, and PixelDensity is the ratio between them. Without a usable default renderer
 * it falls back to the software one.
 */
#include "platform/sdl/sdl_window.h"

#include <SDL_image.h>

#include <algorithm>
#include <stdexcept>

namespace orchard::sdl {

namespace {

// The software renderer draws straight into the window's own pixels; a
// texture of another renderer in between would only cost (and load GL).
void DrawWindowPixelsDirectly() { SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0"); }

}  // namespace

SdlWindow::SdlWindow(const WindowOptions& options) {
  const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  // The hint has to be in place before the software renderer takes hold of the window's surface,
  // so it is set ahead of both creations.
  if (driver != nullptr && SDL_strcasecmp(driver, "software") == 0) DrawWindowPixelsDirectly();
  const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  window_.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 std::max(options.width, 1), std::max(options.height, 1), flags));
  if (!window_) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
  SDL_SetWindowMinimumSize(window_.get(), 1, 1);
  Uint32 rendererFlags = SDL_RENDERER_TARGETTEXTURE;
  if (options.vsync) rendererFlags |= SDL_RENDERER_PRESENTVSYNC;
  // The -1 lets SDL pick the first driver that supports the flags asked for.
  renderer_.reset(SDL_CreateRenderer(window_.get(), -1, rendererFlags));
  if (!renderer_) {
    DrawWindowPixelsDirectly();
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
  }
  if (!renderer_) throw std::runtime_error(std::string("cannot draw in the window: ") + SDL_GetError());
  // Makes fills and lines honour their alpha; textures carry a blend mode of their own.
  SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
}

SDL_Point SdlWindow::OutputSize() const {
  SDL_Point size{1, 1};
  SDL_GetRendererOutputSize(renderer_.get(), &size.x, &size.y);
  // At least 1 each way, so callers can divide by the size.
  return {std::max(size.x, 1), std::max(size.y, 1)};
}

float SdlWindow::PixelDensity() const {
  int points = 1;
  SDL_GetWindowSize(window_.get(), &points, nullptr);
  // An output 2880 pixels wide in a window 1440 units wide gives 2.
  return static_cast<float>(OutputSize().x) / static_cast<float>(std::max(points, 1));
}

void SdlWindow::Resize(int width, int height) {
  SDL_SetWindowSize(window_.get(), std::max(width, 1), std::max(height, 1));
}

int SdlWindow::RefreshRate() const {
  SDL_DisplayMode mode{};
  const int display = SDL_GetWindowDisplayIndex(window_.get());
  // Falls back to 60 when the display or its mode can't be read, or when SDL reports a rate of 0
  // for unspecified.
  if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0 || mode.refresh_rate <= 0) return 60;
  return mode.refresh_rate;
}

// Reads back the current render target, so call it after drawing and before presenting, since the
// back buffer's contents aren't defined after a present. On failure it returns false with the
// reason in error; on success error is left as it was.
bool SdlWindow::SavePng(const std::string& path, std::string& error) const {
  const SDL_Point size = OutputSize();
  SurfacePtr shot(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_ARGB8888));
  // The surface and the read use the same pixel format, so the rows can be written straight into
  // the surface's memory at its pitch.
  if (!shot ||
      SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) != 0) {
    error = SDL_GetError();
    return false;
  }
  // The picture is what the player sees: opaque, so no alpha channel.
  SurfacePtr opaque(SDL_ConvertSurfaceFormat(shot.get(), SDL_PIXELFORMAT_RGB24, 0));
  if (!opaque) {
    error = SDL_GetError();
    return false;
  }
  if (IMG_SavePNG(opaque.get(), path.c_str()) != 0) {
    error = IMG_GetError();
    return false;
  }
  return true;
}

}  // namespace orchard::sdl
