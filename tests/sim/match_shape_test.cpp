#include "sim/match_shape.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "board/tile.h"
#include "platform/random.h"
#include "turn/match_search.h"
#include "turn/turn_board.h"

namespace orchard::sim {
namespace {

using Cell = BoardSnapshot::Cell;

// Every cell of the board whose piece can match, with the shape worked out
// against what the turn engine's search finds there.
void ExpectSearchAgrees(const std::vector<std::string>& rows) {
  TurnBoard board(rows);
  BoardSnapshot snapshot;
  snapshot.Take(board.map());
  std::vector<Cell> found;
  std::vector<Cell> run;
  std::vector<Cell> crossing;
  std::vector<Cell> square;
  for (int row = 0; row < board.Height(); ++row) {
    for (int column = 0; column < board.Width(); ++column) {
      const Cell at = snapshot.At(column, row);
      const Tile* piece = snapshot.Piece(at);
      if (piece == nullptr || !piece->isHit) continue;
      const MatchBoard::Match match = MatchBoard::MatchOf(*piece);
      found.clear();
      const MatchInfo searched = SearchMatch<ShapeLook::Skipped>(snapshot, match, at, found, {run, crossing, square});
      const MatchShape shape(snapshot, match, at);
      const std::string where = "at " + std::to_string(column) + "," + std::to_string(row) + "\n" + board.Describe();
      EXPECT_EQ(shape.info().lengthCount, searched.lengthCount) << where;
      EXPECT_EQ(shape.info().dirCount, searched.dirCount) << where;
      EXPECT_EQ(shape.info().matchDirection, searched.matchDirection) << where;
      EXPECT_EQ(shape.info().hitMatch2x2, searched.hitMatch2x2) << where;
      std::set<Cell> cells;
      shape.ForEachCell(snapshot, [&](Cell cell) { cells.insert(cell); });
      EXPECT_EQ(cells, std::set<Cell>(found.begin(), found.end())) << where;
      if (::testing::Test::HasFailure()) return;
    }
  }
}

TEST(MatchShape, IsWhatTheSearchFindsForEachShape) {
  const std::vector<std::vector<std::string>> shapes{
      {"G R G", "R R R", "G R G"},                          // a cross
      {"R G G", "R G G", "R R R"},                          // a corner
      {"R R R R R", "G G R G G", "G G R G G"},              // a run of five with a T below
      {"G G R G G", "R R R R R", "G G G G G"},              // a run of five crossed by one above
      {"G R G G G", "G R G G G", "R R R R R", "G R G G G", "G R G G G"},  // two runs of five crossing
      {"G G R G G", "G G R G G", "R R G R R", "G G R G G", "G G R G G"},  // both axes of five, the centre apart
      {"R R G", "R R G", "G G G"},                          // a square alone
      {"R R R", "R R G", "G G G"},                          // a square with a run
      {"R R G G", "R R R R", "G G G G"},                    // a square in a run of four
      {"R R #", "R . R", "R R R"},                          // a hole and an empty cell on the runs
      {"R R! R", "C C C", "@ R R"},                         // caged fruit, coconuts, a rainbow
  };
  for (const auto& rows : shapes) ExpectSearchAgrees(rows);
}

TEST(MatchShape, IsWhatTheSearchFindsOnBoardsOfFewKinds) {
  // Two or three kinds: long runs, crossings and squares everywhere.
  constexpr std::array<std::string_view, 6> kTokens{"R", "G", "B", "R", "G", "#"};
  Random random(11);
  for (int board = 0; board < 300; ++board) {
    const int width = random.Range(3, 10);
    const int height = random.Range(3, 9);
    const int kinds = random.Range(2, 4);
    const bool holes = board % 4 == 0;
    std::vector<std::string> rows;
    for (int row = 0; row < height; ++row) {
      std::string line;
      for (int column = 0; column < width; ++column) {
        const int pick = holes && random.Range(0, 12) == 0 ? 5 : random.Range(0, kinds);
        line += (column == 0 ? "" : " ") + std::string(kTokens[static_cast<std::size_t>(pick)]);
      }
      rows.push_back(line);
    }
    ExpectSearchAgrees(rows);
    if (::testing::Test::HasFailure()) return;
  }
}

}  // namespace
}  // namespace orchard::sim
