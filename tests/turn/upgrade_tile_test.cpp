// The special a match's centre becomes, and the rocket a square sends.
#include <gtest/gtest.h>

#include "pieces/rocket.h"
#include "turn_board.h"

namespace orchard {
namespace {

using TileType = TileData::TileType;
using TileColor = TileData::TileColor;
using D = Direction;

// The rules overlap, so their order matters: lengthCount 4 with dirCount 3 gives a magnet,
// although dirCount 3 at length 2 gives an x_breaker. Magnet and rainbow also turn the red piece
// blue; the breakers keep its red.
TEST(UpgradeTile, TheFirstRowThatAppliesDecides) {
  const struct {
    int lengthCount;
    int dirCount;
    D swapDirection;
    D matchDirection;
    // The value UpgradeTile must return; on false the piece must still be a red match_object.
    bool upgraded;
    TileType type;
    TileColor color;
  } rows[] = {
      {4, 2, D::UNKNOWN, D::LEFT, true, TileType::magnet, TileColor::blue},
      {4, 3, D::TOP, D::LEFT, true, TileType::magnet, TileColor::blue},
      {5, 1, D::UNKNOWN, D::LEFT, true, TileType::rainbow, TileColor::blue},
      {2, 3, D::UNKNOWN, D::TOP, true, TileType::x_breaker, TileColor::red},
      {3, 2, D::TOP, D::TOP, true, TileType::bomb_breaker, TileColor::red},
      {3, 1, D::TOP, D::LEFT, true, TileType::column_breaker, TileColor::red},
      {3, 1, D::BOTTOM, D::LEFT, true, TileType::column_breaker, TileColor::red},
      {3, 1, D::LEFT, D::TOP, true, TileType::row_breaker, TileColor::red},
      {3, 1, D::RIGHT, D::TOP, true, TileType::row_breaker, TileColor::red},
      // In a cascade the breaker lies across the run.
      {3, 1, D::UNKNOWN, D::TOP, true, TileType::row_breaker, TileColor::red},
      {3, 1, D::UNKNOWN, D::BOTTOM, true, TileType::row_breaker, TileColor::red},
      {3, 1, D::UNKNOWN, D::LEFT, true, TileType::column_breaker, TileColor::red},
      {3, 1, D::UNKNOWN, D::RIGHT, true, TileType::column_breaker, TileColor::red},
      {2, 1, D::TOP, D::LEFT, false, TileType::match_object, TileColor::red},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << row.lengthCount << " " << row.dirCount << " "
                                    << static_cast<int>(row.swapDirection) << " "
                                    << static_cast<int>(row.matchDirection));
    // Each row needs a fresh board, because UpgradeTile changes the piece in place and a piece
    // that is already special is refused.
    TurnBoard turn({"R"});
    Tile& centre = *turn.PieceAt(0, 0);
    EXPECT_EQ(turn.map().UpgradeTile(&centre, row.lengthCount, row.dirCount, row.swapDirection, row.matchDirection,
                                     {}, false),
              row.upgraded);
    EXPECT_EQ(centre.tileData.tileType, row.type);
    EXPECT_EQ(centre.tileData.tileColor, row.color);
  }
}

TEST(UpgradeTile, OnlyOrdinaryPiecesAndCoconutsChange) {
  TurnBoard turn({"R- C"});
  Tile& breaker = *turn.PieceAt(0, 0);
  // Counts 4 and 2 make a magnet of an ordinary piece, so the refusal here comes from the piece's
  // type.
  EXPECT_FALSE(turn.map().UpgradeTile(&breaker, 4, 2, D::TOP, D::LEFT, {}, false));
  EXPECT_EQ(breaker.tileData.tileType, TileType::row_breaker);

  Tile& coconut = *turn.PieceAt(1, 0);
  // Counts 2 and 1 leave an ordinary piece alone, yet they move a coconut on to its next stage.
  EXPECT_TRUE(turn.map().UpgradeTile(&coconut, 2, 1, D::TOP, D::LEFT, {}, false));
  EXPECT_EQ(coconut.tileData.tileType, TileType::coconut_2);
}

TEST(UpgradeTile, ASquareWithoutATargetStillCountsAsUpgraded) {
  TurnBoard turn({"R R",
                  "R R"});
  Tile& centre = *turn.PieceAt(0, 0);
  std::vector<Grid*> square;
  // The square takes in all four cells of the board, which leaves no piece outside it for a rocket
  // to aim at.
  for (const auto& cell : turn.map().gridList) square.push_back(cell.get());
  // True here does not mean that the centre changed: it stays a match_object, and a caller has to
  // allow for that.
  EXPECT_TRUE(turn.map().UpgradeTile(&centre, 0, 1, D::TOP, D::UNKNOWN, square, true));
  EXPECT_EQ(turn.board.loop.gameInterceptorCount, 0) << "no rocket flies";
  EXPECT_EQ(centre.tileData.tileType, TileType::match_object);
}

TEST(Rocket, FliesToItsTargetAndTurnsItIntoABreakerWhileTheLoopWaits) {
  TurnBoard turn({"R _ _ G"});
  Tile& source = *turn.PieceAt(0, 0);
  Tile& target = *turn.PieceAt(3, 0);
  // The returned 0.95 is not the landing time, which is 3 * 0.4 + 0.1 = 1.3 s; until then
  // gameInterceptorCount holds the loop.
  EXPECT_FLOAT_EQ(Rocket::TransformProcess(&source, &target, TileType::column_breaker), 0.95f);
  EXPECT_EQ(turn.board.loop.gameInterceptorCount, 1);
  EXPECT_TRUE(target.isTransforming);
  EXPECT_TRUE(target.isRocket);
  EXPECT_EQ(turn.board.ClipCount("rocket"), 1);

  // Three cells at 0.4 s each, then 0.1 s before the change.
  const float landing = 3 * Rocket::FLIGHT_TIME_PER_UNIT + 0.1f;
  // The two steps stop at 1.29 s and 1.31 s, either side of the landing, so float rounding cannot
  // decide the result.
  turn.board.Step(landing - 0.01f);
  EXPECT_EQ(target.tileData.tileType, TileType::match_object);
  EXPECT_EQ(turn.board.loop.gameInterceptorCount, 1);
  turn.board.Step(0.02f);
  EXPECT_EQ(target.tileData.tileType, TileType::column_breaker);
  EXPECT_EQ(target.tileData.tileColor, TileColor::green) << "the target keeps its own colour";
  EXPECT_EQ(turn.board.loop.gameInterceptorCount, 0);
  // The change ends in two stages: the loop is released as soon as the type changes, while
  // isTransforming stays set a little longer and clears within the next 0.2 s.
  EXPECT_TRUE(target.isTransforming);

  turn.board.Step(0.2f);
  EXPECT_FALSE(target.isTransforming);
  EXPECT_TRUE(target.isSpecialActivable);
  EXPECT_FLOAT_EQ(target.node.localRotation, 0.0f);
}

TEST(Rocket, WithoutBothPiecesNothingFlies) {
  TurnBoard turn({"R"});
  Rocket::TransformProcess(turn.PieceAt(0, 0), nullptr, TileType::row_breaker);
  Rocket::TransformProcess(nullptr, turn.PieceAt(0, 0), TileType::row_breaker);
  // A count raised here would have no landing to lower it again, so a missing source or target
  // must leave it at 0.
  EXPECT_EQ(turn.board.loop.gameInterceptorCount, 0);
  EXPECT_FALSE(turn.PieceAt(0, 0)->isTransforming);
}

}  // namespace
}  // namespace orchard
