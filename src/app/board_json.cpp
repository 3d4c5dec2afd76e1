/*
 * Maps a layer kind to a fixed word and a piece to a small JSON object, taking the type, colour
 * and modifier names from the tile name functions.
 */
#include "app/board_json.h"

#include "board/tile.h"
#include "board/tile_names.h"

namespace orchard::app {

std::string_view LayerName(GridData::GridDynamicType layer) {
  switch (layer) {
    case GridData::GridDynamicType::HONEY_GRID:
      return "honey";
    case GridData::GridDynamicType::ICE_GRID:
      return "ice";
    case GridData::GridDynamicType::CRACKER_GRID:
      return "cracker";
    case GridData::GridDynamicType::NORMAL_GRID:
      // Breaking here sends a value outside the enum to the same "none".
      break;
  }
  return "none";
}

Json PieceJson(const Tile* tile) {
  if (tile == nullptr) return nullptr;
  const TileData& data = tile->tileData;
  return Json{{"type", TileTypeName(data.tileType)},
              {"color", TileColorName(data.tileColor)},
              {"modifier", TileModifierName(data.tileModifierType)},
              {"data", data.data}};
}

}  // namespace orchard::app
