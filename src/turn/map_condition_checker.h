#pragma once
// What the run checker and the square checker share: their owner, the hint
// their move searches end with, and the swap tests
// around the one question each answers its own way, CheckMatchNormalSwap.
#include <span>

#include "turn/i_map_condition_checker.h"

namespace orchard {

class MapController;

class MapConditionChecker : public IMapConditionChecker {
 public:
  explicit MapConditionChecker(MapController& mapController);

  // The first cell in board order with a move of this checker's shape.
  bool CheckAvailableMove() override;
  // A swap that closes either piece's shape.
  bool CheckSwapExecutable(Grid* grid1, Grid* grid2) override;
  bool CheckMatchSwap(Tile* testTile, Grid* targetGrid, Direction comeDir) final;
  // Would `testTile`, arriving in `targetGrid` from `comeDir`, close this checker's shape.
  virtual bool CheckMatchNormalSwap(Tile* testTile, Grid* targetGrid, Direction comeDir) = 0;
  // A shape that `grid` starts, short of one piece that a swap brings in; records the hint.
  virtual bool CheckNormalGemMoveInGrid(Grid* grid) = 0;

  MapController& mapController;

 protected:
  // Whether either piece closes a shape in the other's cell. False unless both
  // cells are real and hold pieces; those are returned through t1 and t2.
  bool SwapClosesShape(Grid* grid1, Grid* grid2, Tile*& t1, Tile*& t2);
  // A piece of `reference`'s kind beside the group's odd cell, outside the
  // group, that can be swapped into it; records that swap as the hint.
  bool HintSwapIntoOddCell(Grid* odd, const Tile& reference, std::span<Grid* const> group);
};

}  // namespace orchard
