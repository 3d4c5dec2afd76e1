/*
 * Checks the rules of a single board cell: which cells it is linked to, what the static direction
 * helpers answer, how its data is reset, how it takes and gives up a piece, and what it reports at
 * the end of a turn. Each test builds a small board through the fixture and reads the outcome from
 * the cells and the map's turn lists. Cells are addressed as column, then row, with row 0 at the
 * bottom, so TOP means a higher row. No time passes in these tests; everything checked takes
 * effect within the call.
 */
#include "board/grid.h"

#include <gtest/gtest.h>

#include "board_fixture.h"

namespace orchard {
namespace {

using D = Direction;
using TileType = TileData::TileType;

TEST(GridNeighbours, CornerCellHasOnlyTheNeighboursInsideTheBoard) {
  BoardFixture board(3, 3);
  Grid& corner = board.At(0, 0);
  // Every direction that would leave the board from the bottom left cell, and UNKNOWN, which leads
  // nowhere from any cell.
  for (const D dir : {D::UNKNOWN, D::BOTTOM_LEFT, D::BOTTOM, D::BOTTOM_RIGHT, D::LEFT, D::TOP_LEFT}) {
    EXPECT_EQ(corner.GetGridInDir(dir), nullptr) << static_cast<int>(dir);
    EXPECT_FALSE(corner.HasGridInDir(dir));
  }
  EXPECT_EQ(corner.GetGridInDir(D::CENTER), &corner);
  EXPECT_EQ(corner.GetGridInDir(D::TOP), &board.At(0, 1));
  EXPECT_EQ(corner.GetGridInDir(D::RIGHT), &board.At(1, 0));
  EXPECT_EQ(corner.GetGridInDir(D::TOP_RIGHT), &board.At(1, 1));
}

TEST(GridNeighbours, DirectionOfEveryNeighbourAndAdjacency) {
  BoardFixture board(3, 3);
  Grid& middle = board.At(1, 1);
  // Starts at 1 to pass over UNKNOWN. The centre is among the directions walked: its step is zero,
  // so the neighbour is the middle cell itself, and a cell therefore counts as adjacent to itself.
  for (int dir = 1; dir < Grid::DIR_NUM; ++dir) {
    const Vec3 step = Grid::GetMapStepWithDirection(static_cast<D>(dir));
    Grid& neighbour = board.At(1 + static_cast<int>(step.x), 1 + static_cast<int>(step.y));
    EXPECT_EQ(middle.GetGridInDir(static_cast<D>(dir)), &neighbour) << dir;
    EXPECT_EQ(middle.GetDirOfGrid(&neighbour), static_cast<D>(dir)) << dir;
    EXPECT_TRUE(middle.CheckIsAdjacent(&neighbour)) << dir;
  }
  EXPECT_EQ(middle.GetDirOfGrid(&middle), D::CENTER);

  Grid& corner = board.At(0, 0);
  Grid& farCorner = board.At(2, 2);
  // Two steps away on the diagonal. Adjacency reaches one step only, so the link list holds no
  // entry for this cell.
  EXPECT_EQ(corner.GetDirOfGrid(&farCorner), D::UNKNOWN);
  EXPECT_FALSE(corner.CheckIsAdjacent(&farCorner));
  // Missing entries of the list are none: asking about none must not find them.
  EXPECT_EQ(corner.GetDirOfGrid(nullptr), D::UNKNOWN);
  EXPECT_FALSE(corner.CheckIsAdjacent(nullptr));
}

TEST(GridNeighbours, AHoleIsANeighbourButNotAPlayableOne) {
  BoardFixture board(3, 1);
  board.MakeHole(0, 0);
  Grid& middle = board.At(1, 0);
  EXPECT_EQ(middle.GetGridInDir(D::LEFT), &board.At(0, 0));
  // GetGridInDir answers whether a cell exists, HasGridInDir whether it can be played. Code that
  // is about to use the neighbour's piece needs the second.
  EXPECT_FALSE(middle.HasGridInDir(D::LEFT));
  EXPECT_TRUE(middle.HasGridInDir(D::RIGHT));

  // A clear next to the hole notifies the playable side only. (Holes never
  // hold pieces in play; one is put there only to see whether it is asked.)
  Tile& inHole = board.Place(0, 0, TileType::muffin, TileData::TileColor::blue, 3);
  Tile& beside = board.Place(2, 0, TileType::muffin, TileData::TileColor::blue, 3);
  Tile& cleared = board.Place(1, 0, TileType::match_object);
  // Both muffins start at 3. The one on the playable side drops to 2, while the one in the hole
  // must keep its 3.
  middle.AffectNearbyGrid(&cleared);
  EXPECT_EQ(inHole.tileData.data, 3);
  EXPECT_EQ(beside.tileData.data, 2);
}

TEST(GridDirections, StaticHelpers) {
  const struct {
    D dir;
    D opposed;
    float dropModifier;
    std::vector<D> diagonals;
    std::vector<D> across;
  } rows[] = {
      {D::UNKNOWN, D::UNKNOWN, 1.0f, {}, {}},  // 10 - 0 is no direction either
      {D::BOTTOM_LEFT, D::TOP_RIGHT, 1.4142135f, {D::LEFT, D::BOTTOM}, {D::TOP_LEFT, D::BOTTOM_RIGHT}},
      {D::BOTTOM, D::TOP, 1.0f, {D::BOTTOM_LEFT, D::BOTTOM_RIGHT}, {D::LEFT, D::RIGHT}},
      {D::BOTTOM_RIGHT, D::TOP_LEFT, 1.4142135f, {D::RIGHT, D::BOTTOM}, {D::BOTTOM_LEFT, D::TOP_RIGHT}},
      {D::LEFT, D::RIGHT, 1.0f, {D::TOP_LEFT, D::BOTTOM_LEFT}, {D::TOP, D::BOTTOM}},
      {D::CENTER, D::CENTER, 1.0f, {}, {}},
      {D::RIGHT, D::LEFT, 1.0f, {D::TOP_RIGHT, D::BOTTOM_RIGHT}, {D::TOP, D::BOTTOM}},
      {D::TOP_LEFT, D::BOTTOM_RIGHT, 1.4142135f, {D::LEFT, D::TOP}, {D::BOTTOM_LEFT, D::TOP_RIGHT}},
      {D::TOP, D::BOTTOM, 1.0f, {D::TOP_LEFT, D::TOP_RIGHT}, {D::LEFT, D::RIGHT}},
      {D::TOP_RIGHT, D::BOTTOM_LEFT, 1.4142135f, {D::RIGHT, D::TOP}, {D::TOP_LEFT, D::BOTTOM_RIGHT}},
  };
  for (const auto& row : rows) {
    const int dir = static_cast<int>(row.dir);
    // An opposite is only asked for where there is one. The UNKNOWN row still checks that the
    // other helpers fall back to a factor of 1 and empty lists.
    if (row.dir != D::UNKNOWN) {
      EXPECT_EQ(Grid::GetOpposedDir(row.dir), row.opposed) << dir;
    }
    // A diagonal step crosses one cell each way and is 1.414 cells long, so its drop time is
    // stretched by the same factor to keep the speed equal.
    EXPECT_FLOAT_EQ(Grid::GetDropTimeModifierWithDirection(row.dir), row.dropModifier) << dir;
    // Comparing vectors checks the order as well, so swapping the two diagonals in the helper
    // fails here even though the set is the same.
    EXPECT_EQ(Grid::GetDroppableDiagonalDirections(row.dir), row.diagonals) << dir;
    EXPECT_EQ(Grid::GetAdjacentDirections(row.dir), row.across) << dir;
  }
  EXPECT_EQ(Grid::GetMapStepWithDirection(D::BOTTOM_RIGHT), (Vec3{1, -1, 0}));
  EXPECT_EQ(Grid::GetMapStepWithDirection(D::TOP_LEFT), (Vec3{-1, 1, 0}));
  EXPECT_EQ(Grid::GetMapStepWithDirection(D::CENTER), Vec3{});
  // A number outside the enumeration gives no step, so a caller stays on its own cell.
  EXPECT_EQ(Grid::GetMapStepWithDirection(static_cast<D>(12)), Vec3{});
}

TEST(GridState, SetGridDataClearsTheColourAndStrengthAndAHoleHidesItsBackground) {
  BoardFixture board(2, 1);
  Grid& cell = board.At(0, 0);
  // Fills in a colour and a strength first, as otherwise the reset below could not be told from a
  // fresh cell.
  cell.gridData.SetGridData(GridData::GridType::NORMAL_GRID, GridData::GridStaticType::NORMAL_GRID,
                            GridData::GridDynamicType::ICE_GRID, 2, GridData::GridColorType::RED_GRID);
  cell.SetGridData(GridData::GridType::NORMAL_GRID, GridData::GridStaticType::SPAWNER_GRID,
                   GridData::GridDynamicType::CRACKER_GRID);
  EXPECT_EQ(cell.gridData.gridStaticType, GridData::GridStaticType::SPAWNER_GRID);
  EXPECT_EQ(cell.gridData.gridDynamicType, GridData::GridDynamicType::CRACKER_GRID);
  EXPECT_EQ(cell.gridData.gridColorType, GridData::GridColorType::NONE);
  // -1 marks a layer without a strength. The shorter call does not carry over the 2 that belonged
  // to the ice.
  EXPECT_EQ(cell.gridData.gridDynamicData, -1);
  EXPECT_TRUE(cell.mainRender->active);

  board.MakeHole(1, 0);
  EXPECT_TRUE(board.At(1, 0).IsHole());
  EXPECT_FALSE(board.At(1, 0).mainRender->active);
}

TEST(GridState, SetTilePutsThePieceInTheContentContainerAndEmptyingLeavesTheTurnLists) {
  BoardFixture board(2, 1);
  Grid& from = board.At(0, 0);
  Grid& to = board.At(1, 0);
  Tile& tile = board.Place(0, 0, TileType::match_object);
  // A size left over from an interrupted growth or squash. The new cell has to bring the piece
  // back to full size.
  tile.node.SetLocalScale({0.2f, 0.2f, 1.0f});

  to.SetTile(&tile, false);
  EXPECT_EQ(tile.grid, &to);
  EXPECT_EQ(tile.node.parent(), to.dynamicComponents);
  EXPECT_EQ(tile.node.localScale(), (Vec3{1, 1, 1}));
  // With false the piece changes its parent but keeps its place on screen. The call with true then
  // puts it at the centre at once.
  EXPECT_EQ(tile.node.WorldPosition(), from.node.WorldPosition()) << "it stays on screen until it moves";
  to.SetTile(&tile, true);
  EXPECT_EQ(tile.node.localPosition(), Vec3{});

  // Both cells are listed as processing, so that the check can tell removing the emptied cell from
  // clearing the whole list.
  board.map.processingGrids = {&to, &from};
  board.map.emptyGrids = {&to};
  to.SetTile(nullptr, false);
  EXPECT_EQ(to.GetTile(), nullptr);
  EXPECT_EQ(board.map.processingGrids, std::vector<Grid*>{&from});
  EXPECT_TRUE(board.map.emptyGrids.empty());
}

TEST(GridTurn, OnTurnEndedAnswersForJamOnlyAndNeverLowersTheTime) {
  BoardFixture board(3, 1);
  board.Place(0, 0, TileType::yogurt);
  board.Place(1, 0, TileType::match_object);
  // The time goes in by reference and a cell may raise it. None of these cells asks for more than
  // 0.5, so it must come back unchanged.
  float time = 0.5f;
  EXPECT_TRUE(board.At(0, 0).OnTurnEnded(time, true)) << "jam acts at the end of a whole turn";
  EXPECT_FALSE(board.At(0, 0).OnTurnEnded(time, false));
  EXPECT_FALSE(board.At(1, 0).OnTurnEnded(time, true));
  EXPECT_FALSE(board.At(2, 0).OnTurnEnded(time, true)) << "an empty cell";
  EXPECT_FLOAT_EQ(time, 0.5f);
}

}  // namespace
}  // namespace orchard
