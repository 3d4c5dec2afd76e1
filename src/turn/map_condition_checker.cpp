/*
 * Answers whether a swap would close a shape and whether the board still has a move, leaving the
 * shape itself to the derived checkers. CheckAvailableMove stops at the first cell that has one,
 * and HintSwapIntoOddCell gives their searches a shared last step that records the hint.
 */
#include "turn/map_condition_checker.h"

#include <algorithm>

#include "level/game_constants.h"
#include "turn/board_walk.h"
#include "turn/map_controller.h"

namespace orchard {

MapConditionChecker::MapConditionChecker(MapController& mapController) : mapController(mapController) {}

bool MapConditionChecker::CheckAvailableMove() {
  for (const auto& cell : mapController.gridList) {
    if (CheckNormalGemMoveInGrid(cell.get())) return true;
  }
  return false;
}

bool MapConditionChecker::CheckSwapExecutable(Grid* grid1, Grid* grid2) {
  Tile* t1 = nullptr;
  Tile* t2 = nullptr;
  return SwapClosesShape(grid1, grid2, t1, t2);
}

bool MapConditionChecker::CheckMatchSwap(Tile* testTile, Grid* targetGrid, Direction comeDir) {
  if (testTile == nullptr || !testTile->isHit || targetGrid == nullptr) return false;
  return CheckMatchNormalSwap(testTile, targetGrid, comeDir);
}

bool MapConditionChecker::SwapClosesShape(Grid* grid1, Grid* grid2, Tile*& t1, Tile*& t2) {
  t1 = PieceOf(grid1);
  t2 = PieceOf(grid2);
  if (t1 == nullptr || t2 == nullptr) return false;
  // Each piece is tried in the other's cell, with the direction pointing back to the cell it
  // leaves. One success is enough, so the second may go untested.
  return CheckMatchSwap(t1, grid2, grid2->GetDirOfGrid(grid1)) || CheckMatchSwap(t2, grid1, grid1->GetDirOfGrid(grid2));
}

bool MapConditionChecker::HintSwapIntoOddCell(Grid* odd, const Tile& reference, std::span<Grid* const> group) {
  for (const Direction dir : GameConstants::DIRECTIONS_SWAPPABLE) {
    Grid* neighbour = RealGridInDir(*odd, dir);
    // A neighbour from the group is no use: moving it into the odd cell would open a gap where it
    // stood.
    if (neighbour == nullptr || std::find(group.begin(), group.end(), neighbour) != group.end()) continue;
    const Tile* candidate = neighbour->GetTile();
    if (IsHitPiece(candidate) && candidate->isSwappable && Tile::CheckSameHit(&reference, candidate) &&
        !IsInIceCage(*candidate)) {
      mapController.SetHelpGrid(odd, neighbour);
      return true;
    }
  }
  return false;
}

}  // namespace orchard
