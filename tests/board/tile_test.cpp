// Hits, changes of kind, neighbour notices, display and comparisons of pieces.
#include "board/tile.h"

#include <gtest/gtest.h>

#include "board/grid.h"
#include "board_fixture.h"

namespace orchard {
namespace {

using TileType = TileData::TileType;
using TileColor = TileData::TileColor;
using Modifier = TileData::TileModifierType;

// A hit takes one off data and the piece goes once the result is zero or less. The fruit drops
// from 0 to -1 and goes at once, while the muffin with 2 survives the first hit and goes on the
// second.
TEST(TileDamage, DestroyablePiecesCountDownAndGoAtZero) {
  BoardFixture board(2, 1);
  Tile& fruit = board.Place(0, 0, TileType::match_object);
  EXPECT_TRUE(fruit.Damage());
  EXPECT_EQ(fruit.tileData.data, -1);
  EXPECT_TRUE(fruit.isOnClearingProcess);

  Tile& muffin = board.Place(1, 0, TileType::muffin, TileColor::blue, 2);
  EXPECT_FALSE(muffin.Damage("red"));
  EXPECT_EQ(muffin.tileData.data, 1);
  EXPECT_FALSE(muffin.isOnClearingProcess);
  EXPECT_TRUE(muffin.Damage("red"));
}

// Plain sugar with data 1 would go on the first hit. With the "color" overlay the count runs from
// 1 to -1 and Damage still answers false, so a caller cannot take a count below zero to mean the
// piece is gone.
TEST(TileDamage, AFruitPieIsNeverRemovedByHits) {
  BoardFixture board(1, 1);
  Tile& pie = board.Place(0, 0, TileType::sugar, TileColor::blue, 1);
  pie.SetTileModifierType("color");
  EXPECT_FALSE(pie.Damage("red"));
  EXPECT_FALSE(pie.Damage("green"));
  EXPECT_EQ(pie.tileData.data, -1);
  EXPECT_FALSE(pie.isOnClearingProcess);
}

TEST(TileDamage, PiecesThatAreNotDestroyableOnlyReact) {
  BoardFixture board(3, 1);
  Tile& cow = board.Place(0, 0, TileType::cow);
  Tile& bush = board.Place(1, 0, TileType::fountain, TileColor::red, 1);
  Tile& jamSource = board.Place(2, 0, TileType::yogurt_cup);
  // None of the three types has the destroyable flag, so a hit neither marks them for clearing nor
  // earns points. The cow still makes its sound and its data stays at 0.
  for (Tile* tile : {&cow, &bush, &jamSource}) {
    EXPECT_FALSE(tile->Damage());
    EXPECT_FALSE(tile->isOnClearingProcess);
  }
  EXPECT_EQ(cow.tileData.data, 0);
  EXPECT_EQ(board.ClipCount("cow"), 1);
  EXPECT_EQ(board.session.contance.SCORE, 0);
}

TEST(TileDamage, TheLastHitOnABigFruitTakesTheWholeFruit) {
  // The result must not depend on which of the four cells was hit, so each is tried on a fresh
  // board.
  for (const int hitMember : {-1, 0, 1, 2}) {  // -1: the origin is hit
    BoardFixture board(2, 2);
    Tile& origin = board.Place(0, 0, TileType::sugar, TileColor::blue, 1);
    origin.SetTileModifierType("watermelon_O");
    std::vector<Tile*> members;
    for (const auto& [column, row] : {std::pair{1, 0}, std::pair{0, 1}, std::pair{1, 1}}) {
      Tile& member = board.Place(column, row, TileType::sugar, TileColor::blue, 1);
      member.SetTileModifierType("watermelon_I");
      // The links run both ways: a member points to its origin here, and the origin lists its
      // members below. A hit on a member needs the first to reach the origin and the second to
      // reach the rest.
      member.watermelon_Org = &origin;
      members.push_back(&member);
    }
    origin.watermelon_I = members;
    Tile& hit = hitMember < 0 ? origin : *members[static_cast<std::size_t>(hitMember)];
    EXPECT_TRUE(hit.Damage());
    EXPECT_TRUE(origin.isOnClearingProcess) << hitMember;
    for (Tile* member : members) EXPECT_TRUE(member->isOnClearingProcess) << hitMember;
    // Four pieces at 15 points make 60. A piece cleared twice on the way round the links would
    // push the score higher.
    EXPECT_EQ(board.session.contance.SCORE, 4 * 15);
  }
}

// The change happens in two stages. The record is replaced at once, while flags and picture follow
// after 0.2 seconds, so in between tileType and the flags disagree and isTransforming is what
// tells callers so.
TEST(TileTransform, IntoAnOrdinaryPieceTakesAFifthOfASecond) {
  BoardFixture board(1, 1);
  Tile& cube = board.Place(0, 0, TileType::ice_cube);
  cube.TransformInto(TileData(TileType::match_object, TileColor::red));
  EXPECT_EQ(cube.tileData.tileType, TileType::match_object) << "the record is taken at once";
  EXPECT_TRUE(cube.isTransforming);
  EXPECT_FALSE(cube.isHit) << "the flags wait";
  board.At(0, 0).Damage(true);
  EXPECT_FALSE(cube.isOnClearingProcess) << "hits are ignored meanwhile";

  // 0.19 and then 0.21 seconds in total bracket the 0.2 second change from both sides.
  board.Step(0.19f);
  EXPECT_TRUE(cube.isTransforming);
  board.Step(0.02f);
  EXPECT_FALSE(cube.isTransforming);
  EXPECT_TRUE(cube.isColored && cube.isHit && cube.isDroppable && cube.isSwappable && cube.isDestroyable);
  // An ice cube is sensitive and a fruit is not, so the old kind's flags have to be cleared as
  // well as the new ones set.
  EXPECT_FALSE(cube.isSensitive);
  EXPECT_EQ(cube.tileData.tileColor, TileColor::red);
  EXPECT_EQ(cube.mainRender->sprite, "match_object_red");
  EXPECT_EQ(board.ClipCount("eat"), 1);
}

TEST(TileTransform, TimedForTheKindsWithAChangeOfTheirOwnAndInstantForTheRest) {
  const struct {
    TileType type;
    float time;  // 0: instant
  } rows[] = {
      {TileType::match_object, 0.2f}, {TileType::row_breaker, 0.2f}, {TileType::bomb_rainbow, 0.2f},
      {TileType::coconut_1, 0.2f},    {TileType::coconut_2, 0.2f},   {TileType::yogurt, 0.1f},
      {TileType::sugar, 0.0f},        {TileType::cow, 0.0f},         {TileType::fountain, 0.0f},
      {TileType::bee, 0.0f},          {TileType::yogurt_cup, 0.0f},
  };
  // The piece starts as a match_object, so its flags show whether the new type's were applied.
  for (const auto& row : rows) {
    BoardFixture board(1, 1);
    Tile& tile = board.Place(0, 0, TileType::match_object, TileColor::green);
    tile.TransformInto(TileData(row.type, Modifier::none, TileColor::green, 3));
    EXPECT_EQ(tile.tileData.tileType, row.type);
    EXPECT_EQ(tile.isTransforming, row.time > 0) << static_cast<int>(row.type);
    if (row.time <= 0) {
      // Instant kinds get the new record but keep the old flags: a cow made this way is still
      // coloured and droppable, though SetTileType would leave it only sensitive.
      EXPECT_TRUE(tile.isColored && tile.isDroppable) << "flags unchanged: " << static_cast<int>(row.type);
      continue;
    }
    // Checks just before and just after the expected end: for yogurt that is 0.09 and then 0.11
    // seconds around 0.1.
    board.Step(row.time - 0.01f);
    EXPECT_TRUE(tile.isTransforming) << static_cast<int>(row.type);
    board.Step(0.02f);
    EXPECT_FALSE(tile.isTransforming) << static_cast<int>(row.type);
    EXPECT_EQ(tile.tileData.data, 3);
  }
}

// The first notice starts the change, and while it runs the second is ignored. That keeps the cube
// red and the ice at 1: a second reaction would have taken the ice from 2 to 0.
TEST(TileNotices, IceCubesCopyTheFirstFruitClearedBesideThem) {
  BoardFixture board(3, 1);
  Tile& cube = board.Place(1, 0, TileType::ice_cube);
  board.At(1, 0).gridData.gridDynamicType = GridData::GridDynamicType::ICE_GRID;
  board.At(1, 0).gridData.gridDynamicData = 2;
  Tile& red = board.Place(0, 0, TileType::match_object, TileColor::red);
  Tile& green = board.Place(2, 0, TileType::match_object, TileColor::green);
  cube.OnNearbyTileCleared(&red, "red");
  cube.OnNearbyTileCleared(&green, "green");
  EXPECT_EQ(board.At(1, 0).gridData.gridDynamicData, 1) << "the ice under it took one hit";
  EXPECT_NEAR(cube.node.localScale().x, 1.0f, 1e-6f);
  board.Step(0.1f);
  // Halfway through the 0.2 seconds the cube is at its smallest checked size, half scale, before
  // growing back.
  EXPECT_NEAR(cube.node.localScale().x, 0.5f, 1e-4f) << "the pulse";
  board.Step(0.11f);
  EXPECT_EQ(cube.tileData.tileType, TileType::match_object);
  EXPECT_EQ(cube.tileData.tileColor, TileColor::red);
  EXPECT_NEAR(cube.node.localScale().x, 1.0f, 1e-4f) << "full size again";
}

TEST(TileNotices, IceCubesBreakBesideASpecialAndIgnoreOtherBlockers) {
  BoardFixture board(3, 1);
  Tile& special = board.Place(0, 0, TileType::row_breaker, TileColor::red);
  Tile& bee = board.Place(2, 0, TileType::bee);
  Tile& cube = board.Place(1, 0, TileType::ice_cube);
  cube.OnNearbyTileCleared(&bee, "blue");
  // Longer than a change of kind takes, so one wrongly started by the bee would have finished and
  // shown up in the type.
  board.Step(0.3f);
  EXPECT_EQ(cube.tileData.tileType, TileType::ice_cube);
  EXPECT_FALSE(cube.isOnClearingProcess);
  // Beside a special the cube is cleared instead of turning into a fruit, so the same notice has
  // two outcomes depending on the kind of the cleared piece.
  cube.OnNearbyTileCleared(&special, "red");
  EXPECT_TRUE(cube.isOnClearingProcess);
}

// The counterpart to the ice test: the cube reacts to the fruit in the same way, but of the two
// ground layers only ice takes the hit, so the cracker stays at 2.
TEST(TileNotices, AnIceCubeLeavesACrackerUnderItAlone) {
  BoardFixture board(2, 1);
  board.At(1, 0).gridData.gridDynamicType = GridData::GridDynamicType::CRACKER_GRID;
  board.At(1, 0).gridData.gridDynamicData = 2;
  Tile& fruit = board.Place(0, 0, TileType::match_object, TileColor::red);
  Tile& cube = board.Place(1, 0, TileType::ice_cube);
  cube.OnNearbyTileCleared(&fruit, "red");
  EXPECT_EQ(board.At(1, 0).gridData.gridDynamicType, GridData::GridDynamicType::CRACKER_GRID);
  EXPECT_EQ(board.At(1, 0).gridData.gridDynamicData, 2);
}

TEST(TileNotices, OnlySensitivePiecesThatAreNotTransformingReact) {
  BoardFixture board(3, 1);
  Tile& fruit = board.Place(0, 0, TileType::match_object);
  Tile& cleared = board.Place(1, 0, TileType::match_object);
  Tile& muffin = board.Place(2, 0, TileType::muffin, TileColor::blue, 2);
  fruit.OnNearbyTileCleared(&cleared, "blue");
  EXPECT_FALSE(fruit.isOnClearingProcess);
  // Set by hand to isolate the guard. The same notice is repeated with the flag off and then takes
  // the muffin from 2 to 1, which shows that the flag alone held it back.
  muffin.isTransforming = true;
  muffin.OnNearbyTileCleared(&cleared, "blue");
  EXPECT_EQ(muffin.tileData.data, 2);
  muffin.isTransforming = false;
  muffin.OnNearbyTileCleared(&cleared, "blue");
  EXPECT_EQ(muffin.tileData.data, 1);
}

TEST(TileDisplay, OrdinaryPicturesByKindColourAndData) {
  BoardFixture board(1, 1);
  Tile& tile = board.Loose(TileType::match_object, TileColor::purple);
  // Scale and picture offset are spoiled first, because a redraw must also restore them and not
  // just choose the sprite.
  tile.node.SetLocalScale({0, 0, 0});
  tile.mainRender->SetLocalPosition({0.3f, 0, 0});
  tile.UpdateTileDisplay();
  EXPECT_EQ(tile.mainRender->sprite, "match_object_purple");
  EXPECT_EQ(tile.node.localScale(), (Vec3{1, 1, 1}));
  EXPECT_EQ(tile.mainRender->localPosition(), Vec3{});

  // Stage 0 has no picture of its own here: the redraw raises data to 1 in the record itself and
  // then builds the name from kind, colour and stage.
  Tile& bush = board.Loose(TileType::fountain, TileColor::green, 0);
  bush.UpdateTileDisplay();
  EXPECT_EQ(bush.tileData.data, 1) << "a bush is at least at its first stage";
  EXPECT_EQ(bush.mainRender->sprite, "fountain_green_1");

  Tile& source = board.Loose(TileType::yogurt_cup);
  source.UpdateTileDisplay();
  EXPECT_EQ(source.mainRender->sprite, "yogurt_cup");

  Tile& cow = board.Loose(TileType::cow);
  // An odd scale shows that the redraw skips the cow entirely, where the fruit above went back to
  // scale 1.
  cow.node.SetLocalScale({2, 2, 2});
  cow.UpdateTileDisplay();
  EXPECT_EQ(cow.mainRender->sprite, "") << "a cow is not redrawn";
  EXPECT_EQ(cow.node.localScale(), (Vec3{2, 2, 2}));
}

// CheckSameColor needs the pieces to be coloured, so two bees fail even though their records hold
// the same colour. CheckSameHit compares colours when the first piece is coloured and types
// otherwise.
TEST(TileCompare, SameColourAndSameHit) {
  BoardFixture board(1, 1);
  Tile& redFruit = board.Loose(TileType::match_object, TileColor::red);
  Tile& redFruit2 = board.Loose(TileType::match_object, TileColor::red);
  Tile& greenFruit = board.Loose(TileType::match_object, TileColor::green);
  Tile& redRow = board.Loose(TileType::row_breaker, TileColor::red);
  Tile& redRow2 = board.Loose(TileType::row_breaker, TileColor::red);
  Tile& bee = board.Loose(TileType::bee);
  Tile& bee2 = board.Loose(TileType::bee);
  Tile& coconut = board.Loose(TileType::coconut_1);
  Tile& redBush = board.Loose(TileType::fountain, TileColor::red);

  EXPECT_TRUE(Tile::CheckSameColor(&redFruit, &redRow));
  EXPECT_FALSE(Tile::CheckSameColor(&redFruit, &greenFruit));
  EXPECT_FALSE(Tile::CheckSameColor(&bee, &bee2)) << "bees are not coloured";
  EXPECT_FALSE(Tile::CheckSameColor(&redFruit, nullptr));
  EXPECT_TRUE(Tile::CheckSameColor(&redFruit, &redFruit2, &redRow));
  EXPECT_FALSE(Tile::CheckSameColor(&redFruit, &redFruit2, &greenFruit));

  EXPECT_TRUE(Tile::CheckSameHit(&redRow, &redRow2));
  EXPECT_TRUE(Tile::CheckSameHit(&redRow, &redFruit)) << "colour decides when the first is coloured";
  EXPECT_TRUE(Tile::CheckSameHit(&bee, &bee2)) << "type decides otherwise";
  EXPECT_FALSE(Tile::CheckSameHit(&bee, &coconut));
  // A fountain has the colour flag but not the hit flag, so an equal colour is not enough.
  EXPECT_FALSE(Tile::CheckSameHit(&redFruit, &redBush)) << "a bush is coloured but never matches";
  EXPECT_FALSE(Tile::CheckSameHit(nullptr, &redFruit));
  // The longer forms need agreement throughout: one green fruit among red pieces makes the whole
  // answer false.
  EXPECT_TRUE(Tile::CheckSameHit(&redFruit, &redFruit2, &redRow));
  EXPECT_FALSE(Tile::CheckSameHit(&redFruit, &redFruit2, &greenFruit));
  EXPECT_TRUE(Tile::CheckSameHit(&redFruit, &redFruit2, &redRow, &redRow2));
  EXPECT_FALSE(Tile::CheckSameHit(&redFruit, &redFruit2, &redRow, &greenFruit));
}

}  // namespace
}  // namespace orchard
