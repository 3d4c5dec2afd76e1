/*
 * Sets the overlay of cows and caged pieces, leaving others untouched; a caged cow gets the cage
 * last.
 */
#include "board/tile_overlay_picture.h"

#include "board/tile.h"

namespace orchard {

void SetTileEnhanceRender(Tile& tile) {
  if (tile.tileData.tileType == TileData::TileType::cow) tile.SetEnhanceRender(COW_FIGURE_PICTURE);
  if (tile.tileData.tileModifierType == TileData::TileModifierType::ice_cage) tile.SetEnhanceRender(ICE_CAGE_PICTURE);
}

}  // namespace orchard
