#pragma once
// The art of the board's sprites, painted for a given cell size: fruit and
// blockers from the emoji font, one distinct fruit per colour so that colour
// is never the only clue; specials carry a mark (arrows for the breakers,
// rings for bombs, a glow for rainbows and magnets); layers and cages are shapes.
#include <string_view>

#include "platform/sdl/emoji_font.h"
#include "platform/sdl/sdl_handles.h"

namespace orchard::sdl {

struct PaintedSprite {
  SurfacePtr surface;
  // The picture's side in cells; marks and glows reach past the cell.
  float extent = 1.0f;
};

class SpriteArtist {
 public:
  explicit SpriteArtist(EmojiFont& emoji) : emoji_(emoji) {}

  // No surface for a name that has no art.
  PaintedSprite Paint(std::string_view name, int cellPixels);

 private:
  EmojiFont& emoji_;
};

}  // namespace orchard::sdl
