#pragma once
#include "level/direction.h"

namespace orchard {

class Grid;
class Tile;

// Answers what a board allows: swaps, finished shapes, and whether a move is left.
class IMapConditionChecker {
 public:
  virtual ~IMapConditionChecker() = default;
  // Records the hint pair of the first move found.
  virtual bool CheckAvailableMove() = 0;
  virtual bool CheckHitInGrid(Grid* grid) = 0;
  virtual bool CheckSwappable(Grid* grid1, Grid* grid2) = 0;
  virtual bool CheckSwapExecutable(Grid* grid1, Grid* grid2) = 0;
  virtual bool CheckMatchSwap(Tile* testTile, Grid* targetGrid, Direction comeDir) = 0;
};

}  // namespace orchard
