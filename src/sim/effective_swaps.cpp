#include "sim/effective_swaps.h"

#include "sim/board_snapshot.h"
#include "turn/board_walk.h"
#include "turn/map_condition_checker_shapes.h"
#include "turn/map_controller.h"

namespace orchard::sim {
namespace {

using Cell = BoardSnapshot::Cell;
using Test = BoardSnapshot::Test;

constexpr Direction kSides[] = {Direction::TOP, Direction::BOTTOM, Direction::LEFT, Direction::RIGHT};

// A run or a square through `target` needs a piece of the mover's kind right
// beside it (the cell it comes from aside): without one the shape tests can
// only say no, so they need not be asked.
bool MayCloseShape(const BoardSnapshot& board, Cell mover, Cell target, Direction comeDir) {
  if (!board.IsHit(mover)) return false;
  const Test test = board.TestOf(mover);
  for (const Direction side : kSides) {
    if (side != comeDir && board.SameKind(test, board.Next(target, side))) return true;
  }
  return false;
}

// Either piece, moved into the other's cell, closes the shape there
// (MapConditionChecker::SwapClosesShape on the snapshot).
template <typename Closes>
bool SwapClosesShape(const BoardSnapshot& board, Cell first, Cell second, Direction toSecond, Closes closes) {
  const Direction toFirst = Grid::GetOpposedDir(toSecond);
  return (board.IsHit(first) && closes(board, board.TestOf(first), second, toFirst)) ||
         (board.IsHit(second) && closes(board, board.TestOf(second), first, toSecond));
}

bool ClosesRunOn(const BoardSnapshot& board, const Test& test, Cell target, Direction comeDir) {
  return ClosesRun(board, test, target, comeDir);
}

bool ClosesSquareOn(const BoardSnapshot& board, const Test& test, Cell target, Direction comeDir) {
  return ClosesSquare(board, test, target, comeDir);
}

}  // namespace

void FindEffectiveSwaps(const MapController& map, BoardSnapshot& board, std::vector<Swap>& swaps) {
  swaps.clear();
  if (map.mapConditionChecker == nullptr) return;
  const bool squares = map.mapConditionCheckerMatch2x2 != nullptr;
  board.Take(map);
  for (const auto& grid : map.gridList) {
    const Cell cell = board.At(*grid);
    if (!board.Free(cell)) continue;
    for (const Direction dir : {Direction::RIGHT, Direction::TOP}) {
      const Cell partner = board.Next(cell, dir);
      if (!board.Free(partner)) continue;
      const bool combines = SwapCombines(*board.Piece(cell), *board.Piece(partner));
      if (!combines && !MayCloseShape(board, cell, partner, Grid::GetOpposedDir(dir)) &&
          !MayCloseShape(board, partner, cell, dir)) {
        continue;
      }
      if (combines || SwapClosesShape(board, cell, partner, dir, ClosesRunOn) ||
          (squares && SwapClosesShape(board, cell, partner, dir, ClosesSquareOn))) {
        swaps.push_back({board.GridAt(cell), board.GridAt(partner)});
      }
    }
  }
}

}  // namespace orchard::sim
