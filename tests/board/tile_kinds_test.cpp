/*
 * Checks how a piece's seven behaviour flags follow from its type, and what becomes of them when a
 * type arrives as an enum value, as a name or inside a level record. Letters folds the flags into
 * one string, so a single comparison also catches a flag that should be off. A P_Object record
 * applies the type's flags first and then lets the modifier change them, while adopting a finished
 * TileData applies the type's flags alone.
 */
#include "board/tile_kinds.h"

#include <gtest/gtest.h>

#include "board_fixture.h"
#include "level/level_records.h"

namespace orchard {
namespace {

using TileType = TileData::TileType;

// The flags a piece has, as the letters C D W H X S A.
std::string Letters(const Tile& tile) {
  // Letters are added in a fixed order, so an expected string has to follow it: a destroyable,
  // sensitive piece reads "XS" and would not equal "SX".
  std::string letters;
  if (tile.isColored) letters += 'C';
  if (tile.isDroppable) letters += 'D';
  if (tile.isSwappable) letters += 'W';
  if (tile.isHit) letters += 'H';
  if (tile.isDestroyable) letters += 'X';
  if (tile.isSensitive) letters += 'S';
  if (tile.isSpecialActivable) letters += 'A';
  return letters;
}

// The rows are written by hand, so a type added to the enum goes unchecked until it gets a row
// here.
TEST(TileKinds, EachTypeGetsItsFlags) {
  const struct {
    TileType type;
    const char* flags;
  } rows[] = {
      {TileType::empty, ""},
      {TileType::invisible_brick, ""},
      {TileType::match_object, "CDWHX"},
      {TileType::sugar, "XS"},
      {TileType::bee, "DWHX"},
      {TileType::ice_cube, "DWXS"},
      {TileType::muffin, "DWXS"},
      {TileType::cow, "S"},
      {TileType::fountain, "CS"},
      {TileType::coconut_1, "DWHX"},
      {TileType::coconut_2, "DWHX"},
      {TileType::yogurt_cup, "S"},
      {TileType::yogurt, "XS"},
      {TileType::row_breaker, "CDWHXA"},
      {TileType::column_breaker, "CDWHXA"},
      {TileType::bomb_breaker, "CDWHXA"},
      {TileType::rainbow, "DWXA"},
      {TileType::x_breaker, "CDWHXA"},
      {TileType::magnet, "DWXA"},
      {TileType::x_rainbow, "DWHXA"},
      {TileType::bomb_rainbow, "DWHXA"},
  };
  BoardFixture board(1, 1);
  Tile& tile = board.pool.NewTile();
  // Starting from a kind with every flag off and from one with all but one on,
  // so a flag the table forgets to clear shows up as well as one it forgets to set.
  for (const TileType previous : {TileType::empty, TileType::row_breaker}) {
    for (const auto& row : rows) {
      // Going from row_breaker to bee, for example, has to turn "CDWHXA" into "DWHX", which means
      // clearing C and A.
      tile.SetTileType(previous);
      tile.SetTileType(row.type);
      EXPECT_EQ(Letters(tile), row.flags) << static_cast<int>(row.type);
      EXPECT_EQ(tile.tileData.tileType, row.type);
    }
  }
}

TEST(TileKinds, LevelRecordsApplyTypeThenModifier) {
  BoardFixture board(1, 1);
  Tile& muffin = board.pool.NewTile();
  muffin.SetTileData(P_Object{.type_Object = "muffs", .color_Object = "red", .data_Object = 3});
  EXPECT_EQ(muffin.tileData.tileType, TileType::muffin);
  EXPECT_EQ(Letters(muffin), "DWXS");
  EXPECT_EQ(muffin.tileData.tileColor, TileData::TileColor::red);
  EXPECT_EQ(muffin.tileData.data, 3);

  // match_object alone gives "CDWHX". Each of these overlays then takes away D and W, so applying
  // the type after the modifier would wrongly bring them back.
  for (const char* modifier : {"ice_cage", "watermelon_O", "watermelon_I", "color"}) {
    Tile& caged = board.pool.NewTile();
    caged.SetTileData(
        P_Object{.type_Object = "match_object", .color_Object = "green", .modifierType_Object = modifier});
    EXPECT_EQ(Letters(caged), "CHX") << modifier << ": matches, but neither falls nor swaps";
  }
  Tile& plain = board.pool.NewTile();
  plain.SetTileData(P_Object{.type_Object = "bee", .color_Object = "any", .modifierType_Object = "cage"});
  EXPECT_EQ(plain.tileData.tileModifierType, TileData::TileModifierType::none) << "an unknown overlay changes nothing";
  EXPECT_EQ(Letters(plain), "DWHX");
  EXPECT_EQ(plain.tileData.tileColor, TileData::TileColor::blue) << "an unresolved colour leaves the colour";
}

TEST(TileKinds, TypeNamesAreTrimmedButExactAndAlwaysResetTheFlags) {
  BoardFixture board(1, 1);
  Tile& tile = board.pool.NewTile();
  tile.SetTileType("row_breaker\t ");
  EXPECT_EQ(tile.tileData.tileType, TileType::row_breaker);
  EXPECT_EQ(Letters(tile), "CDWHXA");

  Tile& target = board.pool.NewTile();
  // Set by hand so that the failed lookup below has something to clear.
  tile.isMoving = tile.isOnClearingProcess = tile.isTransforming = true;
  tile.combinedTarget = &target;
  tile.SetTileType("ROW_BREAKER");
  EXPECT_EQ(tile.tileData.tileType, TileType::row_breaker) << "an unknown name keeps the type";
  EXPECT_EQ(Letters(tile), "") << "but the flags are reset";
  EXPECT_FALSE(tile.isMoving || tile.isOnClearingProcess || tile.isTransforming);
  EXPECT_EQ(tile.combinedTarget, nullptr);

  // A known type first turns flags on, so the empty name can be seen to clear them while bee
  // stays.
  tile.SetTileType(TileType::bee);
  tile.SetTileType("");
  EXPECT_EQ(tile.tileData.tileType, TileType::bee);
  EXPECT_EQ(Letters(tile), "");
}

TEST(TileKinds, AdoptingARecordAppliesTheTypeFlagsOnly) {
  BoardFixture board(1, 1);
  Tile& tile = board.pool.NewTile();
  // The cage is kept in the record but takes no flags away: the same overlay read from a P_Object
  // would leave "CHX".
  tile.SetTileData(TileData(TileType::match_object, TileData::TileModifierType::ice_cage, TileData::TileColor::red, 0));
  EXPECT_EQ(tile.tileData.tileModifierType, TileData::TileModifierType::ice_cage);
  EXPECT_EQ(Letters(tile), "CDWHX");
}

}  // namespace
}  // namespace orchard
