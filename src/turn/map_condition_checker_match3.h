#pragma once
// The move checker for runs of three: which swaps are allowed and do
// something, whether a cell closes a run, and whether the board offers a move.
#include "turn/map_condition_checker.h"

namespace orchard {

class MapConditionCheckerMatch3 : public MapConditionChecker {
 public:
  using MapConditionChecker::MapConditionChecker;

  // A special that combines first, then a run.
  bool CheckAvailableMove() override;
  bool CheckHitInGrid(Grid* grid) override;
  bool CheckSwappable(Grid* grid1, Grid* grid2) override;
  // A swap that closes a run or combines two pieces.
  bool CheckSwapExecutable(Grid* grid1, Grid* grid2) override;
  bool CheckMatchNormalSwap(Tile* testTile, Grid* targetGrid, Direction comeDir) override;

  // A special that can be swapped into a combination; records the hint.
  bool CheckToSwapBoosterItem(Grid* grid);
  // Two of a kind in three cells and a piece beside the odd cell that completes them.
  bool CheckNormalGemMoveInGrid(Grid* grid) override;
};

}  // namespace orchard
