#pragma once
// What the run checker and the square checker share: their owner, the scratch
// group of the move search, and the swap tests around the one question each
// answers its own way, CheckMatchNormalSwap.
#include <vector>

#include "turn/i_map_condition_checker.h"

namespace orchard {

class MapController;

class MapConditionChecker : public IMapConditionChecker {
 public:
  explicit MapConditionChecker(MapController& mapController);

  bool CheckMatchSwap(Tile* testTile, Grid* targetGrid, Direction comeDir) final;
  // Would `testTile`, arriving in `targetGrid` from `comeDir`, close this checker's shape.
  virtual bool CheckMatchNormalSwap(Tile* testTile, Grid* targetGrid, Direction comeDir) = 0;

  MapController& mapController;
  std::vector<Grid*> checkingGroup;

 protected:
  // Whether either piece closes a shape in the other's cell. False unless both
  // cells are real and hold pieces; those are returned through t1 and t2.
  bool SwapClosesShape(Grid* grid1, Grid* grid2, Tile*& t1, Tile*& t2);
  bool InGroup(const Grid* cell) const;
};

}  // namespace orchard
