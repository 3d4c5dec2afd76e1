#include "board/tile_overlay_picture.h"

#include "board/tile.h"

namespace orchard {

void SetTileEnhanceRender(Tile& tile) {
  if (tile.tileData.tileType == TileData::TileType::cow) tile.SetEnhanceRender("cow_figure");
  if (tile.tileData.tileModifierType == TileData::TileModifierType::ice_cage) tile.SetEnhanceRender("ice_cage");
}

}  // namespace orchard
