// Every shape a swap or a cascade can make: the special it earns, the cell
// that gets it, what is cleared, and the score.
#include <gtest/gtest.h>

#include "turn_board.h"

namespace orchard {
namespace {

using TileType = TileData::TileType;
using TileColor = TileData::TileColor;

struct Cell {
  int column;
  int row;
};

// Each cleared piece scores 15 on its own; an executed special 115.
constexpr int kPiece = 15;
constexpr int kSpecial = 115;

// Exchanges the pieces of a (selected first) and b, and resolves the swap.
bool Swap(TurnBoard& turn, Cell a, Cell b) {
  Grid& first = turn.At(a.column, a.row);
  Grid& second = turn.At(b.column, b.row);
  turn.ExchangePieces(first, second);
  return turn.resolver.ProcessSwap(&first, &second);
}

struct SwapCase {
  const char* name;
  std::vector<std::string> rows;
  Cell a;
  Cell b;
  // What the swapped cell a holds afterwards; a piece that is clearing was matched, not made.
  TileType centreType;
  TileColor centreColor;
  bool centreClearing;
  int cleared;
  int score;
};

TEST(SwapShapes, EachShapeEarnsItsSpecialOnTheSwappedCell) {
  const SwapCase cases[] = {
      {"3-run across the swap",
       {"_ _ R _ _ _",
        "R R G _ _ _",
        "_ _ _ _ _ _"},
       {2, 1}, {2, 2}, TileType::match_object, TileColor::red, true, 3, 3 * kPiece + 65},
      {"3-run along the swap",
       {"_ _ _ _ _ _",
        "R R G R _ _",
        "_ _ _ _ _ _"},
       {2, 1}, {3, 1}, TileType::match_object, TileColor::red, true, 3, 3 * kPiece + 65},
      {"4-run, vertical swap: column breaker",
       {"_ _ R _ _ _",
        "R R G R _ _",
        "_ _ _ _ _ _"},
       {2, 1}, {2, 2}, TileType::column_breaker, TileColor::red, false, 3, 3 * kPiece + 75},
      {"4-run along a horizontal swap: row breaker",
       {"_ _ _ _ _ _",
        "R R R G R _",
        "_ _ _ _ _ _"},
       {3, 1}, {4, 1}, TileType::row_breaker, TileColor::red, false, 3, 3 * kPiece + 75},
      {"vertical 4-run, horizontal swap: row breaker",
       {"_ _ R _ _ _",
        "_ _ R _ _ _",
        "_ _ R _ _ _",
        "_ _ G R _ _",
        "_ _ _ _ _ _"},
       {2, 1}, {3, 1}, TileType::row_breaker, TileColor::red, false, 3, 3 * kPiece + 75},
      {"5-run, swapped piece in the middle: rainbow",
       {"_ _ R _ _ _",
        "R R G R R _",
        "_ _ _ _ _ _"},
       {2, 1}, {2, 2}, TileType::rainbow, TileColor::blue, false, 4, 4 * kPiece + 75},
      {"5-run with one more above the swapped cell: magnet, that piece cleared too",
       {"_ _ R _ _ _",
        "R R G R R _",
        "_ _ R _ _ _"},
       {2, 1}, {2, 0}, TileType::magnet, TileColor::blue, false, 5, 5 * kPiece + 75},
      {"L cornered on the swapped cell: bomb",
       {"_ _ R _ _ _",
        "_ _ R _ _ _",
        "R R G R _ _",
        "_ _ _ _ _ _"},
       {2, 1}, {3, 1}, TileType::bomb_breaker, TileColor::red, false, 4, 4 * kPiece + 75},
      {"T, the swapped cell in the middle of one run and the end of the other: x breaker",
       {"_ _ R _ _ _",
        "_ _ R _ _ _",
        "_ R G R _ _",
        "_ _ R _ _ _"},
       {2, 1}, {2, 0}, TileType::x_breaker, TileColor::red, false, 4, 4 * kPiece + 75},
      {"a square inside a 4-run: the breaker, the square's cells cleared with it",
       {"_ R R _ _ _",
        "R G R R _ _",
        "_ R _ _ _ _"},
       {1, 1}, {1, 0}, TileType::column_breaker, TileColor::red, false, 5, 5 * kPiece + 75},
      {"a special swapped into a 4-run: it is the centre, fires along its row, nothing is made",
       {"_ _ R- _ _ _",
        "R R G R _ _",
        "_ _ _ _ _ _"},
       {2, 1}, {2, 2}, TileType::row_breaker, TileColor::red, true, 6, 6 * kPiece + kSpecial + 65},
      {"coconuts match by type; the centre becomes a drink, the others fly into it",
       {"_ _ C _ _ _",
        "C C G _ _ _",
        "_ _ _ _ _ _"},
       {2, 1}, {2, 2}, TileType::coconut_2, TileColor::blue, false, 2, 2 * kPiece + 75},
  };
  for (const SwapCase& c : cases) {
    SCOPED_TRACE(c.name);
    TurnBoard turn(c.rows);
    EXPECT_TRUE(Swap(turn, c.a, c.b));
    const Tile* centre = turn.PieceAt(c.a.column, c.a.row);
    ASSERT_NE(centre, nullptr);
    EXPECT_EQ(centre->tileData.tileType, c.centreType);
    EXPECT_EQ(centre->tileData.tileColor, c.centreColor);
    EXPECT_EQ(centre->isOnClearingProcess, c.centreClearing);
    EXPECT_EQ(turn.ClearingCount(), c.cleared) << turn.Describe();
    EXPECT_EQ(turn.Score(), c.score);
  }
}

TEST(SwapShapes, AMadeSpecialTakesItsKindOnceItsChangeHasRun) {
  TurnBoard turn({"_ _ R _ _ _",
                  "R R G R _ _",
                  "_ _ _ _ _ _"});
  Swap(turn, {2, 1}, {2, 2});
  Tile& centre = *turn.PieceAt(2, 1);
  EXPECT_TRUE(centre.isTransforming);
  turn.board.Step(0.21f);
  EXPECT_FALSE(centre.isTransforming);
  EXPECT_TRUE(centre.isSpecialActivable);
  // The other three flew into it and are gone.
  turn.board.Step(0.3f);
  for (const int column : {0, 1, 3}) EXPECT_EQ(turn.PieceAt(column, 1), nullptr) << column;
  EXPECT_EQ(turn.PieceAt(2, 1), &centre);
}

TEST(SwapShapes, TheMatchedPiecesFlyIntoAnUpgradedCentreOnly) {
  TurnBoard upgraded({"_ _ R _ _ _",
                      "R R G R _ _",
                      "_ _ _ _ _ _"});
  Swap(upgraded, {2, 1}, {2, 2});
  EXPECT_EQ(upgraded.PieceAt(0, 1)->combinedTarget, upgraded.PieceAt(2, 1));

  TurnBoard plain({"_ _ R _ _ _",
                   "R R G _ _ _",
                   "_ _ _ _ _ _"});
  Swap(plain, {2, 1}, {2, 2});
  EXPECT_EQ(plain.PieceAt(0, 1)->combinedTarget, nullptr);
}

TEST(SwapShapes, ASwapThatMakesNothingResolvesNothing) {
  TurnBoard turn({"_ _ B _ _ _",
                  "R R G _ _ _",
                  "_ _ _ _ _ _"});
  EXPECT_FALSE(Swap(turn, {2, 1}, {2, 2}));
  EXPECT_EQ(turn.ClearingCount(), 0);
  EXPECT_EQ(turn.Score(), 0);
}

TEST(SwapShapes, ASquareSendsTheRocketAndScores75) {
  // A lone red piece far from the square is the only possible target.
  TurnBoard turn({"_ _ _ _ _ R",
                  "_ R G R _ _",
                  "_ R R _ _ _",
                  "_ _ _ _ _ _"});
  Tile& target = *turn.PieceAt(5, 3);
  EXPECT_TRUE(Swap(turn, {2, 2}, {3, 2}));
  EXPECT_EQ(turn.ClearingCount(), 4);
  EXPECT_EQ(turn.Score(), 4 * kPiece + 75);
  EXPECT_TRUE(target.isRocket);
  EXPECT_TRUE(target.isTransforming);
  EXPECT_EQ(turn.board.loop.gameInterceptorCount, 1);
}

TEST(SwapShapes, ASquareThroughA3RunTakesTheSquarePath) {
  TurnBoard turn({"_ _ _ _ _ R",
                  "_ R R _ _ _",
                  "R G R _ _ _",
                  "_ R _ _ _ _"});
  Tile& target = *turn.PieceAt(5, 3);
  EXPECT_TRUE(Swap(turn, {1, 1}, {1, 0}));
  EXPECT_EQ(turn.ClearingCount(), 5) << "the run and the square";
  EXPECT_EQ(turn.Score(), 5 * kPiece + 75);
  EXPECT_TRUE(target.isRocket);
}

// The board scan after a fall: shapes nobody swapped.
struct CascadeCase {
  const char* name;
  std::vector<std::string> rows;
  Cell made;
  TileType madeType;
  int cleared;
  int score;
};

TEST(CascadeShapes, TheSpecialGoesToTheCellWithTheBestShape) {
  const CascadeCase cases[] = {
      {"horizontal 4-run: column breaker on its first cell",
       {"_ _ _ _ _",
        "_ R R R R",
        "_ _ _ _ _"},
       {1, 1}, TileType::column_breaker, 3, 3 * kPiece + 75},
      {"vertical 4-run: row breaker on its first cell",
       {"_ R _",
        "_ R _",
        "_ R _",
        "_ R _",
        "_ _ _"},
       {1, 1}, TileType::row_breaker, 3, 3 * kPiece + 75},
      {"L whose corner is met last: bomb on the corner",
       {"R R R _",
        "_ _ R _",
        "_ _ R _"},
       {2, 2}, TileType::bomb_breaker, 4, 4 * kPiece + 75},
      {"5-run: rainbow",
       {"_ _ _ _ _ _",
        "R R R R R _",
        "_ _ _ _ _ _"},
       {0, 1}, TileType::rainbow, 4, 4 * kPiece + 75},
  };
  for (const CascadeCase& c : cases) {
    SCOPED_TRACE(c.name);
    TurnBoard turn(c.rows);
    EXPECT_TRUE(turn.map().Cascade());
    const Tile* made = turn.PieceAt(c.made.column, c.made.row);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->tileData.tileType, c.madeType);
    EXPECT_FALSE(made->isOnClearingProcess);
    EXPECT_EQ(turn.ClearingCount(), c.cleared) << turn.Describe();
    EXPECT_EQ(turn.Score(), c.score);
  }
}

TEST(CascadeShapes, TheSpecialNeverGoesOnASpecial) {
  // The corner, which has the best shape, already holds a breaker: the bomb
  // goes to the first cell met, and only the corner's own run is taken.
  TurnBoard turn({"R R R- _",
                  "_ _ R _",
                  "_ _ R _"});
  EXPECT_TRUE(turn.map().Cascade());
  EXPECT_EQ(turn.PieceAt(2, 0)->tileData.tileType, TileType::bomb_breaker);
  EXPECT_TRUE(turn.PieceAt(2, 2)->isOnClearingProcess) << "the breaker was executed";
  EXPECT_TRUE(turn.PieceAt(2, 1)->isOnClearingProcess);
  // The rest of the top row goes with the breaker's blast, not with the match.
  EXPECT_EQ(turn.Score(), 2 * kPiece + kSpecial + 75 + 3 * kPiece);
}

TEST(CascadeShapes, ASquareMetDirectlyTakesTheSquarePath) {
  // No other red piece: no rocket target, yet the match counts as upgraded.
  TurnBoard turn({"_ _ _ _",
                  "_ R R _",
                  "_ R R _",
                  "_ _ _ _"});
  EXPECT_TRUE(turn.map().Cascade());
  EXPECT_EQ(turn.ClearingCount(), 4);
  EXPECT_EQ(turn.PieceAt(1, 2)->combinedTarget, turn.PieceAt(1, 1));
  EXPECT_EQ(turn.Score(), 4 * kPiece + 75);
  EXPECT_EQ(turn.board.loop.gameInterceptorCount, 0);
}

TEST(CascadeShapes, ASquareFoundBesideA3RunScores85) {
  TurnBoard turn({"_ _ _ _ _ R",
                  "_ R R _ _ _",
                  "R R R _ _ _"});
  Tile& target = *turn.PieceAt(5, 2);
  EXPECT_TRUE(turn.map().Cascade());
  EXPECT_EQ(turn.ClearingCount(), 5);
  EXPECT_EQ(turn.Score(), 5 * kPiece + 85);
  // The square's cell that met it is the centre the others fly into.
  EXPECT_EQ(turn.PieceAt(0, 0)->combinedTarget, turn.PieceAt(1, 0));
  EXPECT_TRUE(target.isRocket);
}

TEST(CascadeShapes, EveryMatchOnTheBoardIsResolvedOnce) {
  TurnBoard turn({"G G G _ _",
                  "_ _ _ _ _",
                  "_ _ R R R"});
  EXPECT_TRUE(turn.map().Cascade());
  EXPECT_EQ(turn.ClearingCount(), 6);
  EXPECT_EQ(turn.Score(), 6 * kPiece + 2 * 65);
  EXPECT_FALSE(turn.map().Cascade()) << "clearing pieces match no more";
}

TEST(MatchRepeats, ACellListedTwiceIsHitAndScoredOnce) {
  // A vertical 5-run crossed by one piece lists the run twice; the breaker in
  // it must fire once, and the two-hit piece must take one hit.
  TurnBoard turn({"_ _ R- _ _",
                  "_ _ R _ _",
                  "_ R G R _",
                  "_ _ R _ _",
                  "_ _ R _ _"});
  Tile& tough = *turn.PieceAt(2, 1);
  tough.tileData.data = 2;
  EXPECT_TRUE(Swap(turn, {2, 2}, {3, 2}));
  EXPECT_EQ(turn.PieceAt(2, 2)->tileData.tileType, TileType::magnet);
  EXPECT_EQ(tough.tileData.data, 1);
  EXPECT_FALSE(tough.isOnClearingProcess);
  // The run's four, and the four others of the breaker's row.
  EXPECT_EQ(turn.ClearingCount(), 8);
  EXPECT_EQ(turn.Score(), 4 * kPiece + kSpecial + 75 + 4 * kPiece);
}

}  // namespace
}  // namespace orchard
