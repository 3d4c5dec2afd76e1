/*
 * Orders the board for falling pieces and supplies the cell tests behind the random pickers.
 * GetStartedIndexList finds the cells where falls end, and GetIndexListFromStartedIndex walks from
 * them against gravity, so a cell is listed before the one that feeds it. The walk computes
 * indices from cell positions and so needs the list complete and in row-by-row order. The tests
 * only read the cells.
 */
#include "board/map_utilities.h"

#include <algorithm>

namespace orchard {
namespace {

using GridList = MapUtilities::GridList;

// Board order puts the last column of the top row last.
int BoardWidth(const GridList& gridList) { return gridList.back()->gridPosition.column + 1; }

int IndexOf(const Grid& cell, int width) { return cell.gridPosition.row * width + cell.gridPosition.column; }

bool IsPlayable(const Grid* cell) { return cell != nullptr && !cell->IsHole(); }

// Below a hole the fall goes on; the first cell after the holes decides.
bool FallsOutOfBoard(const Grid& cell, Direction direction) {
  const Grid* below = cell.GetGridInDir(direction);
  while (below != nullptr && below->IsHole()) below = below->GetGridInDir(direction);
  // Reaching the edge and reaching a spawner cell both end the fall, since a spawner begins the
  // segment beyond it.
  return below == nullptr || below->gridData.gridStaticType == GridData::GridStaticType::SPAWNER_GRID;
}

}  // namespace

std::vector<int> MapUtilities::GetStartedIndexList(const GridList& gridList, Direction direction) {
  std::vector<int> started;
  for (std::size_t index = 0; index < gridList.size(); ++index) {
    const Grid& cell = *gridList[index];
    if (cell.IsHole() || HasPortalInlet(cell)) continue;
    // Only a cell with a hole or the edge next to it gets past here; a playable neighbour, even an
    // occupied one, means that this cell is not the first of its segment.
    if (IsPlayable(cell.GetGridInDir(direction))) continue;
    if (FallsOutOfBoard(cell, direction)) started.push_back(static_cast<int>(index));
  }
  return started;
}

std::vector<int> MapUtilities::GetIndexListFromStartedIndex(const GridList& gridList,
                                                            const std::vector<int>& startedIndexList,
                                                            Direction direction) {
  std::vector<int> indices;
  if (gridList.empty() || startedIndexList.empty()) {
    for (std::size_t index = 0; index < gridList.size(); ++index) indices.push_back(static_cast<int>(index));
    return indices;
  }
  const int width = BoardWidth(gridList);
  for (const int start : startedIndexList) {
    // Portal links may close a loop: no walk is longer than the board.
    std::size_t steps = 0;
    for (const Grid* cell = gridList[static_cast<std::size_t>(start)].get(); cell != nullptr && steps < gridList.size();
         ++steps) {
      // Holes are left out of the result, but the walk carries on through them.
      if (!cell->IsHole()) indices.push_back(IndexOf(*cell, width));
      const Grid* next = GetGridAgainstGravity(*cell, direction);
      // A bottom cell belongs to another segment, so the walk stops before it. The start cell
      // itself is not tested, or a walk beginning at a bottom cell would end at once.
      if (next == nullptr || next->isBottom) break;
      cell = next;
    }
  }
  return indices;
}

bool MapUtilities::HasPortalInlet(const Grid& cell) {
  return cell.gridData.gridStaticType == GridData::GridStaticType::PORTAL_GRID && cell.portal != nullptr &&
         cell.portal->portalType == Portal::PortalType::INTLET;
}

std::vector<Grid*> MapUtilities::GetShuffleableGrids(const GridList& gridList) {
  std::vector<Grid*> cells;
  for (const auto& cell : gridList) {
    const Tile* tile = cell->tile;
    if (cell->IsHole() || tile == nullptr) continue;
    // All the flags must agree, so a piece that can be activated as a special one stays where it
    // is.
    if (tile->isHit && tile->isSwappable && tile->isDroppable && !tile->isSpecialActivable) cells.push_back(cell.get());
  }
  return cells;
}

bool MapUtilities::HoldsOrdinaryPiece(const Grid& grid) {
  return !grid.IsHole() && grid.tile != nullptr && grid.tile->tileData.tileType == TileData::TileType::match_object;
}

bool MapUtilities::IsFreeForNewPiece(const Grid& grid) {
  if (grid.IsHole()) return false;
  const Tile* tile = grid.tile;
  // An empty cell passes at once; the flags are read only when there is a piece.
  return tile == nullptr || (tile->isHit && tile->isColored && tile->isSwappable && !tile->isSpecialActivable &&
                             !tile->isMoving && !tile->isOnClearingProcess && !tile->isTransforming);
}

bool MapUtilities::HoldsIdleOrdinaryPiece(const Grid& grid) {
  // HoldsOrdinaryPiece comes first because it rules out a null tile before the flags are read.
  return HoldsOrdinaryPiece(grid) && grid.tile->isHit && !grid.tile->isMoving && !grid.tile->isOnClearingProcess &&
         !grid.tile->isTransforming;
}

bool MapUtilities::Contains(std::span<Grid* const> cells, const Grid& grid) {
  // Compares addresses, so only the very same cell object counts as contained.
  return std::find(cells.begin(), cells.end(), &grid) != cells.end();
}

}  // namespace orchard
