#pragma once
// The ordinary fruit.
#include <string_view>

#include "board/tile_handler.h"

namespace orchard {

struct MatchObject : HandlerDefaults {
  static float TransformProcess(Tile& tile);
  // Shrinks away with the match sound.
  static float OnClear(Tile& tile);
  static void UpdateGraphic(Tile& tile, std::string_view color);
};

}  // namespace orchard
