// Clearing pieces: timings, once-only, the score, honey, coconuts, the pool.
#include <gtest/gtest.h>

#include "board/grid.h"
#include "board_fixture.h"

namespace orchard {
namespace {

using TileType = TileData::TileType;
using Mode = GameManager::GameMode;

// Each row is checked 0.01 s either side of its time. For 0.3 the piece is still in its cell at
// 0.29 and gone at 0.31, so a clear that ends early fails as well as one that ends late.
TEST(TileClear, EachKindLeavesItsCellAfterItsClearTime) {
  const struct {
    TileType type;
    float time;
  } rows[] = {
      {TileType::match_object, 0.3f},
      {TileType::sugar, 0.3f},
      {TileType::bee, 0.3f},
      {TileType::muffin, 0.3f},
      {TileType::coconut_2, 0.3f},
      {TileType::yogurt, 0.25f},
      {TileType::row_breaker, 0.3f},
      {TileType::column_breaker, 0.3f},
      {TileType::bomb_breaker, 0.3f},
      {TileType::rainbow, 0.3f},
      {TileType::magnet, 0.3f},
      {TileType::x_rainbow, 0.3f},
      {TileType::bomb_rainbow, 0.3f},
      {TileType::x_breaker, 0.15f},
      {TileType::ice_cube, 0.15f},
      {TileType::cow, 0.15f},
      {TileType::fountain, 0.15f},
      {TileType::yogurt_cup, 0.15f},
      {TileType::invisible_brick, 0.15f},
  };
  for (const auto& row : rows) {
    // A new one-cell board for each row keeps timers and pieces of one kind away from the next.
    BoardFixture board(1, 1);
    Tile& tile = board.Place(0, 0, row.type);
    tile.Clear();
    board.Step(row.time - 0.01f);
    EXPECT_EQ(board.At(0, 0).GetTile(), &tile) << static_cast<int>(row.type);
    board.Step(0.02f);
    EXPECT_EQ(board.At(0, 0).GetTile(), nullptr) << static_cast<int>(row.type);
  }
}

// At half the clear time the scale must be half: 0.075 s for the ice cube, 0.15 s for the other
// two.
TEST(TileClear, ShrinkingKindsShrinkToNothingOverTheirClearTime) {
  for (const TileType type : {TileType::match_object, TileType::bee, TileType::ice_cube}) {
    BoardFixture board(1, 1);
    Tile& tile = board.Place(0, 0, type);
    const float time = type == TileType::ice_cube ? 0.15f : 0.3f;
    tile.Clear();
    board.Step(time / 2);
    EXPECT_NEAR(tile.node.localScale().x, 0.5f, 1e-4f) << static_cast<int>(type);
  }
}

TEST(TileClear, APieceWithoutPicturesKeepsItsSizeAndLeavesOnTime) {
  BoardFixture board(1, 1);
  // Must be set before Place, because the piece gets its picture, or none, when it is made.
  board.pool.drawsPictures = false;
  Tile& tile = board.Place(0, 0, TileType::match_object);
  ASSERT_EQ(tile.mainRender, nullptr);
  tile.Clear();
  board.Step(0.15f);
  EXPECT_EQ(tile.node.localScale(), (Vec3{1, 1, 1})) << "no size shows: nothing shrinks it";
  EXPECT_EQ(board.At(0, 0).GetTile(), &tile);
  // 0.15 + 0.16 = 0.31 s, just past the usual 0.3, so leaving on time does not depend on the
  // shrinking.
  board.Step(0.16f);
  EXPECT_EQ(board.At(0, 0).GetTile(), nullptr);
}

// Place and At take column then row, while a GridPosition is row then column, so the piece at (1,
// 0) is reported as {0, 1}.
TEST(TileClear, ClearsOnceScoresOnceAndReportsTheCell) {
  BoardFixture board(2, 1);
  Tile& tile = board.Place(1, 0, TileType::match_object);
  tile.Clear();
  EXPECT_EQ(board.session.contance.SCORE, 15) << "the score comes at once";
  board.Step(0.1f);
  // A second clear and a hit arrive 0.1 s into the first. The clear must have ended by 0.35 s; had
  // either of them restarted the timer, it would run until 0.4 s and the cell would not be
  // reported yet.
  tile.Clear();
  board.At(1, 0).Damage(true);
  EXPECT_EQ(board.session.contance.SCORE, 15);
  board.Step(0.25f);
  EXPECT_EQ(board.session.contance.SCORE, 15);
  EXPECT_EQ(board.events.Cells("cleared"), (std::vector<GridPosition>{{0, 1}}));
  EXPECT_EQ(board.ClipCount("eat"), 1) << "the match sound";
}

TEST(TileClear, TheMatchSoundPlaysOnceForPiecesClearedTogether) {
  BoardFixture board(5, 1);
  for (int column = 0; column < 5; ++column) board.Place(column, 0, TileType::match_object).Clear();
  EXPECT_EQ(board.ClipCount("eat"), 1);
  // Waits out the 0.3 s clear so that cell 0 is free again and the next clear is a separate one,
  // which plays the sound a second time.
  board.Step(0.35f);
  board.Place(0, 0, TileType::match_object).Clear();
  EXPECT_EQ(board.ClipCount("eat"), 2);
}

TEST(TileClear, AClearedPieceGoesBackToThePoolBlank) {
  BoardFixture board(1, 1);
  Tile& tile = board.Place(0, 0, TileType::match_object, TileData::TileColor::red);
  // Flags are set by hand so that the checks after the clear can tell a reset from values that
  // were never changed.
  tile.isRocket = true;
  tile.isMatch = true;
  tile.Clear();
  board.Step(0.31f);
  // The pool holds exactly this piece, once. The object is kept for reuse, not destroyed, which is
  // why the reference can still be read below.
  ASSERT_EQ(std::vector<Tile*>(board.pool.tileList.begin(), board.pool.tileList.end()), std::vector<Tile*>{&tile});
  EXPECT_EQ(tile.grid, nullptr);
  EXPECT_EQ(tile.node.parent(), &board.pool.tilePooling);
  EXPECT_EQ(tile.node.localScale(), (Vec3{1, 1, 1})) << "not the shrunk scale";
  EXPECT_FALSE(tile.isRocket || tile.isMatch || tile.isOnClearingProcess || tile.isHit);
  EXPECT_EQ(tile.tileData, TileData{});
}

TEST(TileClear, APieceMergingIntoAnotherFliesToItInAQuarterSecond) {
  BoardFixture board(3, 1);
  Tile& target = board.Place(2, 0, TileType::match_object);
  Tile& tile = board.Place(0, 0, TileType::match_object);
  // The target has to be set before Clear, which then picks the flight in place of the ordinary
  // clear.
  tile.combinedTarget = &target;
  // Both positions are taken before the clear starts, since the piece moves from then on. At 0.125
  // s, half of the flight, it must be midway between them.
  const Vec3 start = tile.node.WorldPosition();
  const Vec3 end = target.node.WorldPosition();
  tile.Clear();
  board.Step(0.125f);
  EXPECT_NEAR(tile.node.WorldPosition().x, (start.x + end.x) / 2, 1e-4f);
  EXPECT_EQ(board.ClipCount("eat"), 0) << "not the fruit's own clear";
  // The total is 0.255 s: past the quarter second but short of the ordinary 0.3, so the piece can
  // only have left by the shorter time. The score is still the usual 15.
  board.Step(0.13f);
  EXPECT_EQ(board.At(0, 0).GetTile(), nullptr);
  EXPECT_EQ(board.session.contance.SCORE, 15);
}

// Damage changes the kind in place and scores 15 without starting a clear. The same object then
// takes a real Clear for another 15, which makes 30.
TEST(TileClear, ACoconutBecomesADrinkAndStays) {
  BoardFixture board(1, 1);
  Tile& coconut = board.Place(0, 0, TileType::coconut_1, TileData::TileColor::blue, 1);
  EXPECT_TRUE(coconut.Damage());
  EXPECT_EQ(coconut.tileData.tileType, TileType::coconut_2);
  EXPECT_EQ(coconut.tileData.data, 0);
  EXPECT_FALSE(coconut.isOnClearingProcess);
  EXPECT_TRUE(coconut.isDroppable && coconut.isSwappable && coconut.isHit && coconut.isDestroyable);
  EXPECT_EQ(board.session.contance.SCORE, 15);
  // One second is far longer than any clear time in the table above, so a clear wrongly started by
  // the hit would have emptied the cell by now.
  board.Step(1.0f);
  EXPECT_EQ(board.At(0, 0).GetTile(), &coconut);
  EXPECT_TRUE(board.events.Cells("cleared").empty());
  EXPECT_TRUE(board.pool.tileList.empty());

  coconut.Clear();  // the drink is served
  EXPECT_EQ(board.session.contance.SCORE, 30);
  board.Step(0.31f);
  EXPECT_EQ(board.At(0, 0).GetTile(), nullptr);
}

TEST(TileClear, ABeeLeavesHoneyOnlyInTheOrderAndBossModes) {
  const struct {
    Mode mode;
    bool honey;
  } rows[] = {
      {Mode::ORDER_FULFILLMENT, true}, {Mode::BOSS_BATTLE, true}, {Mode::POPSICLE, false}, {Mode::CLEAR_JUICE, false}};
  for (const auto& row : rows) {
    BoardFixture board(1, 1);
    // The mode is set before the bee is cleared. The honey comes when the clear ends, between 0.29
    // and 0.31 s, and not when it starts.
    board.session.gameManager.gameMode = row.mode;
    board.Place(0, 0, TileType::bee).Clear();
    board.Step(0.29f);
    EXPECT_EQ(board.At(0, 0).gridData.gridDynamicType, GridData::GridDynamicType::NORMAL_GRID) << "not before";
    board.Step(0.02f);
    const auto expected = row.honey ? GridData::GridDynamicType::HONEY_GRID : GridData::GridDynamicType::NORMAL_GRID;
    EXPECT_EQ(board.At(0, 0).gridData.gridDynamicType, expected) << static_cast<int>(row.mode);
    EXPECT_EQ(board.At(0, 0).dynamicRender->sprite, row.honey ? "honey" : "");
  }
}

// Another piece takes the cell while the first is still clearing. When that clear ends, it must
// empty the cell only if the cell still holds the leaving piece; otherwise the newcomer would
// vanish from the board.
TEST(TileClear, AFinishedClearEmptiesOnlyItsOwnSlot) {
  BoardFixture board(2, 1);
  Tile& leaving = board.Place(0, 0, TileType::match_object);
  leaving.Clear();
  Tile& newcomer = board.Loose(TileType::match_object);
  board.At(0, 0).SetTile(&newcomer, true);
  board.Step(0.31f);
  EXPECT_EQ(board.At(0, 0).GetTile(), &newcomer);
  // The link is checked from both sides: the cell points to the newcomer and the newcomer still
  // points to the cell.
  EXPECT_EQ(newcomer.grid, &board.At(0, 0));
}

}  // namespace
}  // namespace orchard
