// The sugar kinds' pictures as the board names them: a block by its hits, a
// fruit pie by its plate and filled slices, a big fruit drawn once over its
// 2x2 square; once drawn, no sugar piece takes part in a match.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/sugar_color.h"
#include "board/sugar_pictures.h"
#include "board/tile_names.h"
#include "board/tile_pictures.h"
#include "board/tile_pool.h"
#include "level/level_records.h"
#include "platform/session.h"

namespace orchard {
namespace {

using TileType = TileData::TileType;
using TileColor = TileData::TileColor;
using Modifier = TileData::TileModifierType;

class SugarPictures : public ::testing::Test {
 protected:
  // As a level file gives it.
  Tile& Sugar(Modifier modifier, int data) {
    Tile& tile = pool.NewTile();
    const std::string overlay = modifier == Modifier::none ? "" : std::string(TileModifierName(modifier));
    tile.SetTileData(P_Object{"sugar", "", data, overlay, 0, 0});
    SetTileMainRender(tile);
    return tile;
  }

  // The slices' sprites under the pie's picture, and how many of them show.
  static std::vector<std::string> Slices(const Tile& pie, int* shown = nullptr) {
    std::vector<std::string> names;
    if (shown != nullptr) *shown = 0;
    for (const SceneNode* slice : pie.mainRender->children()) {
      names.push_back(slice->sprite);
      if (shown != nullptr && slice->active) ++*shown;
    }
    return names;
  }

  Session session;
  TilePool pool{session};
};

TEST_F(SugarPictures, EachOverlayAndCountHasItsPictureInItsPlace) {
  struct Case {
    Modifier modifier;
    int data;
    std::string sprite;
    Vec3 position;
    float scale;
  };
  const Case cases[] = {
      {Modifier::none, 3, "sugar_3", {}, 1.0f},
      {Modifier::none, 1, "sugar_1", {}, 1.0f},
      {Modifier::none, 0, "sugar_1", {}, 1.0f},
      {Modifier::color, 6, "sugar_C6", {}, 1.0f},
      {Modifier::color, 5, "sugar_C5", {}, 1.0f},
      {Modifier::watermelon_O, 4, "waterMelon_4", {0.5f, 0.5f, 0.0f}, BIG_FRUIT_SCALE},
      {Modifier::watermelon_O, 1, "waterMelon_1", {0.5f, 0.5f, 0.0f}, BIG_FRUIT_SCALE},
      // The origin's picture covers the other three.
      {Modifier::watermelon_I, 4, "", {}, 1.0f},
  };
  for (const Case& expected : cases) {
    SCOPED_TRACE(std::string(expected.sprite) + " from data " + std::to_string(expected.data));
    const Tile& tile = Sugar(expected.modifier, expected.data);
    EXPECT_EQ(tile.mainRender->sprite, expected.sprite);
    EXPECT_EQ(tile.mainRender->localPosition(), expected.position);
    EXPECT_EQ(tile.mainRender->localScale(), (Vec3{expected.scale, expected.scale, 1.0f}));
    EXPECT_EQ(tile.sugar_scr != nullptr, expected.modifier == Modifier::color);
    // The overlay let it match until it was drawn.
    EXPECT_FALSE(tile.isHit);
  }
}

TEST_F(SugarPictures, APieFillsEachColourOnceAndKeepsItsPlateWhenComplete) {
  Tile& pie = Sugar(Modifier::color, 6);
  ASSERT_TRUE(pie.sugar_scr);
  EXPECT_EQ(Slices(pie), (std::vector<std::string>{"sugar_C6_0_blue", "sugar_C6_1_green", "sugar_C6_2_orange",
                                                   "sugar_C6_3_purple", "sugar_C6_4_red", "sugar_C6_5_yellow"}));
  int shown = -1;
  Slices(pie, &shown);
  EXPECT_EQ(shown, 0);

  struct Hit {
    std::string_view color;
    bool fills;
  };
  // A colour counts once; honey and a hit without colour fill nothing.
  for (const Hit hit : {Hit{"red", true}, Hit{"red", false}, Hit{"honey", false}, Hit{"", false},
                        Hit{"green", true}}) {
    EXPECT_EQ(pie.sugar_scr->SetandShow(hit.color), hit.fills) << hit.color;
  }
  EXPECT_TRUE(pie.sugar_scr->IsShown(TileColor::red));
  EXPECT_TRUE(pie.sugar_scr->IsShown(TileColor::green));
  EXPECT_FALSE(pie.sugar_scr->IsShown(TileColor::blue));
  Slices(pie, &shown);
  EXPECT_EQ(shown, 2);

  // Fewer slices left to fill does not make it a smaller pie.
  pie.tileData.data = 4;
  SetTileMainRender(pie);
  EXPECT_EQ(pie.mainRender->sprite, "sugar_C6");
  Slices(pie, &shown);
  EXPECT_EQ(shown, 2);

  pie.tileData.data = 0;
  SetTileMainRender(pie);
  EXPECT_EQ(pie.mainRender->sprite, "sugar_C6");
  EXPECT_TRUE(Slices(pie).empty());
  EXPECT_FALSE(pie.sugar_scr->SetandShow("blue"));
}

TEST_F(SugarPictures, AFiveSlicePieAsksForTheLevelsColours) {
  session.contance.LIST_COLOR =
      std::vector<P_Color>{{"red", 1}, {"honey", 1}, {"yellow", 1}, {"red", 1}, {"green", 1}, {"purple", 1},
                           {"blue", 1}, {"orange", 1}};
  EXPECT_EQ(PieColors(session, 5), (std::vector<TileColor>{TileColor::red, TileColor::yellow, TileColor::green,
                                                           TileColor::purple, TileColor::blue}));
  const Tile& pie = Sugar(Modifier::color, 5);
  EXPECT_EQ(Slices(pie).front(), "sugar_C5_0_red");
  // A level naming too few colours gets the first fruit colours.
  session.contance.LIST_COLOR = std::vector<P_Color>{{"red", 1}, {"green", 1}};
  EXPECT_EQ(PieColors(session, 5), (std::vector<TileColor>{TileColor::blue, TileColor::green, TileColor::orange,
                                                           TileColor::purple, TileColor::red}));
}

TEST_F(SugarPictures, APieThatBecomesAnotherKindOrGoesBackToThePoolLeavesNoSlices) {
  Tile& pie = Sugar(Modifier::color, 6);
  pie.sugar_scr->SetandShow("red");
  pie.SetTileData(TileData(TileType::match_object, TileColor::red));
  SetTileMainRender(pie);
  EXPECT_EQ(pie.mainRender->sprite, "match_object_red");
  EXPECT_FALSE(pie.sugar_scr);
  EXPECT_TRUE(pie.mainRender->children().empty());

  Tile& again = Sugar(Modifier::color, 6);
  pool.AddTileToPool(&again);
  EXPECT_FALSE(again.sugar_scr);
  EXPECT_TRUE(again.mainRender->children().empty());
}

}  // namespace
}  // namespace orchard
