/*
 * Caches painted pictures as textures, keyed by name and size. Get paints on a miss and marks the
 * entry used; Draw goes through Get, and EndFrame, called once after a frame's drawing, drops the
 * entries left unmarked.
 */
#include "platform/sdl/baked_pictures.h"

#include <algorithm>
#include <cmath>

namespace orchard::sdl {

SDL_Texture* BakedPictures::Get(const std::string& key, int width, int height, const Paint& paint, int supersample) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  // The supersampling is not part of the key, so a cached picture keeps that of the call that
  // painted it.
  const std::string sized = key + "@" + std::to_string(width) + "x" + std::to_string(height);
  auto found = pictures_.find(sized);
  if (found == pictures_.end()) {
    Canvas canvas(width, height, supersample);
    paint(canvas);
    SurfacePtr surface = canvas.Finish();
    Picture picture;
    picture.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
    if (picture.texture) {
      SDL_SetTextureBlendMode(picture.texture.get(), SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(picture.texture.get(), SDL_ScaleModeLinear);
    }
    // A failed texture is stored as null too, so it is not repainted while its entry lives.
    found = pictures_.emplace(sized, std::move(picture)).first;
  }
  found->second.used = true;
  return found->second.texture.get();
}

void BakedPictures::Draw(const std::string& key, float x, float y, int width, int height, const Paint& paint,
                         int supersample) {
  SDL_Texture* texture = Get(key, width, height, paint, supersample);
  if (texture == nullptr) return;
  const SDL_Rect target{static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)), std::max(width, 1),
                        std::max(height, 1)};
  SDL_RenderCopy(renderer_, texture, nullptr, &target);
}

void BakedPictures::EndFrame() {
  // Destroys textures whose pointers Get handed out earlier, so callers must ask again each frame.
  std::erase_if(pictures_, [](const auto& entry) { return !entry.second.used; });
  for (auto& entry : pictures_) entry.second.used = false;
}

}  // namespace orchard::sdl
