#pragma once
// Pictures painted on a Canvas once and kept as textures while they are
// drawn: panels, buttons, backgrounds. A picture is known by a key that names
// what it shows and its size; those not drawn for a frame are let go.
#include <functional>
#include <map>
#include <string>

#include "platform/sdl/canvas.h"

namespace orchard::sdl {

class BakedPictures {
 public:
  using Paint = std::function<void(const Canvas& canvas)>;

  explicit BakedPictures(SDL_Renderer* renderer) : renderer_(renderer) {}

  // The picture of `key`, painted by `paint` on a canvas of the given size
  // (and supersampling) the first time.
  SDL_Texture* Get(const std::string& key, int width, int height, const Paint& paint, int supersample = 4);
  // Draws it with its top-left corner at (x, y).
  void Draw(const std::string& key, float x, float y, int width, int height, const Paint& paint,
            int supersample = 4);
  void EndFrame();

 private:
  struct Picture {
    TexturePtr texture;
    bool used = true;
  };
  SDL_Renderer* renderer_;
  std::map<std::string, Picture> pictures_;
};

}  // namespace orchard::sdl
