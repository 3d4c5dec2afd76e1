#pragma once
// The shape a piece makes in a cell of a bot's snapshot: what SearchMatch
// finds there, worked out from the lengths of the four runs out of the cell
// and the first square that closes, without listing cells as it walks. The
// greedy bot asks it of every piece a swap moves.
#include "level/direction.h"
#include "level/game_constants.h"
#include "sim/board_snapshot.h"
#include "turn/match_board.h"
#include "turn/match_search.h"

namespace orchard::sim {

class MatchShape {
 public:
  using Cell = BoardSnapshot::Cell;
  // `at` holds a piece that matches by `match`; the cell itself is not looked at.
  MatchShape(const BoardSnapshot& board, MatchBoard::Match match, Cell at);

  const MatchInfo& info() const { return info_; }
  // `visit(cell)` for each other cell of the match: once, or twice where the
  // square's corner lies on a run.
  template <typename Visit>
  void ForEachCell(const BoardSnapshot& board, Visit&& visit) const;

 private:
  template <typename Visit>
  void Run(const BoardSnapshot& board, Direction dir, int length, Visit& visit) const {
    Cell cell = at_;
    for (int i = 0; i < length; ++i) visit(cell = board.Next(cell, dir));
  }

  static constexpr int kNoCorner = -1;
  Cell at_;
  MatchInfo info_;
  int up_ = 0;
  int down_ = 0;
  int left_ = 0;
  int right_ = 0;
  // Which runs the match takes in, and the index in CORNER_ARRAY of the square.
  bool vertical_ = false;
  bool horizontal_ = false;
  int corner_ = kNoCorner;
};

template <typename Visit>
void MatchShape::ForEachCell(const BoardSnapshot& board, Visit&& visit) const {
  if (vertical_) {
    Run(board, Direction::TOP, up_, visit);
    Run(board, Direction::BOTTOM, down_, visit);
  }
  if (horizontal_) {
    Run(board, Direction::LEFT, left_, visit);
    Run(board, Direction::RIGHT, right_, visit);
  }
  if (corner_ == kNoCorner) return;
  for (const Direction dir : GameConstants::CORNER_ARRAY[static_cast<std::size_t>(corner_)]) visit(board.Next(at_, dir));
}

}  // namespace orchard::sim
