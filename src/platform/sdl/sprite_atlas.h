#pragma once
// The board's sprites painted once for the current cell size and packed into
// large textures. Sprites are painted when first asked for; a change of cell
// size (a resize) paints them again. A name without art is reported once.
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sdl/sdl_handles.h"
#include "platform/sdl/sprite_artist.h"

namespace orchard::sdl {

class SpriteAtlas {
 public:
  struct Entry {
    SDL_Texture* texture = nullptr;  // none for a name without art
    SDL_Rect source{};
    float extent = 1.0f;
  };
  using Painter = std::function<PaintedSprite(std::string_view name, int cellPixels)>;
  using Report = std::function<void(std::string_view name)>;

  // `paint` makes the pictures; `report` hears of each name that has none.
  SpriteAtlas(SDL_Renderer* renderer, Painter paint, Report report);

  // Drops every sprite when the size changes.
  void SetCellPixels(int cellPixels);
  int cellPixels() const { return cellPixels_; }
  const Entry& Get(std::string_view name);
  void Prepare(const std::vector<std::string>& names);

 private:
  struct Page {
    TexturePtr texture;
    int shelfX = 0;
    int shelfY = 0;
    int shelfHeight = 0;
  };
  Entry Pack(SDL_Surface& picture);

  SDL_Renderer* renderer_;
  Painter paint_;
  Report report_;
  int cellPixels_ = 0;
  std::vector<Page> pages_;
  std::map<std::string, Entry, std::less<>> entries_;
  std::set<std::string, std::less<>> reported_;
};

}  // namespace orchard::sdl
