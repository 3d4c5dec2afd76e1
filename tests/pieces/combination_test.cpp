// Every combination of the table on a small board: which cells lose their
// piece, the points, and how long the game loop is held.
#include <gtest/gtest.h>

#include <algorithm>

#include "board/grid.h"
#include "board/tile.h"
#include "pieces/combine_booster.h"
#include "special_board.h"
#include "turn/map_controller.h"

namespace orchard {
namespace {

using TileType = TileData::TileType;
using TileColor = TileData::TileColor;
using Rows = std::vector<std::string>;

// Hands two pieces to CombineBooster::Active on a small board and compares what is left with an
// expected picture, a point total and a hold time. The table test puts each entry through the same
// steps: place the pieces, start the pair, step to just short of the end and just past it, then
// read the events. The later tests cover single rules: the order of the pair, which pieces are
// collected, what the full blast spares and where the magnet puts its group.
constexpr int kPiece = 15;
// Paid for a special that fires, on top of the 15 for its own cleared piece. Two breakers clearing
// six cells make 2 * 115 + 6 * 15 = 320.
constexpr int kSpecial = 115;
constexpr float kFrame = 0.01f;

// Row 0 is the bottom line of the picture, while the strings are written top line first: in {"@
// R", "R- _"} the rainbow is at {0, 1} and the breaker at {0, 0}.
struct Cell {
  int column;
  int row;
};

// A piece the rows cannot write.
struct Kind {
  Cell cell;
  TileType type;
  TileColor color;
};

struct CombinationRow {
  const char* form;  // empty: the pair makes nothing
  Rows rows;
  std::vector<Kind> kinds;
  Cell tile1;
  Cell tile2;
  // Seconds from the start, checked to within a frame. With 0 the test reads hold, cells and
  // points directly after Active, without a step.
  float heldFor;  // 0: played at once, without a hold
  // An x is a cell that is empty or whose piece is being cleared. These can outnumber the paid
  // pieces: in MagnetXNormal the far red leaves {3, 2} and pushes a piece off {0, 0} unpaid, so
  // four cells are x, but only the magnet and two reds score, 3 * 15 = 45.
  Rows gone;
  // BombXRowColumnBreaker has no kSpecial part: the pair makes one blast of three rows and three
  // columns, 25 cells less 4 corners, 21 * 15 = 315.
  int score;
};

// One row of the table for each combination, and a pair that makes none.
// Breakers made at random sit where either orientation clears the same cells.
const CombinationRow kRows[] = {
    {"MagicXMagic",
     {"_ _ _ _",
      "_ @ & _",
      "_ _ _ _"},
     {}, {1, 1}, {2, 1}, 0.5f,
     {"x x x x",
      "x x x x",
      "x x x x"},
     12 * kPiece},
    {"RainbowXNormal",
     {"_ _ _ R",
      "_ @ R _",
      "_ _ _ _"},
     {}, {1, 1}, {2, 1}, 0.5f,
     {"o o o x",
      "o x x o",
      "o o o o"},
     3 * kPiece},
    {"RainbowXRowColumnBreaker",
     {"@ R",
      "R- _"},
     {}, {0, 1}, {0, 0}, 0.8f,
     {"x x",
      "x x"},
     2 * kSpecial + 4 * kPiece},
    {"RainbowXBombBreaker",
     {"_ _ _",
      "@ B* _",
      "_ _ B"},
     {}, {0, 1}, {1, 1}, 0.8f,
     {"o x o",
      "x x x",
      "o x x"},
     2 * kSpecial + 6 * kPiece},
    {"RainbowXXBreaker",
     {"_ _ _ _",
      "@ Gx _ _",
      "_ _ _ G"},
     {}, {1, 1}, {0, 1}, 0.8f,
     {"x o x o",
      "x x x o",
      "x o x x"},
     2 * kSpecial + 8 * kPiece},
    {"MagnetXNormal",
     {"_ _ _ R",
      "& R _ _",
      "_ _ _ _"},
     {}, {0, 1}, {1, 1}, 0.8f,
     {"o o o x",
      "x x o o",
      "x o o o"},
     3 * kPiece},
    {"MagnetXRowColumnBreaker",
     {"&",
      "R-",
      "R"},
     {}, {0, 2}, {0, 1}, 1.1f,
     {"x",
      "x",
      "x"},
     2 * kSpecial + 3 * kPiece},
    {"MagnetXBombBreaker",
     {"& B* _",
      "_ _ B"},
     {}, {0, 1}, {1, 1}, 1.1f,
     {"x x x",
      "x x x"},
     2 * kSpecial + 5 * kPiece},
    {"MagnetXXBreaker",
     {"& _ _ G",
      "Gx _ _ _"},
     {}, {0, 0}, {0, 1}, 1.1f,
     {"x x x x",
      "x x o o"},
     2 * kSpecial + 5 * kPiece},
    {"BombXRowColumnBreaker",
     {"_ _ _ _ _",
      "_ _ _ _ _",
      "_ _ R- B* _",
      "_ _ _ _ _",
      "_ _ _ _ _"},
     {}, {3, 2}, {2, 2}, 0.0f,
     {"o x x x o",
      "x x x x x",
      "x x x x x",
      "x x x x x",
      "o x x x o"},
     21 * kPiece},
    {"CombineRowColumnBreaker",
     {"_ _ _ _",
      "_ R- R- _",
      "_ _ _ _"},
     {}, {1, 1}, {2, 1}, 0.0f,
     {"o o x o",
      "x x x x",
      "o o x o"},
     2 * kSpecial + 6 * kPiece},
    {"BombXBomb",
     {"_ _ _ _ _",
      "_ R* Y* _ _",
      "_ _ _ _ _"},
     {}, {1, 1}, {2, 1}, 0.0f,
     {"x x x x o",
      "x x x x x",
      "x x x x o"},
     2 * kSpecial + 13 * kPiece},
    {"XBreakerXBreaker",
     {"_ _ _ _ _",
      "_ R* Gx _ _",
      "_ _ _ _ _"},
     {}, {1, 1}, {2, 1}, 0.0f,
     {"x x x x o",
      "x x x x x",
      "x x x x o"},
     kSpecial + 13 * kPiece},
    {"",
     {"R R-"},
     {{{0, 0}, TileType::bomb_rainbow, TileColor::red}}, {0, 0}, {1, 0}, 0.0f,
     {"o o"},
     0},
};

TEST(Combination, EachRowOfTheTableClearsItsCellsScoresAndHoldsTheLoopForItsTime) {
  for (const CombinationRow& c : kRows) {
    SCOPED_TRACE(*c.form != '\0' ? c.form : "no combination");
    SpecialBoard board(c.rows);
    for (const Kind& kind : c.kinds) board.Become(kind.cell.column, kind.cell.row, kind.type, kind.color);
    Tile& tile1 = board.PieceAt(c.tile1.column, c.tile1.row);
    Tile& tile2 = board.PieceAt(c.tile2.column, c.tile2.row);
    EXPECT_EQ(CombineBooster::Active(board.map(), &tile1, &tile2), *c.form != '\0');
    if (c.heldFor > 0.0f) {
      EXPECT_EQ(board.Hold(), 1);
      // For a hold of 0.8 this stops at 0.79 and the second step ends at 0.81, so an end that is
      // early or late by more than a frame fails.
      board.Step(c.heldFor - kFrame);
      EXPECT_EQ(board.Hold(), 1) << "held until the combination's last piece goes";
      EXPECT_EQ(board.Score(), 0) << "nothing is executed before the end";
      board.Step(2 * kFrame);
    }
    EXPECT_EQ(board.Hold(), 0);
    EXPECT_EQ(board.Gone(), c.gone);
    EXPECT_EQ(board.Score(), c.score);
    if (*c.form == '\0') continue;
    const std::vector<Json> started = board.Events("combination_started");
    const std::vector<Json> ended = board.Events("combination_ended");
    ASSERT_EQ(started.size(), 1u);
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(started.front()["form"], c.form);
    // The cells come in the roles of the combination, whatever the order of the swap.
    std::vector<Json> cells(started.front()["cells"].begin(), started.front()["cells"].end());
    std::vector<Json> swapped{Json::array({c.tile1.column, c.tile1.row}), Json::array({c.tile2.column, c.tile2.row})};
    std::sort(cells.begin(), cells.end());
    std::sort(swapped.begin(), swapped.end());
    EXPECT_EQ(cells, swapped);
    EXPECT_NEAR(ended.front()["t"].get<double>(), c.heldFor > 0.0f ? c.heldFor + kFrame : 0.0, 1e-4);
  }
}

// Both passes expect the same cells, centred on the breaker at {2, 2}: columns 1 to 3 and rows 1
// to 3. Centred on the bomb at {3, 2}, the columns would be 2 to 4.
TEST(Combination, ThePairIsRecognisedInEitherOrderWithThePiecesInTheirRoles) {
  // The breaker swapped onto the bomb, and the bomb onto the breaker: the
  // bomb never explodes, the cross is always the breaker's.
  for (const bool breakerFirst : {true, false}) {
    SpecialBoard board({"_ _ _ _ _",
                        "_ _ _ _ _",
                        "_ _ R- B* _",
                        "_ _ _ _ _",
                        "_ _ _ _ _"});
    Tile& breaker = board.PieceAt(2, 2);
    Tile& bomb = board.PieceAt(3, 2);
    EXPECT_TRUE(breakerFirst ? CombineBooster::Active(board.map(), &breaker, &bomb)
                             : CombineBooster::Active(board.map(), &bomb, &breaker));
    EXPECT_EQ(board.Gone(), (Rows{"o x x x o",
                                  "x x x x x",
                                  "x x x x x",
                                  "x x x x x",
                                  "o x x x o"}));
    // Only the middle column and row show their beams, each way, as wide as the three lines.
    ASSERT_EQ(board.EffectCount("beam"), 4);
    for (const auto& effect : board.effects.effects()) {
      if (effect->sprite == "beam") {
        EXPECT_FLOAT_EQ(effect->localScale().y, 3.0f);
      }
    }
  }
}

// The board has eleven reds besides the partner, 3 + 3 + 3 + 2, and each must have become a row or
// a column breaker. Seeing both kinds relies on the random choice not falling the same way eleven
// times.
TEST(Combination, RainbowAndRowBreakerTurnsTheOtherPiecesIntoBreakersOfBothKindsAndKeepsThePartner) {
  SpecialBoard board({"R _ R _ R _",
                      "_ R _ R _ R",
                      "R _ R _ R _",
                      "@ R| _ R _ R"});
  Tile& partner = board.PieceAt(1, 0);
  ASSERT_TRUE(CombineBooster::Active(board.map(), &board.PieceAt(0, 0), &partner));
  // Stops inside the 0.8 s hold, after the reds have changed and before they are executed; past
  // the hold there would be no breakers left to count.
  board.Step(0.25f);
  int rows = 0;
  int columns = 0;
  for (const auto& cell : board.map().gridList) {
    const Tile* piece = cell->GetTile();
    if (piece == nullptr || piece == &partner || piece->tileData.tileColor != TileColor::red) continue;
    rows += piece->tileData.tileType == TileType::row_breaker;
    columns += piece->tileData.tileType == TileType::column_breaker;
  }
  EXPECT_EQ(rows + columns, 11);
  EXPECT_GT(rows, 0);
  EXPECT_GT(columns, 0);
  EXPECT_EQ(partner.tileData.tileType, TileType::column_breaker);
}

// The group is fixed when the pair starts. Of the reds only {3, 1} and the partner {1, 0} join it:
// {0, 1} is moving and stays, {1, 1} shows as gone because of its own Clear, and {2, 0} turns red
// too late.
TEST(Combination, PiecesMovingOrClearingAsItStartsAreLeftOutAndLaterArrivalsToo) {
  SpecialBoard board({"R R _ R",
                      "@ R _ _"});
  board.At(0, 1).MoveTileToCenter(1.0f, Tile::MoveFinishType::NO_ACTION);
  board.PieceAt(1, 1).Clear();
  ASSERT_TRUE(CombineBooster::Active(board.map(), &board.PieceAt(0, 0), &board.PieceAt(1, 0)));
  board.Step(0.25f);
  Tile& late = board.Become(2, 0, TileType::match_object, TileColor::red);
  board.Step(0.27f);
  EXPECT_EQ(board.Gone(), (Rows{"o x o x",
                                "x x o o"}));
  EXPECT_FALSE(late.isOnClearingProcess);
}

TEST(MagicXMagic, ColouredPiecesGoOthersTakeAHitCagesAndBigFruitsPiesAndBushesAreSpared) {
  SpecialBoard board({"R! _ _ _",
                      "_ @ & _",
                      "_ _ _ _"});
  Tile& caged = board.PieceAt(0, 2);
  Tile& bee = board.Become(1, 2, TileType::bee);
  Tile& bush = board.Become(2, 2, TileType::fountain);
  bush.tileData.data = 2;
  Tile& pie = board.Become(3, 2, TileType::sugar);
  pie.SetTileModifierType("color");
  pie.tileData.data = 5;
  Tile& bigFruit = board.Become(0, 0, TileType::sugar);
  bigFruit.SetTileModifierType("watermelon_O");
  bigFruit.tileData.data = 3;
  ASSERT_TRUE(CombineBooster::Active(board.map(), &board.PieceAt(1, 1), &board.PieceAt(2, 1)));
  board.Step(0.5f + kFrame);
  EXPECT_EQ(board.Gone(), (Rows{"o x o o",
                                "x x x x",
                                "o x x x"}));
  EXPECT_FALSE(caged.isOnClearingProcess) << "the cage takes the hit";
  EXPECT_TRUE(bee.isOnClearingProcess);
  EXPECT_EQ(bush.tileData.data, 2);
  // No hit of their own: only the notices of their cleared neighbours, one and two.
  EXPECT_EQ(pie.tileData.data, 4);
  // Starts at 3 and loses one for {0, 1} above it and one for {1, 0} to its right. The pie in the
  // top corner has only {3, 1} cleared beside it, so its 5 becomes 4.
  EXPECT_EQ(bigFruit.tileData.data, 1);
}

// Runs the blast without a pair, so it must not need either tile. Its hold is given back before
// the call returns, while the pieces still go only after 0.5 s.
TEST(MagicXMagic, TheFruitPiesBlastHoldsOnlyToSetUpAndTakesEveryColouredPiece) {
  SpecialBoard board({"_ _ R",
                      "_ _ _"});
  CombineBooster::MagicXMagic(board.map(), nullptr, nullptr);
  EXPECT_EQ(board.Hold(), 0);
  EXPECT_EQ(board.Events("hold_taken").size(), 1u);
  EXPECT_EQ(board.Events("hold_released").size(), 1u);
  board.Step(0.5f - kFrame);
  EXPECT_EQ(board.Score(), 0);
  board.Step(2 * kFrame);
  EXPECT_EQ(board.Gone(), (Rows{"x x x",
                                "x x x"}))
      << "the last cell's piece too";
  EXPECT_EQ(board.Score(), 6 * kPiece);
}

// The caged fruit at {0, 1} leaves the partner as the magnet's only usable neighbour, so the group
// grows from the partner, to {1, 1} and then {2, 0}.
TEST(MagnetGathering, PiecesBesideTheMagnetStayAndArePartOfItsGroupCagedPiecesAreNeverPushedOff) {
  // Walked in board order: the partner beside the magnet stays; the far red
  // at the bottom is pulled above the partner's neighbour, the caged fruit
  // being passed over; the top one beside the partner.
  SpecialBoard board({"G! _ _ _ R",
                      "& R _ _ R"});
  Tile& partner = board.PieceAt(1, 0);
  Tile& bottom = board.PieceAt(4, 0);
  Tile& top = board.PieceAt(4, 1);
  const std::size_t idle = board.turn.board.pool.tileList.size();
  ASSERT_TRUE(CombineBooster::Active(board.map(), &board.PieceAt(0, 0), &partner));
  EXPECT_EQ(board.At(1, 0).GetTile(), &partner);
  EXPECT_EQ(board.At(1, 1).GetTile(), &bottom);
  EXPECT_EQ(board.At(2, 0).GetTile(), &top);
  EXPECT_EQ(board.Events("magnet_pull").size(), 2u);
  // Still inside the 0.8 s hold, when no red has been cleared that could add to the pool count.
  board.Step(0.5f);
  EXPECT_EQ(board.turn.board.pool.tileList.size(), idle + 2) << "the two pieces pushed off, and no other";
  board.Step(0.3f + kFrame);
  // Six empty cells for four paid pieces: the group's {0, 0}, {1, 0}, {1, 1} and {2, 0}, and the
  // two cells the far reds left, {4, 0} and {4, 1}.
  EXPECT_EQ(board.Gone(), (Rows{"o x o o x",
                                "x x x o x"}));
  EXPECT_EQ(board.Score(), 4 * kPiece) << "the magnet and its three reds";
}

}  // namespace
}  // namespace orchard
