// A cascade skips the cells where the last one found no match while nothing
// near them changed: every change that can make a match must be seen.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/tile_pool.h"
#include "platform/session.h"
#include "turn/map_controller.h"
#include "turn_board.h"

namespace orchard {
namespace {

using TileColor = TileData::TileColor;

struct ChangeCase {
  const char* name;
  std::vector<std::string> rows;
  int column;
  int row;
  // What happens to the piece there between the two cascades.
  std::function<void(Tile&)> change;
  int cleared = 3;
  // The piece is in that state before the first cascade.
  std::function<void(Tile&)> before = [](Tile&) {};
};

TEST(CascadeMemory, AChangeNearACellWithoutAMatchIsSeenByTheNextCascade) {
  const auto becomeRed = [](Tile& piece) { piece.tileData.tileColor = TileColor::red; };
  const ChangeCase cases[] = {
      {"a repaint two cells along the run",
       {"_ _ _ _ _",
        "R R G _ _",
        "_ _ _ _ _"},
       2, 1, becomeRed},
      {"a repaint two cells up the column",
       {"_ _ _",
        "_ G _",
        "_ R _",
        "_ R _",
        "_ _ _"},
       1, 3, becomeRed},
      {"a repaint on the diagonal that closes a square",
       {"_ _ _ _",
        "_ R R _",
        "_ R G _",
        "_ _ _ _"},
       2, 1, becomeRed, 4},
      {"a piece that lands",
       {"_ _ _ _ _",
        "R R R _ _",
        "_ _ _ _ _"},
       2, 1, [](Tile& piece) { piece.isMoving = false; }, 3, [](Tile& piece) { piece.isMoving = true; }},
      {"a piece that may match again",
       {"_ _ _ _ _",
        "R R R _ _",
        "_ _ _ _ _"},
       1, 1, [](Tile& piece) { piece.isHit = true; }, 3, [](Tile& piece) { piece.isHit = false; }},
  };
  for (const ChangeCase& c : cases) {
    SCOPED_TRACE(c.name);
    TurnBoard turn(c.rows);
    Tile& piece = *turn.PieceAt(c.column, c.row);
    c.before(piece);
    EXPECT_FALSE(turn.map().Cascade()) << turn.Describe();
    c.change(piece);
    EXPECT_TRUE(turn.map().Cascade()) << turn.Describe();
    EXPECT_EQ(turn.ClearingCount(), c.cleared);
  }
}

TEST(CascadeMemory, TheFirstCellOfTheScanStillFindsTheMatch) {
  // The repaint is two cells from the run's first cell: that cell must be
  // searched again, as it is where the special goes.
  TurnBoard turn({"_ _ _ _ _",
                  "R R G R _",
                  "_ _ _ _ _"});
  EXPECT_FALSE(turn.map().Cascade());
  turn.PieceAt(2, 1)->tileData.tileColor = TileColor::red;
  EXPECT_TRUE(turn.map().Cascade());
  EXPECT_EQ(turn.PieceAt(0, 1)->tileData.tileType, TileData::TileType::column_breaker) << turn.Describe();
}

TEST(CascadeMemory, APieceThatStopsChangingKindStartsItsMatch) {
  // A piece changing kind joins others' matches but starts none: with all
  // three changing, nothing matches until one is done. The others, still
  // changing, take no hit.
  TurnBoard turn({"_ _ _ _ _",
                  "R R R _ _",
                  "_ _ _ _ _"});
  for (int column = 0; column < 3; ++column) turn.PieceAt(column, 1)->isTransforming = true;
  EXPECT_FALSE(turn.map().Cascade());
  turn.PieceAt(2, 1)->isTransforming = false;
  EXPECT_TRUE(turn.map().Cascade());
  EXPECT_TRUE(turn.PieceAt(2, 1)->isOnClearingProcess);
}

TEST(CascadeMemory, TheScanReachesTheLastCellOfAnyBoardSize) {
  // The scan passes over known cells a word of 64 at a time: the last cell
  // must still be searched whether it ends a word, starts one or lies inside
  // one. Its run's other pieces are changing kind, so only the last cell
  // starts it; the run ends the top row.
  const struct {
    int width;
    int height;
  } sizes[] = {{8, 2}, {11, 3}, {8, 8}, {13, 5}, {9, 8}};
  for (const auto& size : sizes) {
    std::string background = "_";
    for (int column = 1; column < size.width; ++column) background += " _";
    std::vector<std::string> rows(static_cast<std::size_t>(size.height), background);
    rows.front().replace(rows.front().size() - 5, 5, "R R R");
    TurnBoard turn(rows);
    SCOPED_TRACE(turn.Describe());
    const int top = turn.Height() - 1;
    const int last = turn.Width() - 1;
    for (int column = last - 2; column <= last; ++column) turn.PieceAt(column, top)->isTransforming = true;
    EXPECT_FALSE(turn.map().Cascade());
    turn.PieceAt(last, top)->isTransforming = false;
    EXPECT_TRUE(turn.map().Cascade());
    EXPECT_TRUE(turn.PieceAt(last, top)->isOnClearingProcess);
  }
}

TEST(CascadeMemory, ABoardReloadedInPlaceIsSearchedAfresh) {
  TurnBoard turn({"_ _ _ _ _",
                  "R R G _ _",
                  "_ _ _ _ _"});
  EXPECT_FALSE(turn.map().Cascade());
  turn.Load({"_ _ _ _ _",
             "R R R _ _",
             "_ _ _ _ _"});
  EXPECT_TRUE(turn.map().Cascade());
}

TEST(MatchSearch, ACellOffTheBoardMatchesNothing) {
  // Before any board is built, and for a cell that is not on it.
  Session session;
  TilePool pool{session};
  MapController map{session};
  InputProcessorMatch3 resolver{map};
  Grid stray{session};
  Tile& piece = pool.GetTile();
  piece.SetTileData(TileData(TileData::TileType::match_object, TileColor::red));
  stray.SetTile(&piece, true);
  std::vector<Grid*> found;
  EXPECT_EQ(resolver.FindMatchInfoAt(&stray, found).lengthCount, 0);
  EXPECT_TRUE(found.empty());
  EXPECT_FALSE(resolver.ActiveMatchProcessAt(&stray, false, Direction::UNKNOWN));
}

}  // namespace
}  // namespace orchard
