// Hits on cells: the piece, the layer under it and the neighbours.
#include <gtest/gtest.h>

#include "board/grid.h"
#include "board_fixture.h"

namespace orchard {
namespace {

using Layer = GridData::GridDynamicType;
using TileType = TileData::TileType;

// Writes the cell's data only and draws nothing, so dynamicRender keeps its old sprite until a hit
// changes it or a test sets it.
void SetLayer(Grid& cell, Layer layer, int strength) {
  cell.gridData.gridDynamicType = layer;
  cell.gridData.gridDynamicData = strength;
}

TEST(GridLayers, ACrackerOfStrengthThreeTakesThreeClears) {
  BoardFixture board(1, 1);
  Grid& cell = board.At(0, 0);
  SetLayer(cell, Layer::CRACKER_GRID, 3);
  // The sprite expected after each clear: strength 3 drops to 2, then 1, then 0, where the picture
  // goes and the layer turns into NORMAL_GRID.
  const char* pictures[] = {"cracker_2", "cracker_1", ""};
  for (const char* picture : pictures) {
    EXPECT_EQ(cell.gridData.gridDynamicType, Layer::CRACKER_GRID);
    cell.OnTileCleared();
    EXPECT_EQ(cell.dynamicRender->sprite, picture);
  }
  EXPECT_EQ(cell.gridData.gridDynamicType, Layer::NORMAL_GRID);
  EXPECT_EQ(cell.gridData.gridDynamicData, 0);
  EXPECT_TRUE(cell.isChangedLastTurn);
}

TEST(GridLayers, IceMeltsStepByStepWithItsSound) {
  BoardFixture board(1, 1);
  Grid& cell = board.At(0, 0);
  SetLayer(cell, Layer::ICE_GRID, 2);
  cell.OnTileCleared();
  EXPECT_EQ(cell.gridData.gridDynamicType, Layer::ICE_GRID);
  EXPECT_EQ(cell.dynamicRender->sprite, "ice_1");
  cell.OnTileCleared();
  EXPECT_EQ(cell.gridData.gridDynamicType, Layer::NORMAL_GRID);
  EXPECT_EQ(cell.dynamicRender->sprite, "");
  // One sound for each clear, including the one that removes the last of the ice.
  EXPECT_EQ(board.ClipCount("ice"), 2);
}

TEST(GridLayers, HoneyGoesInOneHitATenthOfASecondLater) {
  BoardFixture board(1, 1);
  Grid& cell = board.At(0, 0);
  // The strength of 3 shows that honey does not count down as cracker and ice do: a single clear
  // removes it whole.
  SetLayer(cell, Layer::HONEY_GRID, 3);
  // Set by hand, since otherwise the sprite would be empty from the start and the last check would
  // prove nothing.
  cell.dynamicRender->sprite = "honey";
  cell.OnTileCleared();
  // The two steps stand on either side of the delay: at 0.09 s the honey is still there, at 0.11 s
  // it is gone.
  board.Step(0.09f);
  EXPECT_EQ(cell.gridData.gridDynamicType, Layer::HONEY_GRID);
  board.Step(0.02f);
  EXPECT_EQ(cell.gridData.gridDynamicType, Layer::NORMAL_GRID);
  EXPECT_EQ(cell.dynamicRender->sprite, "");
}

TEST(GridLayers, ACellWithoutLayerOnlyNotesTheHit) {
  BoardFixture board(1, 1);
  Grid& cell = board.At(0, 0);
  cell.OnTileCleared();
  EXPECT_TRUE(cell.isChangedLastTurn);
  EXPECT_EQ(cell.gridData.gridDynamicType, Layer::NORMAL_GRID);
}

TEST(GridDamage, ClearsThePieceHitsTheLayerAndNotifiesTheNeighboursWhenAsked) {
  for (const bool affectNearby : {true, false}) {
    // A new board for each round, because the first hit leaves the fruit in its clearing process
    // and the cracker one weaker.
    BoardFixture board(3, 1);
    SetLayer(board.At(1, 0), Layer::CRACKER_GRID, 2);
    Tile& left = board.Place(0, 0, TileType::muffin, TileData::TileColor::blue, 3);
    Tile& fruit = board.Place(1, 0, TileType::match_object);
    EXPECT_FALSE(board.At(1, 0).Damage(affectNearby)) << "a cell hit always answers false";
    EXPECT_TRUE(fruit.isOnClearingProcess);
    EXPECT_EQ(board.At(1, 0).gridData.gridDynamicData, 1);
    // The muffin serves as the probe for notices: one from the cell beside it takes its data from
    // 3 to 2.
    EXPECT_EQ(left.tileData.data, affectNearby ? 2 : 3);
  }
}

TEST(GridDamage, ACagedPieceLosesNeitherItselfNorTheLayer) {
  BoardFixture board(2, 1);
  SetLayer(board.At(0, 0), Layer::CRACKER_GRID, 2);
  Tile& caged = board.Place(0, 0, TileType::match_object);
  caged.SetTileModifierType("ice_cage");
  Tile& muffin = board.Place(1, 0, TileType::muffin, TileData::TileColor::blue, 3);
  // Neighbours are to be notified here, yet the muffin keeps its 3: a hit that the cage takes is
  // not passed on.
  board.At(0, 0).Damage(true);
  EXPECT_FALSE(caged.isOnClearingProcess);
  EXPECT_EQ(caged.tileData.data, 0);
  EXPECT_EQ(board.At(0, 0).gridData.gridDynamicData, 2);
  EXPECT_EQ(muffin.tileData.data, 3);
}

TEST(GridDamage, ATransformingPieceAndAnEmptyCellIgnoreHits) {
  BoardFixture board(2, 1);
  SetLayer(board.At(0, 0), Layer::CRACKER_GRID, 2);
  Tile& fruit = board.Place(0, 0, TileType::match_object);
  // The flag alone has to hold off the hit, as this fruit has no cage and would otherwise start
  // clearing.
  fruit.isTransforming = true;
  board.At(0, 0).Damage(true);
  EXPECT_FALSE(fruit.isOnClearingProcess);
  EXPECT_EQ(board.At(0, 0).gridData.gridDynamicData, 2);
  // Cell (1, 0) was never given a piece, so this covers the hit on an empty cell.
  EXPECT_FALSE(board.At(1, 0).Damage(true));
}

TEST(GridDamage, AMultiHitPieceKeepsTheLayerUntilItIsCleared) {
  BoardFixture board(1, 1);
  SetLayer(board.At(0, 0), Layer::ICE_GRID, 3);
  Tile& muffin = board.Place(0, 0, TileType::muffin, TileData::TileColor::blue, 2);
  // The first hit only takes the muffin from 2 to 1 and leaves the ice at 3. The second clears the
  // muffin, and that clear is what brings the ice down to 2.
  board.At(0, 0).Damage(false);
  EXPECT_EQ(muffin.tileData.data, 1);
  EXPECT_EQ(board.At(0, 0).gridData.gridDynamicData, 3);
  board.At(0, 0).Damage(false);
  EXPECT_TRUE(muffin.isOnClearingProcess);
  EXPECT_EQ(board.At(0, 0).gridData.gridDynamicData, 2);
}

TEST(GridNotices, OnlyTheFourOrthogonalNeighboursAreNotified) {
  BoardFixture board(3, 3);
  std::vector<Tile*> sugars;
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      if (row == 1 && column == 1) continue;
      // Each sugar starts at 5, so one notice shows as 4 and a repeated one would show as 3.
      sugars.push_back(&board.Place(column, row, TileType::sugar, TileData::TileColor::blue, 5));
    }
  }
  Tile& bee = board.Place(1, 1, TileType::bee);
  // Called directly rather than through Damage, so the notices are tested apart from any clearing
  // of the bee.
  board.At(1, 1).AffectNearbyGrid(&bee);
  for (Tile* sugar : sugars) {
    const GridPosition at = sugar->grid->gridPosition;
    // Sharing the middle row or column is enough, since the centre holds no sugar: four cells
    // qualify and the four corners must stay at 5.
    const bool orthogonal = at.row == 1 || at.column == 1;
    EXPECT_EQ(sugar->tileData.data, orthogonal ? 4 : 5) << at.column << "," << at.row;
  }
}

}  // namespace
}  // namespace orchard
