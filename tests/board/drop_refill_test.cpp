// Pieces falling straight and diagonally, and the refill from spawners, on
// virtual time; boards are built from level pictures as the game builds them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "board/map_utilities.h"
#include "board/portal.h"
#include "level_board.h"

namespace orchard {
namespace {

using testing::LevelBoard;
using testing::PictureLevel;
using Picture = std::vector<std::string>;
using Cell = std::pair<int, int>;  // column, row

constexpr float kClose = 1e-4f;
constexpr float kDiagonalStep = 0.1f * 1.4142135f;

std::string SpawnerLayer(const std::vector<Cell>& cells) {
  std::string entries;
  for (const auto& [column, row] : cells) {
    entries += (entries.empty() ? "" : ", ") + ("\"" + std::to_string(column) + "_" + std::to_string(row) + "\"") +
               R"(: {"type": "spawner", "data": {"name": "empty"}})";
  }
  return R"("layers": {"18": {)" + entries + "}}";
}

// Frames fall on every due call and tween event on the way, as in event-driven stepping.
void RunTo(LevelBoard& board, double time) {
  Session& session = board.session;
  while (session.clock.Now() < time) {
    double next = time;
    if (const auto due = session.scheduler.NextDueTime()) next = std::min(next, std::max(*due, session.clock.Now()));
    if (const auto event = session.tweens.NextEventTime()) next = std::min(next, std::max(*event, session.clock.Now()));
    session.Step(static_cast<float>(std::max(next - session.clock.Now(), 1e-7)));
  }
}

bool Moving(LevelBoard& board) { return !board.scene.mapController.processingGrids.empty(); }

TEST(StraightFall, APieceFallsPointOneSecondPerCellOverEmptyCellsAndHoles) {
  struct Case {
    Picture before;
    Picture after;
    float landing;  // 0: nothing moves
  };
  const std::vector<Case> cases{
      {{"r", "."}, {".", "r"}, 0.1f},
      {{"r", ".", "."}, {".", ".", "r"}, 0.2f},
      {{"r", "#", "#", "."}, {".", "#", "#", "r"}, 0.3f},
      // A caged piece neither falls nor lets the pieces above it through.
      {{"R", "."}, {"R", "."}, 0.0f},
      {{"r", "R", "."}, {"r", "R", "."}, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before.front() + "/" + c.before.back());
    LevelBoard board(PictureLevel(c.before));
    EXPECT_EQ(board.scene.tileSpawner.ShrinkTiles(Direction::BOTTOM, false), 0.0f);
    EXPECT_EQ(board.Picture(), c.after);
    if (c.landing == 0.0f) {
      EXPECT_FALSE(Moving(board));
      continue;
    }
    Tile* piece = board.PieceAt(0, 0);
    RunTo(board, c.landing - 0.01);
    EXPECT_TRUE(piece->isMoving);
    EXPECT_TRUE(Moving(board));
    RunTo(board, c.landing);
    EXPECT_FALSE(piece->isMoving);
    EXPECT_FALSE(Moving(board));
    EXPECT_EQ(board.events.Count("landed"), 1);
    // After the bounce the piece rests on the centre.
    RunTo(board, c.landing + 0.2);
    EXPECT_NEAR(piece->node.localPosition().y, 0.0f, kClose);
  }
}

TEST(DiagonalSlide, OnlyWhereNoPieceCanFallStraightIn) {
  struct Case {
    std::string name;
    Picture before;
    Picture after;
    Cell moving;  // a piece marked moving; (-1, -1) for none
  };
  const std::vector<Case> cases{
      {"under a cage", {"rR", "g."}, {".R", "gr"}, {-1, -1}},
      {"from a moving piece", {"rR", "g."}, {"rR", "g."}, {0, 1}},
      {"under a hole", {"r#", "g."}, {".#", "gr"}, {-1, -1}},
      {"under a falling piece", {"rg", "b."}, {"rg", "b."}, {-1, -1}},
      {"over a moving piece", {"rR", "g.", "by"}, {"rR", "g.", "by"}, {1, 0}},
      {"over a resting piece", {"rR", "g.", "by"}, {".R", "gr", "by"}, {-1, -1}},
      // Left first, then right.
      {"both sides open", {"RrR", ".g."}, {"R.R", "rg."}, {-1, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LevelBoard board(PictureLevel(c.before));
    if (c.moving.first >= 0) board.PieceAt(c.moving.first, c.moving.second)->isMoving = true;
    EXPECT_EQ(board.scene.tileSpawner.ShrinkTiles(Direction::BOTTOM, true), 0.0f);
    EXPECT_EQ(board.Picture(), c.after);
    if (c.after == c.before) continue;
    RunTo(board, kDiagonalStep - 0.01);
    EXPECT_TRUE(Moving(board));
    RunTo(board, kDiagonalStep + 1e-5);
    EXPECT_FALSE(Moving(board));
  }
}

TEST(Refill, ANewTrainEntersPointOneSecondApartAndLandsTogether) {
  LevelBoard board(PictureLevel({".", ".", "."}));
  EXPECT_NEAR(board.scene.tileSpawner.SpawnTiles(Direction::BOTTOM), 0.3f, kClose);
  std::vector<Tile*> pieces{board.PieceAt(0, 0), board.PieceAt(0, 1), board.PieceAt(0, 2)};
  for (Tile* piece : pieces) ASSERT_NE(piece, nullptr);
  // Each piece starts one cell above the spawner: 3, 2 and 1 cells above its cell.
  const auto height = [&](int row) { return pieces[static_cast<std::size_t>(row)]->node.localPosition().y + row; };
  EXPECT_NEAR(height(0), 3.0f, kClose);
  RunTo(board, 0.05);
  EXPECT_NEAR(height(0), 2.5f, kClose);
  EXPECT_NE(height(1), 3.0f);  // not started yet
  RunTo(board, 0.15);
  EXPECT_NEAR(height(1), 2.5f, kClose);
  RunTo(board, 0.25);
  // A closed train: one cell apart, all moving.
  EXPECT_NEAR(height(0), 0.5f, kClose);
  EXPECT_NEAR(height(1), 1.5f, kClose);
  EXPECT_NEAR(height(2), 2.5f, kClose);
  RunTo(board, 0.2999);
  EXPECT_TRUE(Moving(board));
  RunTo(board, 0.3);
  EXPECT_FALSE(Moving(board));
  for (Tile* piece : pieces) EXPECT_FALSE(piece->isMoving);
  // The lowest piece alone sounds, 0.1 s before it lands.
  EXPECT_EQ(board.audio.AudibleClips(), std::vector<std::string>{"drop"});
}

TEST(Refill, ASpawnerUnderAHoleFillsItsColumnFromInsideTheHole) {
  LevelBoard board(PictureLevel({"#", ".", "."}));
  EXPECT_EQ(board.At(0, 1).gridData.gridStaticType, GridData::GridStaticType::SPAWNER_GRID);
  EXPECT_NEAR(board.scene.tileSpawner.SpawnTiles(Direction::BOTTOM), 0.2f, kClose);
  EXPECT_NEAR(board.PieceAt(0, 0)->node.localPosition().y, 2.0f, kClose);
  EXPECT_EQ(board.PieceAt(0, 2), nullptr);
}

TEST(Refill, OnlySegmentsTopmostAtASpawnerAreRefilled) {
  // Column 0 has its spawner; column 1 has none.
  LevelBoard board(PictureLevel({"..", ".."}, SpawnerLayer({{0, 1}})));
  EXPECT_NEAR(board.scene.tileSpawner.SpawnTiles(Direction::BOTTOM), 0.2f, kClose);
  EXPECT_EQ(board.Picture()[0][1], '.');
  EXPECT_EQ(board.Picture()[1][1], '.');
  EXPECT_NE(board.PieceAt(0, 0), nullptr);
  EXPECT_NE(board.PieceAt(0, 1), nullptr);
  // A spawner with a piece in it has nothing to fill.
  EXPECT_EQ(board.scene.tileSpawner.SpawnTiles(Direction::BOTTOM), 0.0f);
}

TEST(Refill, TheLowestNewPieceTakesTheFirstQueuedEntry) {
  LevelBoard board(PictureLevel({".", ".", ".", "r"}, R"("forced_spawn_queue": [
      {"type": "match_object", "color": "green"}, {"type": "bee", "color": ""},
      {"type": "match_object", "color": "yellow"}], "colors": {"purple": 1})"));
  board.scene.tileSpawner.SpawnTiles(Direction::BOTTOM);
  EXPECT_EQ(board.Picture(), (Picture{"y", "*", "g", "r"}));
  EXPECT_EQ(board.PieceAt(0, 2)->tileData.tileType, TileData::TileType::bee);
  EXPECT_EQ(board.PieceAt(0, 2)->mainRender->sprite, "bee");
  EXPECT_EQ(board.PieceAt(0, 1)->mainRender->sprite, "match_object_green");
  // The queue is used up: the colour weights follow.
  RunTo(board, 1.0);
  board.PieceAt(0, 0)->Clear();
  RunTo(board, 2.0);
  board.scene.tileSpawner.ShrinkTiles(Direction::BOTTOM, false);
  board.scene.tileSpawner.SpawnTiles(Direction::BOTTOM);
  EXPECT_EQ(board.Picture(), (Picture{"p", "y", "*", "g"}));
}

TEST(Refill, WithoutGravityAPieceGrowsInItsSpawner) {
  LevelBoard board(PictureLevel({"."}));
  EXPECT_NEAR(board.scene.tileSpawner.SpawnTileAtGridPatch(board.At(0, 0), Direction::CENTER), 0.6f, kClose);
  EXPECT_NE(board.PieceAt(0, 0), nullptr);
}

TEST(FallSegments, StartAtTheCellsAPieceCannotFallOutOf) {
  struct Case {
    std::string name;
    Picture picture;
    std::vector<Cell> spawners;  // empty: the default spawner row
    std::vector<int> started;
    std::vector<int> order;
  };
  const std::vector<Case> cases{
      {"plain column", {".", ".", "."}, {}, {0}, {0, 1, 2}},
      {"holes are passed over", {".", "#", "."}, {}, {0}, {0, 2}},
      // A cell over holes that end on a spawner starts a segment of its own.
      {"spawner under holes", {".", "#", ".", "."}, {{0, 1}, {0, 3}}, {0, 3}, {0, 1, 3}},
      {"two columns", {"..", "#.", ".."}, {}, {0, 1}, {0, 4, 1, 3, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LevelBoard board(PictureLevel(c.picture, c.spawners.empty() ? "" : SpawnerLayer(c.spawners)));
    EXPECT_EQ(board.scene.tileSpawner.startedIndexList, c.started);
    EXPECT_EQ(board.scene.tileSpawner.indexList, c.order);
  }
}

// Column 1 (outlet on top) continues at the inlet at the bottom of column 0.
class PortalBoard : public ::testing::Test {
 protected:
  PortalBoard() {
    inlet.portalType = Portal::PortalType::INTLET;
    outlet.portalType = Portal::PortalType::OUTLET;
    Attach(inlet, board.At(0, 0));
    Attach(outlet, board.At(1, 2));
    inlet.portalMatched = &outlet;
    outlet.portalMatched = &inlet;
    for (const auto& cell : board.scene.mapController.gridList) cell->isBottom = false;
    board.scene.tileSpawner.InitProcessData();
  }
  static void Attach(Portal& portal, Grid& cell) {
    portal.grid = &cell;
    cell.portal = &portal;
    cell.gridData.gridStaticType = GridData::GridStaticType::PORTAL_GRID;
  }

  LevelBoard board{PictureLevel({"..", "..", ".."})};
  Portal inlet;
  Portal outlet;
};

TEST_F(PortalBoard, SegmentsRunFromTheOutletIntoTheInletsColumn) {
  EXPECT_EQ(board.scene.tileSpawner.startedIndexList, (std::vector<int>{1}));
  EXPECT_EQ(board.scene.tileSpawner.indexList, (std::vector<int>{1, 3, 5, 0, 2, 4}));
}

TEST_F(PortalBoard, APieceInTheInletFallsThroughIntoTheOutlet) {
  board.scene.tileSpawner.SpawnTiles(Direction::BOTTOM);
  RunTo(board, 1.0);
  Tile* inInlet = board.PieceAt(0, 0);
  board.PieceAt(1, 2)->Clear();
  RunTo(board, 2.0);
  bool throughPortal = false;
  EXPECT_EQ(board.scene.tileSpawner.ShrinkTileAtGrid(board.At(1, 2), Direction::BOTTOM, throughPortal), 0.0f);
  EXPECT_TRUE(throughPortal);
  EXPECT_EQ(board.PieceAt(1, 2), inInlet);
  // One cell down into the inlet, one cell in from above the outlet.
  RunTo(board, 2.19);
  EXPECT_TRUE(Moving(board));
  RunTo(board, 2.2);
  EXPECT_FALSE(Moving(board));
}

TEST_F(PortalBoard, TheRefillOfASegmentThroughAPortalFillsBothColumns) {
  // The three pieces below the portal travel seven cells: into the inlet, out of the outlet.
  EXPECT_NEAR(board.scene.tileSpawner.SpawnTiles(Direction::BOTTOM), 0.7f, kClose);
  RunTo(board, 0.6999);
  EXPECT_TRUE(Moving(board));
  RunTo(board, 0.7);
  EXPECT_FALSE(Moving(board));
  for (const auto& cell : board.scene.mapController.gridList) EXPECT_NE(cell->tile, nullptr);
}

}  // namespace
}  // namespace orchard
