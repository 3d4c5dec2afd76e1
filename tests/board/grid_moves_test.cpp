// Timed piece and container moves on virtual time.
#include <gtest/gtest.h>

#include <cmath>

#include "board/grid.h"
#include "board_fixture.h"

namespace orchard {
namespace {

using Finish = Tile::MoveFinishType;
using TileType = TileData::TileType;

// Compares by the length of the difference, so small errors on several axes add up against one
// tolerance. Positions read in mid-move are interpolated floats and would rarely pass an exact
// comparison.
bool Near(Vec3 a, Vec3 b, float tolerance = 1e-4f) { return (a - b).Magnitude() <= tolerance; }

bool Contains(const CellList& cells, const Grid* cell) {
  return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

// A piece that has just been handed down from the cell above.
Tile& DroppedFromAbove(BoardFixture& board) {
  // The lower cell takes the piece before the upper one lets go of it. Passing false keeps the
  // piece where it stood on screen, so in its new cell it starts at local {0, 1, 0} and has
  // exactly one cell to fall.
  Tile& tile = board.Place(0, 1, TileType::match_object);
  board.At(0, 0).SetTile(&tile, false);
  board.At(0, 1).SetTile(nullptr, false);
  return tile;
}

TEST(GridMoves, AnEmptyCellHasNothingToMove) {
  BoardFixture board(1, 1);
  // The result is the time a piece needs beyond its arrival. With no piece there is nothing to
  // wait for, and the cell must not enter the turn list either, as no landing would ever take it
  // out again.
  EXPECT_EQ(board.At(0, 0).MoveTileToCenter(0.3f, Finish::BOUNCE), 0.0f);
  EXPECT_EQ(board.At(0, 0).MoveTileFromSpawner({0, 1, 0}, 0.1f, 0.1f, Finish::BOUNCE, true), 0.0f);
  EXPECT_TRUE(board.map.processingGrids.empty());
}

TEST(GridMoves, GrowReportsItsGrowthAndStaysMovingUntilItEnds) {
  BoardFixture board(1, 2);
  Tile& tile = DroppedFromAbove(board);
  Grid& cell = board.At(0, 0);
  // Arrival at 0.2 plus the reported 0.3 of growth puts the real end at 0.5. The steps below close
  // in on both moments from either side, at 0.19 and 0.21, then at 0.49 and 0.51.
  EXPECT_FLOAT_EQ(cell.MoveTileToCenter(0.2f, Finish::GROW), 0.3f);
  EXPECT_TRUE(tile.isMoving);
  EXPECT_TRUE(Contains(board.map.processingGrids, &cell));

  board.Step(0.19f);
  EXPECT_TRUE(Contains(board.map.processingGrids, &cell));
  board.Step(0.02f);  // arrived at 0.2: the cell is done, the piece grows on
  EXPECT_FALSE(Contains(board.map.processingGrids, &cell));
  EXPECT_EQ(board.events.Count("landed"), 1);
  EXPECT_TRUE(Near(tile.node.localPosition(), {}));
  // Growth starts from almost nothing on arrival, so 0.01 s later the piece is still tiny.
  EXPECT_LT(tile.node.localScale().x, 0.1f);
  EXPECT_TRUE(tile.isMoving);

  board.Step(0.28f);  // 0.49
  EXPECT_TRUE(tile.isMoving);
  board.Step(0.02f);  // 0.51
  EXPECT_FALSE(tile.isMoving);
  EXPECT_TRUE(Near(tile.node.localScale(), {1, 1, 1}));
}

TEST(GridMoves, BounceOvershootsAlongTheTravelAndSettles) {
  BoardFixture board(1, 2);
  Tile& tile = DroppedFromAbove(board);
  Grid& cell = board.At(0, 0);
  // Unlike growth, a bounce adds no waiting time: the piece counts as landed at 0.1 and the
  // overshoot is only for show.
  EXPECT_EQ(cell.MoveTileToCenter(0.1f, Finish::BOUNCE), 0.0f);
  board.Step(0.05f);
  EXPECT_TRUE(Near(tile.node.localPosition(), {0, 0.5f, 0}));
  EXPECT_LT(tile.node.localScale().x, 1.0f) << "squashed while falling";
  EXPECT_GT(tile.node.localScale().y, 1.0f);

  board.Step(0.05f);  // landed at 0.1
  EXPECT_EQ(board.events.Count("landed"), 1) << "finished as the bounce starts";
  EXPECT_FALSE(tile.isMoving);
  board.Step(0.1f);  // 0.2: furthest point of the overshoot, widest squash
  // The fall went down, so the overshoot lies 0.1 below the centre. A piece thrown the other way
  // would show a positive y here.
  EXPECT_TRUE(Near(tile.node.localPosition(), {0, -0.1f, 0}));
  EXPECT_TRUE(Near(tile.node.localScale(), {1.1f, 0.9f, 1}));
  board.Step(0.1f);  // 0.3: back
  EXPECT_TRUE(Near(tile.node.localPosition(), {}));
  EXPECT_TRUE(Near(tile.node.localScale(), {1, 1, 1}));
}

// Only pictures show a size: a piece without them moves and lands on the same
// clock, and keeps its full size throughout.
TEST(GridMoves, APieceWithoutPicturesBouncesAndGrowsOnTimeAtItsFullSize) {
  constexpr Vec3 kFull{1, 1, 1};
  BoardFixture board(2, 2);
  // Has to be set before the first piece is placed. The assertion on mainRender confirms that the
  // pieces really came without pictures, as the size checks would mean little otherwise.
  board.pool.drawsPictures = false;
  Tile& bouncing = DroppedFromAbove(board);
  ASSERT_EQ(bouncing.mainRender, nullptr);
  Tile& growing = board.Place(1, 1, TileType::match_object);
  board.At(1, 0).SetTile(&growing, false);
  board.At(1, 1).SetTile(nullptr, false);
  board.At(0, 0).MoveTileToCenter(0.1f, Finish::BOUNCE);
  EXPECT_FLOAT_EQ(board.At(1, 0).MoveTileToCenter(0.2f, Finish::GROW), 0.3f);

  board.Step(0.05f);
  EXPECT_TRUE(Near(bouncing.node.localPosition(), {0, 0.5f, 0}));
  // Compared exactly, not with a tolerance: the size must not be touched at all, where a drawn
  // piece would be squashed at this moment.
  EXPECT_EQ(bouncing.node.localScale(), kFull);
  // The bounce began at 0.1 and is furthest out 0.1 later, the same timing as for a drawn piece.
  board.Step(0.15f);  // 0.2: the overshoot still goes out
  EXPECT_TRUE(Near(bouncing.node.localPosition(), {0, -0.1f, 0}));
  EXPECT_EQ(bouncing.node.localScale(), kFull);
  board.Step(0.01f);  // 0.21: the growing piece has arrived
  EXPECT_EQ(growing.node.localScale(), kFull);
  EXPECT_TRUE(growing.isMoving);
  board.Step(0.28f);  // 0.49
  EXPECT_TRUE(growing.isMoving);
  board.Step(0.02f);  // 0.51
  EXPECT_FALSE(growing.isMoving);
  EXPECT_TRUE(Near(bouncing.node.localPosition(), {}));
  EXPECT_EQ(board.events.Count("landed"), 2);
  // Both finishes are over by 0.51, so a tween still active here would be one that nobody ended.
  EXPECT_EQ(board.session.tweens.ActiveCount(), 0u);
}

TEST(GridMoves, ASwapLeavesTheTurnListButDoesNotWakeTheLoop) {
  BoardFixture board(1, 2);
  DroppedFromAbove(board);
  Grid& cell = board.At(0, 0);
  // Listed as empty by hand, so that the test can see the arrival strike the cell off.
  board.map.emptyGrids.Add(&cell);
  cell.MoveTileToCenter(0.19f, Finish::SWAP);
  board.Step(0.2f);
  EXPECT_TRUE(board.map.processingGrids.empty());
  EXPECT_TRUE(board.map.emptyGrids.empty()) << "a piece arrived";
  // The landed event is what other finishes raise on arrival. A swap has to stay silent although
  // it clears both lists.
  EXPECT_EQ(board.events.Count("landed"), 0);
}

TEST(GridMoves, DiagonalSlidesEaseOutAndPlainSlidesAreLinear) {
  for (const Finish finish : {Finish::NO_ACTION_DIAGONAL, Finish::NO_ACTION}) {
    BoardFixture board(1, 2);
    Tile& tile = DroppedFromAbove(board);
    board.At(0, 0).MoveTileToCenter(0.2f, finish);
    board.Step(0.1f);
    // The local y runs from 1 down to 0, so this is the distance still to go. Halfway through the
    // time a linear slide has 0.5 left, while the eased one has covered sin(45°), about 0.707, and
    // has 0.293 left.
    const float expected = finish == Finish::NO_ACTION ? 0.5f : 1.0f - std::sin(0.5f * 3.14159265f / 2.0f);
    EXPECT_NEAR(tile.node.localPosition().y, expected, 1e-4f);
    board.Step(0.1f);
    EXPECT_EQ(board.events.Count("landed"), 1);
  }
}

TEST(GridMoves, ANewMoveStopsTheRunningOneWithItsTimers) {
  BoardFixture board(1, 3);
  Tile& tile = board.Place(0, 2, TileType::match_object);
  board.At(0, 0).SetTile(&tile, false);
  board.At(0, 2).SetTile(nullptr, false);
  Grid& cell = board.At(0, 0);
  cell.MoveTileToCenter(0.1f, Finish::GROW);  // would stop moving at 0.4
  board.Step(0.15f);
  EXPECT_EQ(board.events.Count("landed"), 1);
  // Lifts the piece one cell again, as it already sits at the centre after the first landing and
  // the second move would have no way to go.
  tile.node.SetLocalPosition({0, 1, 0});
  cell.MoveTileToCenter(1.0f, Finish::NO_ACTION);
  board.Step(0.5f);  // 0.65: the first move's timer would have fired by now
  EXPECT_TRUE(tile.isMoving);
  // The growth was cut off 0.05 s after it began. If its tween still ran, the piece would have
  // reached full size by now.
  EXPECT_LT(tile.node.localScale().x, 1.0f) << "nor does its growth go on";
  EXPECT_TRUE(Contains(board.map.processingGrids, &cell));
  // The second move started at 0.15 and lasts 1.0, so it ends at 1.15. This step reaches 1.2. The
  // count of two is one landing for each move, the first having landed before it was replaced.
  board.Step(0.55f);
  EXPECT_FALSE(tile.isMoving);
  EXPECT_EQ(board.events.Count("landed"), 2);
}

TEST(GridMoves, FromASpawnerThePieceWaitsEntersAndLandsWithTheDropSound) {
  BoardFixture board(1, 1);
  Tile& tile = board.Place(0, 0, TileType::match_object);
  const Vec3 parked{5, 5, 0};
  // A place that is neither the spawner nor the centre, so that waiting, entering and landing can
  // be told apart by position.
  tile.node.SetLocalPosition(parked);
  Grid& cell = board.At(0, 0);
  // Waits 0.2, then travels for 0.3, which puts the landing at 0.5. The last argument asks for the
  // drop sound.
  EXPECT_EQ(cell.MoveTileFromSpawner({0, 3, 0}, 0.2f, 0.3f, Finish::BOUNCE, true), 0.0f);
  board.Step(0.19f);
  EXPECT_TRUE(Near(tile.node.localPosition(), parked));
  // A tenth of a second into the 0.3 s trip from y = 3, one of the three cells is behind it, which
  // leaves y = 2.
  board.Step(0.11f);  // 0.3: a third of the way from the spawner
  EXPECT_TRUE(Near(tile.node.localPosition(), {0, 2, 0}));
  EXPECT_TRUE(board.Sounds().empty());
  board.Step(0.09f);
  EXPECT_TRUE(board.Sounds().empty());
  board.Step(0.01f);  // 0.4: 0.1 s before the landing
  EXPECT_EQ(board.Sounds(), std::vector<std::string>{"drop"});
  EXPECT_TRUE(tile.isMoving);
  board.Step(0.11f);  // 0.51
  EXPECT_FALSE(tile.isMoving);
  EXPECT_EQ(board.events.Count("landed"), 1);
  EXPECT_TRUE(board.map.processingGrids.empty());
  // Now at 0.61, just past the furthest point of a bounce that began at 0.5, so the piece is still
  // well below the centre.
  board.Step(0.1f);  // the bounce goes down, away from the spawner
  EXPECT_LT(tile.node.localPosition().y, -0.05f);
}

TEST(GridMoves, WithoutWaitThePieceStartsAtTheSpawnerAtOnce) {
  BoardFixture board(1, 1);
  Tile& tile = board.Place(0, 0, TileType::match_object);
  // With no wait, half of the 0.2 s trip from y = 2 leaves y = 1 after the first step. The false
  // at the end turns the drop sound off.
  board.At(0, 0).MoveTileFromSpawner({0, 2, 0}, 0.0f, 0.2f, Finish::NO_ACTION, false);
  board.Step(0.1f);
  EXPECT_TRUE(Near(tile.node.localPosition(), {0, 1, 0}));
  board.Step(0.1f);
  EXPECT_EQ(board.events.Count("landed"), 1);
  EXPECT_TRUE(board.Sounds().empty());
}

TEST(GridMoves, ThroughAPortalThePieceJumpsFromTheInletToTheOutlet) {
  BoardFixture board(1, 1);
  Tile& tile = board.Place(0, 0, TileType::match_object);
  tile.node.SetLocalPosition({0, 4, 0});
  // The first leg goes from where the piece stands, y = 4, to the inlet in 0.2. The second goes
  // from the outlet to the centre in 0.1. Halfway through the first leg it is at y = 3.
  board.At(0, 0).MoveTileThroughPortal({0, 2, 0}, {3, 1, 0}, 0.2f, 0.1f, Finish::BOUNCE, false);
  board.Step(0.1f);
  EXPECT_TRUE(Near(tile.node.localPosition(), {0, 3, 0}));
  board.Step(0.1f);  // 0.2: at the outlet, the second leg begins
  EXPECT_TRUE(Near(tile.node.localPosition(), {3, 1, 0}));
  board.Step(0.05f);
  EXPECT_TRUE(Near(tile.node.localPosition(), {1.5f, 0.5f, 0}));
  EXPECT_TRUE(tile.isMoving);
  board.Step(0.06f);
  EXPECT_FALSE(tile.isMoving);
  // Reaching the inlet is not a landing: the piece keeps its moving mark through the jump and
  // lands once, at the end of the second leg.
  EXPECT_EQ(board.events.Count("landed"), 1);
}

TEST(GridMoves, ContainersGlideHomeAndCarryThePiecesMovingMark) {
  BoardFixture board(1, 1);
  Grid& cell = board.At(0, 0);
  Tile& tile = board.Place(0, 0, TileType::match_object);
  // Both containers are pushed aside while the piece keeps its own place inside one of them, so
  // what moves here is the cell's content and not the piece.
  cell.dynamicComponents->SetLocalPosition({1, 0, 0});
  cell.staticComponents->SetLocalPosition({1, 0, 0});
  cell.MoveDynamicComponentToCenter(0.1f);
  cell.MoveStaticComponentToCenter(0.1f);
  EXPECT_TRUE(tile.isMoving);
  board.Step(0.1f);
  EXPECT_FALSE(tile.isMoving);
  EXPECT_TRUE(Near(cell.dynamicComponents->localPosition(), {}));
  EXPECT_TRUE(Near(cell.staticComponents->localPosition(), {}));
  EXPECT_TRUE(board.map.processingGrids.empty()) << "belt steps are not waited on as piece moves";
  EXPECT_EQ(board.events.Count("landed"), 0);
}

TEST(GridMoves, ABeltSlidesTheContentOffTheEndAndInFromBehind) {
  BoardFixture board(1, 1);
  Grid& cell = board.At(0, 0);
  Tile& tile = board.Place(0, 0, TileType::match_object);
  // Slides out to {1, 0, 0} in 0.05, jumps to {0, -2, 0}, and slides home in another 0.05. The
  // piece stays marked as moving across the jump, so nothing may treat it as settled between the
  // two halves.
  cell.MoveDynamicComponentByBelt({1, 0, 0}, {0, -2, 0}, 0.05f, 0.05f);
  board.Step(0.025f);
  EXPECT_TRUE(Near(cell.dynamicComponents->localPosition(), {0.5f, 0, 0}));
  board.Step(0.025f);  // 0.05: reappears behind
  EXPECT_TRUE(Near(cell.dynamicComponents->localPosition(), {0, -2, 0}));
  EXPECT_TRUE(tile.isMoving);
  board.Step(0.05f);
  EXPECT_TRUE(Near(cell.dynamicComponents->localPosition(), {}));
  EXPECT_FALSE(tile.isMoving);
}

}  // namespace
}  // namespace orchard

namespace orchard {
namespace {

TEST(GridMoves, ABoardTornDownMidMoveCallsNothingBack) {
  Session session;
  TilePool pool(session);
  GamePlayController loop(session);
  TraceEvents events(session);
  Tile& tile = pool.NewTile();
  tile.SetTileType(TileData::TileType::match_object);
  {
    MapController map(session);
    BuildGridList(session, map, 1, 2);
    map.gridList[1]->SetTile(&tile, true);
    map.gridList[0]->SetTile(&tile, false);
    map.gridList[1]->SetTile(nullptr, false);
    map.gridList[0]->MoveTileToCenter(0.2f, Tile::MoveFinishType::BOUNCE);
    // Cuts the piece's link to its cell while the cell still exists. The piece belongs to the pool
    // and outlives the map, which goes at the closing brace.
    tile.Clear();
  }
  // Runs far past the landing that was due at 0.2. A timer or tween left behind by the map would
  // fire here into cells that no longer exist.
  session.Run(1.0f, 1.0f / 60.0f);
  EXPECT_EQ(events.Count("landed"), 0);
  EXPECT_TRUE(events.Cells("cleared").empty());
  EXPECT_EQ(tile.grid, nullptr);
}

}  // namespace
}  // namespace orchard
