#include "sim/effective_swaps.h"

#include "board/grid.h"
#include "turn/board_walk.h"
#include "turn/i_map_condition_checker.h"
#include "turn/map_controller.h"

namespace orchard::sim {
namespace {

constexpr Direction kSides[] = {Direction::TOP, Direction::BOTTOM, Direction::LEFT, Direction::RIGHT};

// A run or a square through `target` needs a piece of the mover's kind right
// beside it (the cell it comes from aside): without one the checkers can only
// say no, so they need not be asked.
bool MayCloseShape(const Tile& mover, const Grid& target, const Grid& origin) {
  for (const Direction side : kSides) {
    const Grid* next = target.GetGridInDir(side);
    if (next != &origin && Tile::CheckSameHit(&mover, PieceOf(next))) return true;
  }
  return false;
}

}  // namespace

void FindEffectiveSwaps(MapController& map, std::vector<Swap>& swaps) {
  swaps.clear();
  IMapConditionChecker* runs = map.mapConditionChecker;
  IMapConditionChecker* squares = map.mapConditionCheckerMatch2x2;
  if (runs == nullptr) return;
  for (const auto& cell : map.gridList) {
    const Tile* piece = PieceOf(cell.get());
    if (piece == nullptr) continue;
    for (const Direction dir : {Direction::RIGHT, Direction::TOP}) {
      Grid* partner = cell->GetGridInDir(dir);
      const Tile* other = PieceOf(partner);
      if (other == nullptr) continue;
      if (!SwapCombines(*piece, *other) && !MayCloseShape(*piece, *partner, *cell) &&
          !MayCloseShape(*other, *cell, *partner)) {
        continue;
      }
      if (!runs->CheckSwappable(cell.get(), partner)) continue;
      if (runs->CheckSwapExecutable(cell.get(), partner) ||
          (squares != nullptr && squares->CheckSwapExecutable(cell.get(), partner))) {
        swaps.push_back({cell.get(), partner});
      }
    }
  }
}

}  // namespace orchard::sim
