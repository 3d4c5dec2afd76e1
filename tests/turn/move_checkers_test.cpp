// The move checkers on hand-made boards: which swaps are allowed and do
// something, which cells close a shape, and the hint of the move search.
#include <gtest/gtest.h>

#include "turn_board.h"

namespace orchard {
namespace {

using TileType = TileData::TileType;

// Column first, and row 0 is the bottom row, the last string of a drawn board.
struct Cell {
  int column;
  int row;
};

// A swap counts when either checker accepts it; the square checker is asked only after the run
// checker has refused.
bool Executable(TurnBoard& turn, Cell a, Cell b) {
  return turn.runChecker.CheckSwapExecutable(&turn.At(a.column, a.row), &turn.At(b.column, b.row)) ||
         turn.squareChecker.CheckSwapExecutable(&turn.At(a.column, a.row), &turn.At(b.column, b.row));
}

// The hint pair's cells, as "c,r c,r".
std::string Hint(TurnBoard& turn) {
  // Reads where the hinted pieces are now, column before row; a missing piece, or one without a
  // cell, reads as "none".
  const auto at = [](const Tile* piece) {
    if (piece == nullptr || piece->grid == nullptr) return std::string("none");
    return std::to_string(piece->grid->gridPosition.column) + "," + std::to_string(piece->grid->gridPosition.row);
  };
  return at(turn.map().helpTile1) + " " + at(turn.map().helpTile2);
}

TEST(CheckSwappable, OnlyTwoFreeSwappablePiecesSideBySide) {
  TurnBoard turn({"R G # .",
                  "B Y R! P"});
  Grid& red = turn.At(0, 1);
  EXPECT_TRUE(turn.runChecker.CheckSwappable(&red, &turn.At(1, 1)));
  EXPECT_TRUE(turn.runChecker.CheckSwappable(&red, &turn.At(0, 0)));
  EXPECT_FALSE(turn.runChecker.CheckSwappable(&red, &turn.At(1, 0))) << "diagonal";
  EXPECT_FALSE(turn.runChecker.CheckSwappable(&turn.At(1, 1), &turn.At(2, 1))) << "hole";
  EXPECT_FALSE(turn.runChecker.CheckSwappable(&turn.At(2, 0), &turn.At(3, 1))) << "diagonal and empty";
  EXPECT_FALSE(turn.runChecker.CheckSwappable(&turn.At(3, 0), &turn.At(3, 1))) << "empty";
  EXPECT_FALSE(turn.runChecker.CheckSwappable(&turn.At(1, 0), &turn.At(2, 0))) << "caged";
  EXPECT_FALSE(turn.runChecker.CheckSwappable(&red, nullptr));

  // Both of these swaps with the red piece were allowed above, so each refusal now comes from the
  // flag alone.
  turn.PieceAt(1, 1)->isMoving = true;
  EXPECT_FALSE(turn.runChecker.CheckSwappable(&red, &turn.At(1, 1))) << "moving";
  turn.PieceAt(0, 0)->isOnClearingProcess = true;
  EXPECT_FALSE(turn.runChecker.CheckSwappable(&red, &turn.At(0, 0))) << "clearing";
  EXPECT_FALSE(turn.squareChecker.CheckSwappable(&turn.At(2, 0), &turn.At(3, 0))) << "the square checker never allows";
}

// With the red piece moved to (2,2), the cells (1,2), (2,2), (1,1) and (2,1) are all red. No line
// is longer than two, so the run checker has nothing to accept.
TEST(CheckSwapExecutable, ASwapClosingOnlyASquareIsAcceptedByTheSquareChecker) {
  TurnBoard turn({". . . .",
                  ". R B R",
                  ". R R .",
                  ". . . ."});
  Grid& blue = turn.At(2, 2);
  Grid& red = turn.At(3, 2);
  EXPECT_FALSE(turn.runChecker.CheckSwapExecutable(&blue, &red));
  EXPECT_TRUE(turn.squareChecker.CheckSwapExecutable(&blue, &red));
  EXPECT_TRUE(turn.squareChecker.CheckSwapExecutable(&red, &blue)) << "either order";
}

TEST(CheckSwapExecutable, SpecialsNeedAShapeOrAPartner) {
  const struct {
    const char* name;
    std::vector<std::string> rows;
    bool executable;
  } cases[] = {
      {"a breaker beside an ordinary piece, no shape", {"R- G"}, false},
      {"two breakers", {"R- G|"}, true},
      {"a breaker and a rainbow", {"R- @"}, true},
      {"a rainbow beside a coloured piece", {"@ G"}, true},
      {"a magnet beside a coloured breaker", {"G* &"}, true},
      {"a rainbow beside a coconut, which has no colour", {"@ C"}, false},
      {"two ordinary pieces, no shape", {"R G"}, false},
  };
  // These boards are two cells wide and one high, too small for any shape, so an accepted swap can
  // only come from the pair itself. Both orders are asked because the answer must not depend on
  // which piece was selected first.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TurnBoard turn(c.rows);
    EXPECT_EQ(Executable(turn, {0, 0}, {1, 0}), c.executable);
    EXPECT_EQ(Executable(turn, {1, 0}, {0, 0}), c.executable);
  }
}

TEST(CheckSwapExecutable, TheCellThePieceLeavesIsNotPartOfItsRun) {
  // Moving the second red one step right does not make R R R: it leaves its cell.
  TurnBoard turn({"R R B R"});
  // Once the piece has left (1,0), only the red one at (3,0) is beside it: a run of two. Counting
  // the cell it left would wrongly give four in a row.
  EXPECT_FALSE(turn.runChecker.CheckSwapExecutable(&turn.At(1, 0), &turn.At(2, 0)));
  EXPECT_TRUE(turn.runChecker.CheckMatchSwap(turn.PieceAt(1, 0), &turn.At(2, 0), Direction::UNKNOWN))
      << "arriving from elsewhere it would";
  // The direction names the side the piece came from, and that side is left out of the count. With
  // UNKNOWN no side is left out, so the two reds on the left make a run.
  EXPECT_FALSE(turn.runChecker.CheckMatchSwap(turn.PieceAt(1, 0), &turn.At(2, 0), Direction::LEFT));
}

// Looking only up and left means that a run of three is reported by one of its cells, the lowest
// or the rightmost, and a square by its lower right cell.
TEST(CheckHitInGrid, RunsUpwardOrLeftwardAndSquaresUpAndLeft) {
  TurnBoard turn({"R . G G",
                  "R . G G",
                  "R B B B"});
  EXPECT_TRUE(turn.runChecker.CheckHitInGrid(&turn.At(0, 0))) << "two above";
  EXPECT_FALSE(turn.runChecker.CheckHitInGrid(&turn.At(0, 2))) << "below does not count";
  EXPECT_TRUE(turn.runChecker.CheckHitInGrid(&turn.At(3, 0))) << "two on the left";
  EXPECT_FALSE(turn.runChecker.CheckHitInGrid(&turn.At(1, 0))) << "right does not count";
  EXPECT_FALSE(turn.runChecker.CheckHitInGrid(&turn.At(1, 1))) << "empty";
  EXPECT_TRUE(turn.squareChecker.CheckHitInGrid(&turn.At(3, 1)));
  EXPECT_FALSE(turn.squareChecker.CheckHitInGrid(&turn.At(2, 1))) << "the block lies up and left";
  // The block up and left of this cell mixes blue and green.
  EXPECT_FALSE(turn.squareChecker.CheckHitInGrid(&turn.At(3, 0)));
}

TEST(CheckAvailableMove, ASpecialWithAPartnerIsTheHintBeforeAnyOrdinaryMove) {
  TurnBoard turn({". . . . .",
                  "R R G R .",
                  ". . . . @",
                  ". . . . B"});
  // An ordinary move exists too: swapping (2,2) with (3,2) gives R R R. The hint must still be the
  // rainbow and the piece below it.
  EXPECT_TRUE(turn.runChecker.CheckAvailableMove());
  EXPECT_EQ(Hint(turn), "4,1 4,0");
}

TEST(CheckAvailableMove, TheOrdinaryMoveCompletesTheTwoOfAKind) {
  const struct {
    const char* name;
    std::vector<std::string> rows;
    bool found;
    // The odd piece's cell comes first, then the cell of the piece that should take its place. In
    // the first case G at (2,1) is in the way and R at (2,0) completes the run.
    const char* hint;
  } cases[] = {
      {"two then the odd one", {"R R G .", ". . R ."}, true, "2,1 2,0"},
      {"the odd one in the middle", {"R G R .", ". R . ."}, true, "1,1 1,0"},
      {"the odd one first", {"G R R .", "R . . ."}, true, "0,1 0,0"},
      {"vertical, completed from the side", {"R .", "R .", "G R"}, true, "0,0 1,0"},
      {"the completing piece beyond the group", {"R R G R"}, true, "2,0 3,0"},
      {"nothing completes", {"R R G .", ". . B ."}, false, "none none"},
      {"a caged piece in the line may be matched", {"G R R!", "R . ."}, true, "0,1 0,0"},
      {"a caged piece is never moved", {"G R R", "R! . ."}, false, "none none"},
      {"a caged piece stops the group's walk", {"R R! G", ". . R"}, false, "none none"},
  };
  // The caged cases differ in the cage's part in the move. At the far end of the line the piece
  // stays put and counts; as the completing piece it would have to move; in the middle it ends the
  // walk before the odd piece is reached.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TurnBoard turn(c.rows);
    EXPECT_EQ(turn.runChecker.CheckAvailableMove(), c.found);
    // When no move is found the hint must stay unset as well.
    EXPECT_EQ(Hint(turn), c.hint);
  }
}

TEST(CheckAvailableMove, TheSquareCheckerReportsAnOddPieceInTheUpperRowOnly) {
  // The block of the cell (2,1): its upper row is (1,2) and (2,2).
  TurnBoard upper({"R G R",
                   ". R R",
                   ". . ."});
  // Three of the block's four pieces are red. The odd one, G at (1,2), is in the upper row, and
  // the red piece at (0,2) can replace it from the left.
  EXPECT_TRUE(upper.squareChecker.CheckAvailableMove());
  EXPECT_EQ(Hint(upper), "1,2 0,2");

  TurnBoard lower({". R R",
                   "R G R",
                   ". . ."});
  // Here the odd piece is in the lower row, at (1,1). The red piece at (0,1) would complete the
  // square, but the search does not report it.
  EXPECT_FALSE(lower.squareChecker.CheckAvailableMove());
  EXPECT_EQ(Hint(lower), "none none");
}

// This is the upper board from the test above with a cage on (2,1). The hinted swap would not
// touch the caged piece, yet the whole block is passed over.
TEST(CheckAvailableMove, TheSquareCheckerSkipsBlocksHeldInPlace) {
  TurnBoard turn({"R G R",
                  ". R R!",
                  ". . ."});
  EXPECT_FALSE(turn.squareChecker.CheckAvailableMove());
}

}  // namespace
}  // namespace orchard
