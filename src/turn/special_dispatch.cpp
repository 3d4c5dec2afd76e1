/*
 * Maps a piece type to the blast of the matching special through a plain switch, and passes a
 * swapped pair on to the combination code; no state is kept between calls.
 */
#include "turn/special_dispatch.h"

#include "board/special_handlers.h"
#include "pieces/combine_booster.h"

namespace orchard {

void ActivateSpecial(TileData::TileType type, Grid& effectGrid) {
  using TileType = TileData::TileType;
  switch (type) {
    case TileType::row_breaker:
      RowBreaker::Activate(effectGrid, true, 1);
      break;
    case TileType::column_breaker:
      ColumnBreaker::Activate(effectGrid, true, 1);
      break;
    case TileType::bomb_breaker:
      BombBreaker::Activate(effectGrid);
      break;
    case TileType::x_breaker:
      XBreaker::Activate(effectGrid);
      break;
    case TileType::x_rainbow:
      XRainbow::Activate(effectGrid);
      break;
    case TileType::bomb_rainbow:
      BombRainbow::Activate(effectGrid);
      break;
    // A type with no case above, such as match_object or muffin, ends here and fires nothing.
    default:
      break;
  }
}

void CombineBoosterActive(MapController& map, Tile& tile1, Tile& tile2) { CombineBooster::Active(map, &tile1, &tile2); }

}  // namespace orchard
