/*
 * Collects the cells a special's blast reaches and then applies the blast to them. WalkLines and
 * WalkReach only step from neighbour to neighbour and build a list, while HitArea traces that list
 * and executes the pieces, so the area is fixed before a hit changes the board. The list holds
 * cells rather than pieces, and each piece is looked up when its cell's turn comes.
 */
#include "pieces/blast_area.h"

#include <string_view>
#include <utility>

#include "board/grid.h"
#include "board/tile.h"
#include "board/tile_names.h"
#include "platform/session.h"
#include "turn/map_controller.h"
#include "turn/trace_fields.h"

namespace orchard {

BlastArea WalkLines(Grid& from, std::span<const Direction> directions) {
  BlastArea area;
  for (const Direction dir : directions) {
    int steps = 0;
    for (Grid* cell = from.GetGridInDir(dir); cell != nullptr; cell = cell->GetGridInDir(dir)) {
      // Reached only if an eleventh cell exists. The break ends this direction alone, and its step
      // count is recorded as 10.
      if (steps == MAX_LINE_STEPS) {
        from.session().log.Log("Out of map");
        break;
      }
      ++steps;
      if (!cell->IsHole()) area.cells.push_back(cell);
    }
    area.steps.push_back(steps);
  }
  return area;
}

BlastArea WalkReach(Grid& from, std::span<const Direction> directions, std::span<const int> counts) {
  BlastArea area;
  // The shorter span decides; directions without a count are not walked.
  for (std::size_t i = 0; i < directions.size() && i < counts.size(); ++i) {
    Grid* cell = &from;
    for (int step = 0; step < counts[i]; ++step) {
      cell = cell->GetGridInDir(directions[i]);
      if (cell == nullptr) break;
      if (!cell->IsHole()) area.cells.push_back(cell);
    }
  }
  return area;
}

void HitArea(TileData::TileType type, Grid& firing, const BlastArea& area) {
  Session& session = firing.session();
  const Tile* firer = firing.GetTile();
  // Taken before any piece is executed, so all redraws below use the same colour.
  const std::string_view firingColor = firer != nullptr ? TileColorName(firer->tileData.tileColor) : std::string_view{};
  session.trace.Emit("special_fired", [&](Json& line) {
    line["type"] = TileTypeName(type);
    if (firer != nullptr) line["color"] = firingColor;
    line["cell"] = CellField(firing);
    Json cells = Json::array();
    for (const Grid* cell : area.cells) cells.push_back(CellField(*cell));
    line["cells"] = std::move(cells);
  });
  MapController* map = session.services.mapController;
  if (map == nullptr) return;
  for (Grid* cell : area.cells) {
    Tile* piece = cell->GetTile();
    // Tested at each cell's turn, so a piece that an earlier hit has already set clearing is
    // skipped.
    if (piece == nullptr || piece->isMoving || piece->isOnClearingProcess) continue;
    map->ExecuteTile(piece, cell, false, false);
    if (piece->tileData.tileModifierType == TileData::TileModifierType::color) {
      --piece->tileData.data;
      piece->UpdateTileDisplay(firingColor);
    }
  }
}

}  // namespace orchard
