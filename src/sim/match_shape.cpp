#include "sim/match_shape.h"

#include <algorithm>

namespace orchard::sim {
namespace {

int RunLength(const BoardSnapshot& board, MatchBoard::Match match, BoardSnapshot::Cell at, Direction dir) {
  int length = 0;
  for (at = board.Next(at, dir); board.Joins(match, at); at = board.Next(at, dir)) ++length;
  return length;
}

}  // namespace

MatchShape::MatchShape(const BoardSnapshot& board, MatchBoard::Match match, Cell at) : at_(at) {
  up_ = RunLength(board, match, at, Direction::TOP);
  down_ = RunLength(board, match, at, Direction::BOTTOM);
  left_ = RunLength(board, match, at, Direction::LEFT);
  right_ = RunLength(board, match, at, Direction::RIGHT);
  const int vertical = up_ + down_;
  const int horizontal = left_ + right_;
  // The search walks the vertical axis, then the horizontal one. A run of two
  // others or more is taken; a run of four or more takes in what the other
  // axis found, and the list counts cells again where both take each other in.
  int length = 0;
  int dirs = 0;
  int listed = 0;
  if (vertical >= 2) {
    length = vertical;
    dirs = 1;
    listed = vertical;
  }
  if (up_ > 0 && down_ > 0 && length < 4) ++dirs;
  if (horizontal < 4) {
    if (horizontal > 0 && vertical > 3) {
      listed += vertical + horizontal;
      ++dirs;
    }
    if (horizontal > 1) {
      ++dirs;
      listed += horizontal;
    }
  } else {
    dirs += vertical > 0 ? 2 : 1;
    listed += vertical + horizontal;
  }
  if (horizontal >= 2) {
    length = std::max(length, horizontal);
    info_.matchDirection = Direction::LEFT;
  } else if (vertical >= 2) {
    info_.matchDirection = Direction::TOP;
  }
  if (left_ > 0 && right_ > 0 && length < 4) ++dirs;
  info_.lengthCount = length;
  info_.dirCount = listed <= 3 ? 1 : dirs;
  if (length >= 2) {
    vertical_ = vertical >= 2 || (horizontal >= 4 && vertical >= 1);
    horizontal_ = horizontal >= 2 || (vertical >= 4 && horizontal >= 1);
  } else {
    listed = 0;
  }
  // The first corner whose three cells join.
  constexpr auto& corners = GameConstants::CORNER_ARRAY;
  for (std::size_t index = 0; index < corners.size(); ++index) {
    const auto joins = [&](Direction dir) { return board.Joins(match, board.Next(at, dir)); };
    if (std::all_of(corners[index].begin(), corners[index].end(), joins)) {
      corner_ = static_cast<int>(index);
      info_.hitMatch2x2 = listed < 3;
      break;
    }
  }
}

}  // namespace orchard::sim
