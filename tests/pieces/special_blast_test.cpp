// Each special's blast: the cells it reaches on boards with edges and holes,
// the pieces it leaves alone, chains, and what it shows and sounds.
#include <gtest/gtest.h>

#include "board/grid.h"
#include "board/tile.h"
#include "board/tile_names.h"
#include "special_board.h"
#include "turn/map_controller.h"

namespace orchard {
namespace {

using TileType = TileData::TileType;
using TileColor = TileData::TileColor;
using Rows = std::vector<std::string>;

// Fires or clears specials on drawn boards and compares the cells emptied, the points and the
// events with expected values. Fire runs a piece through the map's ExecuteTile; the blast goes on
// from there to other pieces, and a special among them can fire in turn at the same instant. The
// blast tests read cells and score without a step, since both change inside the call. The last two
// tests leave blasts aside and look at how a special is cleared and drawn.
constexpr int kPiece = 15;
// Added once for each special that fires; its own piece still pays kPiece as well.
constexpr int kSpecial = 115;

struct Cell {
  int column;
  int row;
};

// Expected scores are worked out from the expected picture, so only an x counts; a hole (#) and a
// kept piece (o) pay nothing.
int GoneCount(const Rows& rows) {
  int count = 0;
  for (const std::string& row : rows) count += static_cast<int>(std::count(row.begin(), row.end(), 'x'));
  return count;
}

// Executes the piece of a cell as a match would.
void Fire(SpecialBoard& board, Cell at) {
  board.map().ExecuteTile(&board.PieceAt(at.column, at.row), &board.At(at.column, at.row), false, false);
}

struct AreaCase {
  const char* name;
  Rows rows;
  Cell special;
  // Here match_object doubles as the mark for no change; another kind is set over the R of the
  // rows before firing.
  TileType becomes;  // match_object: the kind the rows give
  Rows gone;
};

// The bomb reaches cells at most two steps away, counted along columns and rows together: 13 on an
// open board, 12 in the case with a hole, 6 in a corner. Lines and diagonals go on behind a hole,
// but the hole itself does not count.
TEST(SpecialBlast, EachSpecialClearsExactlyItsAreaCutAtEdgesAndPassingOverHoles) {
  const AreaCase cases[] = {
      {"row breaker mid-row, a hole in the row",
       {"_ _ _ _ _ _ _ _ _",
        "_ # _ _ R- _ _ _ _",
        "_ _ _ _ _ _ _ _ _"},
       {4, 1}, TileType::match_object,
       {"o o o o o o o o o",
        "x # x x x x x x x",
        "o o o o o o o o o"}},
      {"column breaker on the bottom edge, a hole above it",
       {"_ _ _",
        "_ # _",
        "_ _ _",
        "_ G| _"},
       {1, 0}, TileType::match_object,
       {"o x o",
        "o # o",
        "o x o",
        "o x o"}},
      {"bomb in a corner",
       {"_ _ _ _",
        "_ _ _ _",
        "_ _ _ _",
        "B* _ _ _"},
       {0, 0}, TileType::match_object,
       {"o o o o",
        "x o o o",
        "x x o o",
        "x x x o"}},
      {"bomb mid-board, its upward reach passing a hole",
       {"_ _ _ _ _",
        "_ _ # _ _",
        "_ _ Y* _ _",
        "_ _ _ _ _",
        "_ _ _ _ _"},
       {2, 2}, TileType::match_object,
       {"o o x o o",
        "o x # x o",
        "x x x x x",
        "o x x x o",
        "o o x o o"}},
      {"x breaker, a hole on one diagonal",
       {"_ _ _ _ _",
        "_ _ # _ _",
        "_ Gx _ _ _",
        "_ _ _ _ _"},
       {1, 1}, TileType::match_object,
       {"o o o x o",
        "x o # o o",
        "o x o o o",
        "x o x o o"}},
      {"x rainbow: the four diagonal neighbours",
       {"_ _ _ _",
        "_ R _ _",
        "_ _ _ _"},
       {1, 1}, TileType::x_rainbow,
       {"x o x o",
        "o x o o",
        "x o x o"}},
      {"bomb rainbow in a corner: the side neighbours there are",
       {"_ _ _",
        "_ _ _",
        "R _ _"},
       {0, 0}, TileType::bomb_rainbow,
       {"o o o",
        "x o o",
        "x x o"}},
  };
  for (const AreaCase& c : cases) {
    SCOPED_TRACE(c.name);
    SpecialBoard board(c.rows);
    if (c.becomes != TileType::match_object) {
      board.Become(c.special.column, c.special.row, c.becomes, TileColor::red);
    }
    Fire(board, c.special);
    EXPECT_EQ(board.Gone(), c.gone);
    // The row breaker clears 8 of its 9 cells, one being a hole: 115 + 8 * 15 = 235.
    EXPECT_EQ(board.Score(), kSpecial + GoneCount(c.gone) * kPiece);
    ASSERT_EQ(board.Events("special_fired").size(), 1u);
    const Json fired = board.Events("special_fired").front();
    EXPECT_EQ(fired["cell"], Json::array({c.special.column, c.special.row}));
    // The event leaves out the special's own cell, hence one fewer, 7 for that row breaker.
    EXPECT_EQ(fired["cells"].size(), static_cast<std::size_t>(GoneCount(c.gone) - 1));
  }
}

TEST(SpecialBlast, ARowBeamIsAsLongAsTheLongerSideWithItsHoleAndTheEffectsGoAway) {
  SpecialBoard board({"_ # _ _ R- _ _ _ _"});
  Fire(board, {4, 0});
  ASSERT_EQ(board.EffectCount("beam"), 2) << "one each way";
  // Four cells lie on each side of column 4, the hole among them, so each beam is 4 + 1 long.
  for (const auto& effect : board.effects.effects()) {
    if (effect->sprite == "beam") {
      EXPECT_FLOAT_EQ(effect->localScale().x, 5.0f) << "four steps and the cell";
    }
  }
  EXPECT_EQ(board.EffectCount("burst_red"), 1) << "the breaker's own burst";
  EXPECT_EQ(board.turn.board.ClipCount("thunder"), 1);
  board.Step(1.0f);
  EXPECT_TRUE(board.effects.effects().empty());
}

// Ten steps from column 0 end at column 10, so eleven pieces go, the breaker's own included, and
// column 11 keeps its piece.
TEST(SpecialBlast, ALineIsCutAfterTenSteps) {
  SpecialBoard board({"R- _ _ _ _ _ _ _ _ _ _ _"});
  Fire(board, {0, 0});
  EXPECT_EQ(board.Gone(), Rows{"x x x x x x x x x x x o"});
  EXPECT_TRUE(board.session().log.Contains("Out of map"));
}

TEST(SpecialBlast, MovingAndClearingPiecesAreLeftAloneAndNotScoredAgain) {
  SpecialBoard board({"_ _ _",
                      "_ B* _",
                      "_ _ _"});
  board.At(1, 2).MoveTileToCenter(1.0f, Tile::MoveFinishType::NO_ACTION);
  board.PieceAt(1, 0).Clear();
  // Clear pays its 15 points at once. The final total of 15 + 115 + 7 * 15 = 235 shows that the
  // blast does not pay them again.
  ASSERT_EQ(board.Score(), kPiece);
  Fire(board, {1, 1});
  EXPECT_FALSE(board.PieceAt(1, 2).isOnClearingProcess) << "moving";
  // The bomb itself, and of its eight neighbours all but the moving and the clearing one.
  EXPECT_EQ(board.Score(), kPiece + kSpecial + 7 * kPiece);
}

TEST(SpecialBlast, AFruitPieInTheBlastLosesOneMoreThanFromAPlainHit) {
  SpecialBoard board({"_ _ R- _",
                      "_ _ _ _"});
  for (Tile* pie : {&board.Become(0, 1, TileType::sugar), &board.Become(0, 0, TileType::sugar)}) {
    pie->SetTileModifierType("color");
    pie->tileData.data = 5;
  }
  Fire(board, {2, 1});
  // The lower pie is the yardstick: it lies outside the blast's row and takes one direct hit.
  // Comparing the two pies checks the difference without fixing what a plain hit costs.
  board.At(0, 0).Damage(false);
  EXPECT_EQ(board.PieceAt(0, 1).tileData.data, board.PieceAt(0, 0).tileData.data - 1);
}

// Firing once matters because the areas overlap: the x breaker's diagonal runs back to the row
// breaker at {0, 1}, and the bomb reaches the column breaker at {2, 1}. The rainbow at {1, 1} is
// cleared without an event of its own. Four specials and 17 cells give 4 * 115 + 17 * 15 = 715.
TEST(SpecialBlast, SpecialsInAnAreaFireInTurnEachOnceAndRainbowsJustGo) {
  SpecialBoard board({"_ _ Gx _ _ _",
                      "_ _ _ _ _ _",
                      "R- @ B| _ Y* _",
                      "_ _ _ _ _ _"});
  Fire(board, {0, 1});
  // The row reaches the column breaker, whose column reaches the x breaker,
  // whose diagonal reaches the bomb.
  const Rows gone{"o o x o x o",
                  "o x x x x x",
                  "x x x x x x",
                  "o o x x x x"};
  EXPECT_EQ(board.Gone(), gone);
  EXPECT_EQ(board.Score(), 4 * kSpecial + GoneCount(gone) * kPiece);

  std::vector<Json> cells;
  for (const Json& fired : board.Events("special_fired")) {
    EXPECT_EQ(fired["t"], 0.0);
    cells.push_back(fired["cell"]);
  }
  const std::vector<Json> expected{Json::array({0, 1}), Json::array({2, 1}), Json::array({2, 3}),
                                   Json::array({4, 1})};
  EXPECT_EQ(cells, expected);
  EXPECT_EQ(board.turn.board.ClipCount("thunder"), 1) << "lines fired together sound once";
  EXPECT_EQ(board.turn.board.ClipCount("boom"), 1);
}

struct Placed {
  Cell at;
  TileType type;
  const char* modifier;  // empty: none
};

struct SurvivorCase {
  const char* name;
  std::vector<Placed> specials;
  Cell fired;
  Rows gone;
  int score;
};

// A special that outlives its hit stays on its cell and does not fire. Two such
// specials in each other's line used to fire each other without end.
TEST(SpecialBlast, ASpecialThatSurvivesItsHitStaysAndDoesNotFire) {
  // In the first case the column passes the caged breaker and still clears {1, 3} above it: 115 +
  // 3 * 15 = 160. In the second the fired breaker itself survives, so no line is sent, nothing
  // goes and the score stays 0.
  const SurvivorCase cases[] = {
      {"caged row breaker in a column's line",
       {{{1, 0}, TileType::column_breaker, ""}, {{1, 2}, TileType::row_breaker, "ice_cage"}},
       {1, 0},
       {"o x o",
        "o o o",
        "o x o",
        "o x o"},
       kSpecial + 3 * kPiece},
      {"two coated column breakers in one column",
       {{{1, 1}, TileType::column_breaker, "color"}, {{1, 2}, TileType::column_breaker, "color"}},
       {1, 2},
       {"o o o",
        "o o o",
        "o o o",
        "o o o"},
       0},
  };
  for (const SurvivorCase& c : cases) {
    SCOPED_TRACE(c.name);
    SpecialBoard board({"_ _ _",
                        "_ _ _",
                        "_ _ _",
                        "_ _ _"});
    for (const Placed& placed : c.specials) {
      Tile& piece = board.Become(placed.at.column, placed.at.row, placed.type);
      if (*placed.modifier == '\0') continue;
      piece.SetTileModifierType(placed.modifier);
      piece.tileData.data = 5;
    }
    Fire(board, c.fired);
    EXPECT_EQ(board.Gone(), c.gone);
    EXPECT_EQ(board.Score(), c.score);
  }
}

struct ClearCase {
  TileType type;
  float time;
  bool burst;
};

// Row, column and bomb breakers burst; the x breaker ends in half their time and shows no burst.
TEST(SpecialClear, EachKindLeavesItsCellAfterItsOwnClearAndOnlyBreakersBurst) {
  const ClearCase cases[] = {
      {TileType::row_breaker, 0.3f, true},   {TileType::column_breaker, 0.3f, true},
      {TileType::bomb_breaker, 0.3f, true},  {TileType::x_breaker, 0.15f, false},
      {TileType::rainbow, 0.3f, false},      {TileType::magnet, 0.3f, false},
      {TileType::x_rainbow, 0.3f, false},    {TileType::bomb_rainbow, 0.3f, false},
  };
  for (const ClearCase& c : cases) {
    SCOPED_TRACE(TileTypeName(c.type));
    SpecialBoard board({"R"});
    Tile& piece = board.Become(0, 0, c.type, TileColor::green);
    piece.Clear();
    EXPECT_EQ(board.EffectCount("burst_green"), c.burst ? 1 : 0);
    // For a 0.3 s clear the two steps end at 0.29 and 0.31: the piece keeps its cell while it
    // shrinks and gives it up only at the end.
    board.Step(c.time - 0.01f);
    EXPECT_EQ(board.At(0, 0).GetTile(), &piece);
    EXPECT_LT(piece.node.localScale().x, 0.1f) << "shrinking";
    board.Step(0.02f);
    EXPECT_EQ(board.At(0, 0).GetTile(), nullptr);
  }
}

// The breakers' sprites end in the piece's colour; rainbow, magnet, x_rainbow and bomb_rainbow
// carry none, though the piece is set to yellow here too.
TEST(SpecialPicture, EachSpecialShowsItsKindAndItsColourAtFullSize) {
  const struct {
    TileType type;
    const char* sprite;
  } cases[] = {
      {TileType::row_breaker, "row_breaker_yellow"}, {TileType::column_breaker, "column_breaker_yellow"},
      {TileType::bomb_breaker, "bomb_breaker_yellow"}, {TileType::x_breaker, "x_breaker_yellow"},
      {TileType::rainbow, "rainbow"},                 {TileType::magnet, "magnet"},
      {TileType::x_rainbow, "x_rainbow"},             {TileType::bomb_rainbow, "bomb_rainbow"},
  };
  for (const auto& c : cases) {
    SpecialBoard board({"R"});
    Tile& piece = board.Become(0, 0, c.type, TileColor::yellow);
    // Shrinks the piece first, so that the size check can pass only if UpdateTileDisplay restores
    // the full scale.
    piece.node.SetLocalScale(Vec3{0.2f, 0.2f, 1.0f});
    piece.UpdateTileDisplay();
    EXPECT_EQ(piece.mainRender->sprite, c.sprite);
    EXPECT_EQ(piece.node.localScale(), (Vec3{1.0f, 1.0f, 1.0f}));
  }
}

}  // namespace
}  // namespace orchard
