/*
 * Builds the JSON values that trace events have in common, writing into a line the caller owns.
 */
#include "turn/trace_fields.h"

#include <cmath>

#include "board/grid.h"
#include "board/tile_names.h"

namespace orchard {

// 0.3f is about 0.300000012; scaled it is 300000.012, which rounds to 300000 and divides back to
// 0.3.
double TraceSeconds(float seconds) { return std::round(static_cast<double>(seconds) * 1e6) / 1e6; }

Json CellField(const Grid& cell) { return Json::array({cell.gridPosition.column, cell.gridPosition.row}); }

void AddPieceFields(Json& line, const Grid& cell, const TileData& data) {
  line["cell"] = CellField(cell);
  line["type"] = TileTypeName(data.tileType);
  line["color"] = TileColorName(data.tileColor);
}

}  // namespace orchard
