#pragma once
// Where the turn engine hands over to the special pieces: the blast of a
// special and the combination of two swapped pieces.
#include "board/tile_data.h"

namespace orchard {

class Grid;
class MapController;
class Tile;

// The blast of a special of `type` fired at `effectGrid`:
// row_breaker      RowBreaker.Activate(effectGrid, true, 1)
// column_breaker   ColumnBreaker.Activate(effectGrid, true, 1)
// bomb_breaker     BombBreaker.Activate(effectGrid)
// x_breaker        XBreaker.Activate(effectGrid)
// x_rainbow        XRainbow.Activate(effectGrid)
// bomb_rainbow     BombRainbow.Activate(effectGrid)
void ActivateSpecial(TileData::TileType type, Grid& effectGrid);

// CombineBooster.Active(map, tile1, tile2): two specials, or a rainbow or
// magnet with a coloured piece, swapped together.
void CombineBoosterActive(MapController& map, Tile& tile1, Tile& tile2);

}  // namespace orchard
