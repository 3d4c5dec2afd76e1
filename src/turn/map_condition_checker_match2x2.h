#pragma once
// The move checker for 2x2 squares: which swaps close a square, whether a cell
// closes one, and whether the board offers a square move. It never judges
// whether a swap is allowed; the run checker does.
#include "turn/map_condition_checker.h"

namespace orchard {

class MapConditionCheckerMatch2x2 : public MapConditionChecker {
 public:
  using MapConditionChecker::MapConditionChecker;

  bool CheckHitInGrid(Grid* grid) override;
  bool CheckSwappable(Grid* grid1, Grid* grid2) override;
  bool CheckMatchNormalSwap(Tile* testTile, Grid* targetGrid, Direction comeDir) override;
  // Three of a kind in the block up and left of `grid` and a piece beside the
  // odd one that completes it.
  bool CheckNormalGemMoveInGrid(Grid* grid) override;
};

}  // namespace orchard
