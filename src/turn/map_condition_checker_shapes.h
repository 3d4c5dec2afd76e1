#pragma once
// The shapes the move checkers look for, written once for any board that can
// step from a cell to its neighbour and tell whether a cell holds a piece of
// a given piece's kind, such as the live board through its cells' links. The
// bots' snapshot finds the same shapes for a whole row at once.
//
// A Board has types Cell and Test (the piece whose kind is asked about), and
//   Cell Next(Cell, Direction) const: only asked of a cell of the kind, or of the target;
//   bool SameKind(const Test&, Cell) const: Tile::CheckSameHit of the two pieces.
#include <algorithm>

#include "board/grid.h"
#include "level/game_constants.h"
#include "turn/board_walk.h"

namespace orchard {

// Same-kind pieces met walking from `from` in `dir`.
template <typename Board>
int CountSameKind(const Board& board, const typename Board::Test& test, typename Board::Cell from, Direction dir) {
  int count = 0;
  for (auto cell = board.Next(from, dir); board.SameKind(test, cell); cell = board.Next(cell, dir)) ++count;
  return count;
}

// `test`, arriving in `target` from `comeDir`, meets two of its kind on one
// axis. The cell it came from holds the other piece after the swap, so that
// side is not walked.
template <typename Board>
bool ClosesRun(const Board& board, const typename Board::Test& test, typename Board::Cell target, Direction comeDir) {
  for (const Direction axis : GameConstants::DIRECTIONS_CHECK_MATCHABLE3) {
    const Direction back = Grid::GetOpposedDir(axis);
    int count = 0;
    if (axis != comeDir) count += CountSameKind(board, test, target, axis);
    if (back != comeDir) count += CountSameKind(board, test, target, back);
    if (count >= 2) return true;
  }
  return false;
}

// `test`, arriving in `target` from `comeDir`, fills the last corner of a 2x2
// square whose other three cells lie away from where it came.
template <typename Board>
bool ClosesSquare(const Board& board, const typename Board::Test& test, typename Board::Cell target,
                  Direction comeDir) {
  return std::any_of(GameConstants::CORNER_ARRAY.begin(), GameConstants::CORNER_ARRAY.end(), [&](const auto& corner) {
    return std::all_of(corner.begin(), corner.end(), [&](Direction dir) {
      return dir != comeDir && board.SameKind(test, board.Next(target, dir));
    });
  });
}

// The live board, walked through the cells' links; a missing cell or a hole holds nothing.
struct LinkedCells {
  using Cell = const Grid*;
  using Test = const Tile*;
  static Cell Next(Cell cell, Direction dir) { return cell->GetGridInDir(dir); }
  static bool SameKind(Test test, Cell cell) { return Tile::CheckSameHit(test, PieceOf(cell)); }
};

}  // namespace orchard
