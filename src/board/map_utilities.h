#pragma once
// Board walking along gravity (fall segments, the portal link) and the random
// pickers used by bonuses, bushes and upgrades.
#include <memory>
#include <span>
#include <vector>

#include "board/grid.h"
#include "board/portal.h"
#include "board/tile.h"
#include "level/direction.h"
#include "platform/random.h"

namespace orchard {

struct MapUtilities {
  using GridList = std::vector<std::unique_ptr<Grid>>;
  // Draws a picker makes before it gives up.
  static constexpr int MAX_RANDOM_DRAWS = 200;

  // Board indices, in board order, of the first cell of every fall segment:
  // the cells a piece cannot fall out of. Holes and portal inlets never start one.
  static std::vector<int> GetStartedIndexList(const GridList& gridList, Direction direction);
  // Board indices in drop order: each segment from its first cell against
  // gravity, through portals, up to the next segment or the edge. Every index
  // in plain order when either list is empty.
  static std::vector<int> GetIndexListFromStartedIndex(const GridList& gridList, const std::vector<int>& startedIndexList,
                                                       Direction direction);

  // The cell a piece comes from when it falls into `cell`: the partner inlet's
  // cell for a paired portal outlet, otherwise the neighbour against gravity.
  // Inline, as the next: drops and refills walk the board by them.
  static Grid* GetGridAgainstGravity(const Grid& cell, Direction direction) {
    if (Grid* inlet = GetPairedInletGrid(cell)) return inlet;
    return cell.GetGridInDir(Grid::GetOpposedDir(direction));
  }
  // The partner inlet's cell of a paired portal outlet; none for any other cell.
  static Grid* GetPairedInletGrid(const Grid& cell) {
    if (cell.gridData.gridStaticType != GridData::GridStaticType::PORTAL_GRID || cell.portal == nullptr) return nullptr;
    const Portal& portal = *cell.portal;
    if (portal.portalType != Portal::PortalType::OUTLET || portal.portalMatched == nullptr) return nullptr;
    return portal.portalMatched->grid;
  }
  static bool HasPortalInlet(const Grid& cell);

  // The playable cells, in board order, whose pieces a reshuffle deals out
  // again: plain pieces that match, swap and fall.
  static std::vector<Grid*> GetShuffleableGrids(const GridList& gridList);

  // A row or a column breaker, at even odds.
  static TileData::TileType GetRandomLineBreaker(Random& random) {
    return random.Range(0, 2) == 0 ? TileData::TileType::row_breaker : TileData::TileType::column_breaker;
  }
  // A piece of a playable cell holding an ordinary piece.
  template <typename Cells>
  static Tile* GetRandomTile(Random& random, const Cells& containsList) {
    Grid* cell = DrawCell(random, containsList, [](const Grid& grid) { return HoldsOrdinaryPiece(grid); });
    return cell != nullptr ? cell->tile : nullptr;
  }
  // A playable cell, not in `exceptList`, that is empty or holds an idle plain
  // coloured piece that can be swapped.
  template <typename Cells>
  static Grid* GetRandomGridFromList(Random& random, const Cells& containsList, std::span<Grid* const> exceptList) {
    return DrawCell(random, containsList,
                    [exceptList](const Grid& grid) { return !Contains(exceptList, grid) && IsFreeForNewPiece(grid); });
  }
  // The idle ordinary piece of a playable cell not in `exceptList`, of colour
  // `tileColor` when `sameColor`.
  template <typename Cells>
  static Tile* GetRandomTileFromList(Random& random, const Cells& containsList, TileData::TileColor tileColor,
                                     std::span<Grid* const> exceptList, bool sameColor) {
    Grid* cell = DrawCell(random, containsList, [&](const Grid& grid) {
      return !Contains(exceptList, grid) && HoldsIdleOrdinaryPiece(grid) &&
             (!sameColor || grid.tile->tileData.tileColor == tileColor);
    });
    return cell != nullptr ? cell->tile : nullptr;
  }

 private:
  static bool HoldsOrdinaryPiece(const Grid& grid);
  static bool IsFreeForNewPiece(const Grid& grid);
  static bool HoldsIdleOrdinaryPiece(const Grid& grid);
  static bool Contains(std::span<Grid* const> cells, const Grid& grid);

  static Grid* AsGrid(Grid* grid) { return grid; }
  static Grid* AsGrid(const std::unique_ptr<Grid>& grid) { return grid.get(); }

  // Up to MAX_RANDOM_DRAWS uniform draws with replacement; the first cell that
  // passes, or none.
  template <typename Cells, typename Accept>
  static Grid* DrawCell(Random& random, const Cells& containsList, Accept accept) {
    const int count = static_cast<int>(containsList.size());
    if (count == 0) return nullptr;
    for (int draw = 0; draw < MAX_RANDOM_DRAWS; ++draw) {
      Grid* cell = AsGrid(containsList[static_cast<std::size_t>(random.Range(0, count))]);
      if (cell != nullptr && accept(*cell)) return cell;
    }
    return nullptr;
  }
};

}  // namespace orchard
