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

// The piece of a cell, if it is a hit piece, as the shape tests ask about it.
struct Mover {
  Cell cell;
  bool hit;
  Test test;
};

Mover MoverAt(const BoardSnapshot& board, Cell cell) {
  const bool hit = board.IsHit(cell);
  return {cell, hit, hit ? board.TestOf(cell) : Test{}};
}

// A run or a square through `target` needs a piece of the mover's kind right
// beside it (the cell it comes from aside): without one the shape tests can
// only say no, so they need not be asked.
bool MayCloseShape(const BoardSnapshot& board, const Mover& mover, Cell target, Direction comeDir) {
  if (!mover.hit) return false;
  for (const Direction side : kSides) {
    if (side != comeDir && board.SameKind(mover.test, board.Next(target, side))) return true;
  }
  return false;
}

// Either piece, moved into the other's cell, closes the shape there
// (MapConditionChecker::SwapClosesShape on the snapshot).
template <typename Closes>
bool SwapClosesShape(const BoardSnapshot& board, const Mover& first, const Mover& second, Direction toSecond,
                     Closes closes) {
  const Direction toFirst = Grid::GetOpposedDir(toSecond);
  return (first.hit && closes(board, first.test, second.cell, toFirst)) ||
         (second.hit && closes(board, second.test, first.cell, toSecond));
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
  for (int row = 0; row < board.Height(); ++row) {
    for (int column = 0; column < board.Width(); ++column) {
      const Cell cell = board.At(column, row);
      if (!board.Free(cell)) continue;
      const Mover first = MoverAt(board, cell);
      for (const Direction dir : {Direction::RIGHT, Direction::TOP}) {
        const Cell partner = board.Next(cell, dir);
        if (!board.Free(partner)) continue;
        const Mover second = MoverAt(board, partner);
        const bool combines = SwapCombines(*board.Piece(cell), *board.Piece(partner));
        if (!combines && !MayCloseShape(board, first, partner, Grid::GetOpposedDir(dir)) &&
            !MayCloseShape(board, second, cell, dir)) {
          continue;
        }
        if (combines || SwapClosesShape(board, first, second, dir, ClosesRunOn) ||
            (squares && SwapClosesShape(board, first, second, dir, ClosesSquareOn))) {
          swaps.push_back({board.GridAt(cell), board.GridAt(partner)});
        }
      }
    }
  }
}

}  // namespace orchard::sim
