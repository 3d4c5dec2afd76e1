#pragma once
// The match search around one cell, written once for any board that steps
// from a cell to its neighbour and tells whether a cell's piece joins a match:
// the turn engine's MatchBoard, or a bot's copy of the board with a swap made.
//
// A Board has a type Cell and
//   Cell Neighbour(Cell, Direction): only asked of the searched cell and of cells that join;
//   bool Joins(MatchBoard::Match, Cell);
//   CellAt(Cell): what the lists name a cell by (the turn engine's Grid*).
#include <algorithm>
#include <array>
#include <cstddef>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "board/grid.h"
#include "level/direction.h"
#include "level/game_constants.h"
#include "turn/match_board.h"

namespace orchard {

// What a run search found around one cell.
struct MatchInfo {
  // The most same-kind pieces on one axis, the cell not counted: 2 is a run
  // of 3, 3 a run of 4, 4 or more a run of 5 or more.
  int lengthCount = 0;
  // 1 for a straight run, 2 for an L corner, 3 or more for a T or a cross.
  int dirCount = 0;
  // The axis of the last run found: TOP vertical, LEFT horizontal.
  Direction matchDirection = Direction::UNKNOWN;
  // A 2x2 square holds the cell and no longer shape was found.
  bool hitMatch2x2 = false;
};

// The search's lists, made once by their owner and cleared before each use.
template <typename Listed>
struct BasicMatchScratch {
  std::vector<Listed>& findMatchTempList;  // the run on the axis being walked
  std::vector<Listed>& addMagnetList;      // what earlier axes found, which a later one may cross
  std::vector<Listed>& match2x2List;       // the square's cells not in the match already
};
using MatchScratch = BasicMatchScratch<Grid*>;

// What a board's lists name its cells by.
template <typename Board>
using ListedCell = decltype(std::declval<Board&>().CellAt(std::declval<typename Board::Cell>()));

namespace match_search {

template <typename Listed>
void Append(std::vector<Listed>& to, const std::vector<Listed>& from) {
  to.insert(to.end(), from.begin(), from.end());
}

template <typename Listed>
bool Contains(const std::vector<Listed>& cells, const Listed& cell) {
  return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

}  // namespace match_search

// A run of three through the cell `at` on either axis, or a square with it in
// a corner. Without one the full search finds nothing; most cells have none.
// Inlined: a cascade asks it of most cells it checks.
template <typename Board>
[[gnu::always_inline]] inline bool MayMatch(Board& board, MatchBoard::Match match, typename Board::Cell at) {
  const auto joins = [&](typename Board::Cell cell) { return board.Joins(match, cell); };
  // Runs and squares all start at a side; each side is asked once.
  const auto top = board.Neighbour(at, Direction::TOP);
  const auto bottom = board.Neighbour(at, Direction::BOTTOM);
  const auto left = board.Neighbour(at, Direction::LEFT);
  const auto right = board.Neighbour(at, Direction::RIGHT);
  const bool up = joins(top);
  const bool down = joins(bottom);
  const bool before = joins(left);
  const bool after = joins(right);
  if (!(up || down || before || after)) return false;
  if ((up && down) || (before && after)) return true;
  if ((up && joins(board.Neighbour(top, Direction::TOP))) ||
      (down && joins(board.Neighbour(bottom, Direction::BOTTOM))) ||
      (before && joins(board.Neighbour(left, Direction::LEFT))) ||
      (after && joins(board.Neighbour(right, Direction::RIGHT)))) {
    return true;
  }
  // The corners of GameConstants::CORNER_ARRAY.
  return (before && up && joins(board.Neighbour(at, Direction::TOP_LEFT))) ||
         (after && up && joins(board.Neighbour(at, Direction::TOP_RIGHT))) ||
         (after && down && joins(board.Neighbour(at, Direction::BOTTOM_RIGHT))) ||
         (down && before && joins(board.Neighbour(at, Direction::BOTTOM_LEFT)));
}

// Walks from the cell `from` in `dir` over pieces that join, into `run`.
// Inlined: a search walks four times, mostly a step or two.
template <typename Board>
[[gnu::always_inline]] inline bool CollectRun(Board& board, MatchBoard::Match match, typename Board::Cell from, Direction dir,
                std::vector<ListedCell<Board>>& run) {
  bool accepted = false;
  for (auto at = board.Neighbour(from, dir); board.Joins(match, at); at = board.Neighbour(at, dir)) {
    run.push_back(board.CellAt(at));
    accepted = true;
  }
  return accepted;
}

// A square with the cell `at` in a corner; its cells not in `matchedCells` go
// to `square`. Only the corner found is listed, or when none closes, the cells
// of the last corner up to its first that does not join: as if each corner's
// cells were listed while it was walked, at less cost.
template <typename Board>
bool FindSquare(Board& board, MatchBoard::Match match, typename Board::Cell at,
                const std::vector<ListedCell<Board>>& matchedCells, std::vector<ListedCell<Board>>& square) {
  constexpr auto& corners = GameConstants::CORNER_ARRAY;
  using Corner = std::decay_t<decltype(corners[0])>;
  for (std::size_t index = 0; index < corners.size(); ++index) {
    const auto& corner = corners[index];
    std::array<typename Board::Cell, std::tuple_size_v<Corner>> joined{};
    std::size_t count = 0;
    for (; count < corner.size(); ++count) {
      joined[count] = board.Neighbour(at, corner[count]);
      if (!board.Joins(match, joined[count])) break;
    }
    const bool closed = count == corner.size();
    if (!closed && index + 1 < corners.size()) continue;
    square.clear();
    for (std::size_t i = 0; i < count; ++i) {
      const ListedCell<Board> cell = board.CellAt(joined[i]);
      if (!match_search::Contains(matchedCells, cell)) square.push_back(cell);
    }
    return closed;
  }
  return false;
}

// Whether a search first looks for any shape through the cell, to give up at
// once where there is none, as at most cells; a caller that knows there is
// one, or that looked already, may skip it. The result is the same.
enum class ShapeLook { First, Skipped };

// The runs, corners and squares through the cell `at` of a piece that matches
// by `match`; the other cells of the match are appended to `matchedCells`.
template <ShapeLook look = ShapeLook::First, typename Board>
MatchInfo SearchMatch(Board& board, MatchBoard::Match match, typename Board::Cell at,
                      std::vector<ListedCell<Board>>& matchedCells,
                      const BasicMatchScratch<ListedCell<Board>>& scratch) {
  using match_search::Append;
  MatchInfo info;
  std::vector<ListedCell<Board>>& run = scratch.findMatchTempList;
  std::vector<ListedCell<Board>>& crossing = scratch.addMagnetList;
  // What the full search gives when it finds nothing, lists included.
  if constexpr (look == ShapeLook::First) {
    if (!MayMatch(board, match, at)) {
      crossing.clear();
      run.clear();
      scratch.match2x2List.clear();
      if (matchedCells.size() <= 3) info.dirCount = 1;
      matchedCells.clear();
      return info;
    }
  }

  crossing.clear();
  for (const Direction axis : GameConstants::DIRECTIONS_CHECK_MATCHABLE3) {
    run.clear();
    const bool forwards = CollectRun(board, match, at, axis, run);
    const bool backwards = CollectRun(board, match, at, Grid::GetOpposedDir(axis), run);
    const int count = static_cast<int>(run.size());
    // A run on this axis: its cells join the match and the cells a later axis may cross.
    const auto takeRun = [&] {
      info.lengthCount = std::max(info.lengthCount, count);
      Append(matchedCells, run);
      info.matchDirection = axis;
      Append(crossing, run);
    };
    if (count < 4) {
      if (count > 0 && crossing.size() > 3) {
        // A 5-run on an earlier axis, crossed here.
        Append(matchedCells, crossing);
        Append(matchedCells, run);
        ++info.dirCount;
      }
      if (count > 1) {
        ++info.dirCount;
        takeRun();
      } else if (count == 1) {
        Append(crossing, run);
      }
    } else if (crossing.empty()) {
      ++info.dirCount;
      takeRun();
    } else {
      // A 5-run crossing what an earlier axis found.
      Append(matchedCells, crossing);
      info.dirCount += 2;
      takeRun();
    }
    // The cell lies inside a line, not at its end.
    if (forwards && backwards && info.lengthCount < 4) ++info.dirCount;
  }
  if (matchedCells.size() <= 3) info.dirCount = 1;
  if (info.lengthCount < 2) matchedCells.clear();

  if (FindSquare(board, match, at, matchedCells, scratch.match2x2List)) {
    info.hitMatch2x2 = matchedCells.size() < 3;
    Append(matchedCells, scratch.match2x2List);
  }
  return info;
}

}  // namespace orchard
