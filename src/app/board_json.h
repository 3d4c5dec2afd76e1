#pragma once
// How the tools write cells and pieces in their JSON reports.
#include <string_view>

#include "board/grid_data.h"
#include "platform/lenient_json.h"

namespace orchard {
class Tile;
}

namespace orchard::app {

// "honey", "ice", "cracker", or "none".
std::string_view LayerName(GridData::GridDynamicType layer);
// {type, color, modifier, data}, or null without a piece.
Json PieceJson(const Tile* tile);

}  // namespace orchard::app
