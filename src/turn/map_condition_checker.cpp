#include "turn/map_condition_checker.h"

#include <algorithm>

#include "turn/board_walk.h"

namespace orchard {

MapConditionChecker::MapConditionChecker(MapController& mapController) : mapController(mapController) {
  checkingGroup.reserve(4);
}

bool MapConditionChecker::CheckMatchSwap(Tile* testTile, Grid* targetGrid, Direction comeDir) {
  if (testTile == nullptr || !testTile->isHit || targetGrid == nullptr) return false;
  return CheckMatchNormalSwap(testTile, targetGrid, comeDir);
}

bool MapConditionChecker::SwapClosesShape(Grid* grid1, Grid* grid2, Tile*& t1, Tile*& t2) {
  t1 = PieceOf(grid1);
  t2 = PieceOf(grid2);
  if (t1 == nullptr || t2 == nullptr) return false;
  return CheckMatchSwap(t1, grid2, grid2->GetDirOfGrid(grid1)) || CheckMatchSwap(t2, grid1, grid1->GetDirOfGrid(grid2));
}

bool MapConditionChecker::InGroup(const Grid* cell) const {
  return std::find(checkingGroup.begin(), checkingGroup.end(), cell) != checkingGroup.end();
}

}  // namespace orchard
