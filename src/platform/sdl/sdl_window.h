#pragma once
// The game window and its renderer. The renderer follows SDL_RENDER_DRIVER;
// with SDL_VIDEODRIVER=offscreen and the software renderer it draws without a
// display, the same pixels every run.
#include <string>

#include "platform/sdl/sdl_handles.h"

namespace orchard::sdl {

struct WindowOptions {
  std::string title = "Orchard";
  int width = 540;
  int height = 960;
  // Off for scripted runs, which go as fast as they can.
  bool vsync = true;
};

class SdlWindow {
 public:
  // Throws std::runtime_error with SDL's reason.
  explicit SdlWindow(const WindowOptions& options);

  SDL_Window* window() const { return window_.get(); }
  SDL_Renderer* renderer() const { return renderer_.get(); }
  // The drawing size in pixels: larger than the window size on high-DPI screens.
  SDL_Point OutputSize() const;
  // Pixels per window point, for turning mouse positions into pixels.
  float PixelDensity() const;
  void Resize(int width, int height);
  // The display's frames per second; 60 when it does not say.
  int RefreshRate() const;

  // The current frame, before it is presented, as a PNG. False with a reason.
  bool SavePng(const std::string& path, std::string& error) const;

 private:
  WindowPtr window_;
  RendererPtr renderer_;
};

}  // namespace orchard::sdl
