/*
 * Judges swaps and looks for moves on the live board, with three matching pieces in a line as the
 * goal. Whether two pieces are free to change places and whether doing so achieves anything are
 * separate questions with separate methods. The search for a move tries specials first and falls
 * back on the base class's search. Finding a special's move also writes the hint pair into the map
 * controller, so that search is not a pure query.
 */
#include "turn/map_condition_checker_match3.h"

#include <algorithm>
#include <array>

#include "level/game_constants.h"
#include "turn/board_walk.h"
#include "turn/map_condition_checker_shapes.h"
#include "turn/map_controller.h"

namespace orchard {
namespace {

// The cell when it holds a piece the player may move.
Grid* WithSwappablePiece(Grid* cell) {
  const Tile* piece = cell != nullptr ? cell->GetTile() : nullptr;
  return piece != nullptr && piece->isSwappable ? cell : nullptr;
}

}  // namespace

bool MapConditionCheckerMatch3::CheckSwappable(Grid* grid1, Grid* grid2) {
  if (grid1 == nullptr || grid2 == nullptr || grid1->IsHole() || grid2->IsHole()) return false;
  const Direction dir = grid1->GetDirOfGrid(grid2);
  const auto& orthogonal = GameConstants::DIRECTIONS_SWAPPABLE;
  if (std::find(orthogonal.begin(), orthogonal.end(), dir) == orthogonal.end()) return false;
  // A piece still moving or already being cleared is refused, so a swap cannot take a piece the
  // board is still working on.
  const auto free = [](const Tile* piece) {
    return piece != nullptr && piece->isSwappable && !piece->isMoving && !piece->isOnClearingProcess;
  };
  return free(grid1->GetTile()) && free(grid2->GetTile());
}

bool MapConditionCheckerMatch3::CheckSwapExecutable(Grid* grid1, Grid* grid2) {
  // Both stay null unless SwapClosesShape fills them in, so it has to run before the combination
  // test reads them.
  Tile* t1 = nullptr;
  Tile* t2 = nullptr;
  if (SwapClosesShape(grid1, grid2, t1, t2)) return true;
  return t1 != nullptr && t2 != nullptr && SwapCombines(*t1, *t2);
}

bool MapConditionCheckerMatch3::CheckMatchNormalSwap(Tile* testTile, Grid* targetGrid, Direction comeDir) {
  // Matches on both sides of the target add up: a piece landing between two of its kind counts 1 +
  // 1 and reaches the 2 it needs.
  return ClosesRun(LinkedCells{}, testTile, targetGrid, comeDir);
}

bool MapConditionCheckerMatch3::CheckHitInGrid(Grid* grid) {
  const Tile* piece = PieceOf(grid);
  if (!IsHitPiece(piece)) return false;
  // The cell after the next is looked at only when the next one matches.
  const auto& axes = GameConstants::DIRECTIONS_CHECK_MATCHABLE3;
  // Each axis is walked one way only, so just the cell a run starts from answers true. With an
  // axis pointing right and a run in columns 2 to 4, column 2 says yes and column 4 says no.
  return std::any_of(axes.begin(), axes.end(), [&](Direction dir) {
    const Grid* next = RealGridInDir(*grid, dir);
    const Tile* p1 = PieceOf(next);
    // The second half dereferences next, so it relies on the first half failing when there is no
    // neighbour.
    return Tile::CheckSameHit(piece, p1) && Tile::CheckSameHit(p1, PieceOf(RealGridInDir(*next, dir)));
  });
}

bool MapConditionCheckerMatch3::CheckAvailableMove() {
  for (const auto& cell : mapController.gridList) {
    // Stopping at the first find keeps its pair as the hint.
    if (CheckToSwapBoosterItem(cell.get())) return true;
  }
  return MapConditionChecker::CheckAvailableMove();
}

bool MapConditionCheckerMatch3::CheckToSwapBoosterItem(Grid* grid) {
  const Tile* special = PieceOf(grid);
  if (special == nullptr || !special->isSpecialActivable || IsInIceCage(*special)) return false;
  for (const Direction dir : GameConstants::DIRECTIONS_SWAPPABLE) {
    Grid* neighbour = RealGridInDir(*grid, dir);
    const Tile* partner = PieceOf(neighbour);
    if (partner == nullptr) continue;
    const bool combines = IsColorSpecial(*special)
                              ? partner->isSwappable && partner->isColored && partner->isHit
                              : partner->isSpecialActivable;
    if (combines && !IsInIceCage(*partner)) {
      mapController.SetHelpGrid(grid, neighbour);
      return true;
    }
  }
  return false;
}

bool MapConditionCheckerMatch3::CheckNormalGemMoveInGrid(Grid* grid) {
  const Tile* first = PieceOf(grid);
  if (!IsHitPiece(first)) return false;
  for (const Direction axis : GameConstants::DIRECTIONS_CHECK_MATCHABLE3) {
    // The cell and the next two along the axis, those two with pieces the player may move.
    Grid* second = WithSwappablePiece(RealGridInDir(*grid, axis));
    Grid* third = second != nullptr ? WithSwappablePiece(RealGridInDir(*second, axis)) : nullptr;
    // Null carries through from either lookup, so a missing cell, an empty one or an immovable
    // piece all skip the axis.
    if (third == nullptr) continue;
    const std::array<Grid*, 3> group{grid, second, third};

    const Tile* p0 = first;
    const Tile* p1 = second->GetTile();
    const Tile* p2 = third->GetTile();
    const Tile* reference = nullptr;
    Grid* odd = nullptr;
    // With kinds A A B the third cell is odd, with B A A the first, with A B A the second. The
    // reference is always one of the matching pair.
    if (Tile::CheckSameHit(p0, p1)) {
      reference = p0;
      odd = third;
    } else if (Tile::CheckSameHit(p1, p2)) {
      reference = p1;
      odd = grid;
    } else if (Tile::CheckSameHit(p0, p2)) {
      reference = p2;
      odd = second;
    } else {
      continue;
    }
    // The odd piece must leave its cell for the swap, so a caged one rules out this axis but not
    // the next.
    if (!IsInIceCage(*odd->GetTile()) && HintSwapIntoOddCell(odd, *reference, group)) return true;
  }
  return false;
}

}  // namespace orchard
