// The rocket of a square: its flight, the hold it takes, what it shows, and
// the mark it leaves on its target, which must not outlive the piece's use.
#include <gtest/gtest.h>

#include "board/grid.h"
#include "board/tile.h"
#include "pieces/rocket.h"
#include "special_board.h"

namespace orchard {
namespace {

using TileType = TileData::TileType;

TEST(RocketFlight, HoldsTheLoopWhileItFliesShowsItselfAndTraces) {
  SpecialBoard board({"R _ _ G"});
  Rocket::TransformProcess(&board.PieceAt(0, 0), &board.PieceAt(3, 0), TileType::row_breaker);
  EXPECT_EQ(board.EffectCount("rocket_red"), 1);
  EXPECT_EQ(board.EffectCount("smoke"), 1);
  const std::vector<Json> rockets = board.Events("rocket");
  ASSERT_EQ(rockets.size(), 1u);
  EXPECT_EQ(rockets.front()["from"], Json::array({0, 0}));
  EXPECT_EQ(rockets.front()["cell"], Json::array({3, 0}));
  const float flight = 3 * Rocket::FLIGHT_TIME_PER_UNIT;
  EXPECT_NEAR(rockets.front()["flight"].get<double>(), flight, 1e-5);

  board.Step(flight + 0.09f);
  EXPECT_EQ(board.Hold(), 1);
  board.Step(0.02f);
  EXPECT_EQ(board.Hold(), 0);
  ASSERT_EQ(board.Events("hold_taken").size(), 1u);
  ASSERT_EQ(board.Events("hold_released").size(), 1u);
  EXPECT_EQ(board.Events("hold_released").front()["by"], "rocket");
  // The rocket is gone a second after it starts to shrink, 0.15 s before landing.
  const float removal = flight - 0.15f + 1.0f;
  board.Step(removal - (flight + 0.11f) - 0.02f);
  EXPECT_EQ(board.EffectCount("rocket_red"), 1);
  board.Step(0.04f);
  EXPECT_EQ(board.EffectCount("rocket_red"), 0);
}

TEST(RocketFlight, ATargetThatGoesBackToThePoolComesOutWithoutItsRocketMark) {
  SpecialBoard board({"R _ _ G"});
  Tile& target = board.PieceAt(3, 0);
  Rocket::TransformProcess(&board.PieceAt(0, 0), &target, TileType::column_breaker);
  board.Step(2.0f);
  ASSERT_TRUE(target.isRocket);
  ASSERT_EQ(target.tileData.tileType, TileType::column_breaker);
  target.Clear();
  board.Step(0.5f);
  TilePool& pool = board.turn.board.pool;
  ASSERT_EQ(pool.tileList.back(), &target);
  while (pool.tileList.front() != &target) pool.GetTile();
  Tile& reused = pool.GetTile();
  EXPECT_EQ(&reused, &target);
  EXPECT_FALSE(reused.isRocket);
}

}  // namespace
}  // namespace orchard
