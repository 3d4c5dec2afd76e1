// Every picture the board names has art, and no two pieces look alike.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "board/border_painter.h"
#include "board/grid.h"
#include "board/grid_pictures.h"
#include "board/grid_spawner.h"
#include "board/tile_overlay_picture.h"
#include "board/tile_pictures.h"
#include "board/tile_pool.h"
#include "platform/sdl/sdl_runtime.h"
#include "platform/sdl/sprite_artist.h"
#include "platform/sdl/sprite_names.h"
#include "platform/session.h"
#include "window_pixels.h"

namespace orchard::sdl {
namespace {

using TileType = TileData::TileType;
using TileColor = TileData::TileColor;
using Modifier = TileData::TileModifierType;

// With a side of 48 a full cell is 2304 pixels, and the least-visible limits below are fractions
// of that area, so they follow this number when it changes.
constexpr int kCell = 48;

// Many combinations of kind, colour and count share one name, and the sets fold these together.
// The groups stay apart because each has its own least number of visible pixels, and the
// look-alike check compares pieces alone.
struct BoardNames {
  std::set<std::string> pieces;
  std::set<std::string> slices;  // a fruit pie's, drawn over its plate
  std::set<std::string> cells;
};

// The names the board itself gives its pictures, asked of the board's own
// picture rules for every kind, colour, count and overlay.
BoardNames NamesTheBoardGives() {
  // The names are copied into the sets, so the result outlives the session, pool and grid made
  // here.
  Session session;
  TilePool pool(session);
  BoardNames names;
  for (int type = 0; type < TileData::TILE_TYPE_COUNT; ++type) {
    for (int color = 0; color < TileData::TILE_COLOR_COUNT; ++color) {
      // A fruit pie has five or six slices; other counts stop sooner.
      const int most = static_cast<TileType>(type) == TileType::sugar ? 6 : 3;
      for (int data = 0; data <= most; ++data) {
        for (const Modifier modifier : {Modifier::none, Modifier::ice_cage, Modifier::watermelon_O,
                                        Modifier::watermelon_I, Modifier::color}) {
          // A fresh tile for each combination: a pie whose count falls keeps its first plate, so a
          // tile carried over from one count to the next could hide a name.
          Tile& tile = pool.NewTile();
          tile.SetTileData(TileData(static_cast<TileType>(type), modifier, static_cast<TileColor>(color), data));
          SetTileMainRender(tile);
          SetTileEnhanceRender(tile);
          for (const SceneNode* render : {tile.mainRender, tile.enhanceRender}) {
            // An empty sprite means nothing is drawn, as for the parts of a big fruit that its
            // origin covers. Kept in the set, it would fail the test, since the artist has no art
            // for an empty name.
            if (!render->sprite.empty()) names.pieces.insert(render->sprite);
          }
          // A pie's slices are child nodes of its main picture. They are gathered whether or not
          // they show yet, since a new pie has none filled.
          for (const SceneNode* slice : tile.mainRender->children()) names.slices.insert(slice->sprite);
        }
      }
    }
  }
  Grid grid(session);
  using Layer = GridData::GridDynamicType;
  for (const Layer layer : {Layer::HONEY_GRID, Layer::ICE_GRID, Layer::CRACKER_GRID}) {
    for (int strength = 1; strength <= 3; ++strength) {
      grid.gridData.gridDynamicType = layer;
      grid.gridData.gridDynamicData = strength;
      SetGridDynamicRender(grid);
      // The same grid is drawn again for the next strength, so the name is taken before it is
      // overwritten.
      names.cells.insert(grid.dynamicRender->sprite);
    }
  }
  const GridSpawner spawner(session);
  for (const std::string& name : spawner.mainSpriteGrid) names.cells.insert(name);
  for (const std::string& name : spawner.colorSpriteGrid) {
    if (!name.empty()) names.cells.insert(name);
  }
  const BorderPainter outline;
  for (const std::string& name : outline.borderSprite) names.cells.insert(name);
  return names;
}

// Counts pixels whose alpha, the top byte of an ARGB pixel, is above 32 of 255. Faint edge pixels
// are left out, so a nearly transparent picture counts as empty.
int Visible(const SDL_Surface& picture) {
  int count = 0;
  for (int y = 0; y < picture.h; ++y) {
    for (int x = 0; x < picture.w; ++x) count += (testing::PixelAt(picture, x, y) >> 24) > 32 ? 1 : 0;
  }
  return count;
}

// Members are built in the order declared and destroyed in reverse, so the runtime comes up first
// and goes down last, and the font exists before the artist is made from it.
class SpriteArt : public ::testing::Test {
 protected:
  SdlRuntime runtime;
  EmojiFont emoji;
  SpriteArtist artist{emoji};
};

TEST_F(SpriteArt, EveryPictureTheBoardNamesIsPaintedAndPiecesDifferFromEachOther) {
  const BoardNames names = NamesTheBoardGives();
  // Every kind with a picture of its own, the two made only by combinations included.
  for (const char* expected : {"match_object_blue", "x_breaker_yellow", "x_rainbow", "bomb_rainbow", "fountain_red_3",
                               "muffin_2", "ice_cage", "cow_figure", "coconut_2", "yogurt_cup", "sugar_4",
                               "sugar_C5", "sugar_C6", "waterMelon_3"}) {
    // These fixed names also keep the loops below from passing on an empty or shrunken set.
    EXPECT_TRUE(names.pieces.count(expected)) << expected;
  }
  // Slices count from 0, so 5 is the last of six and 4 the last of five.
  EXPECT_TRUE(names.slices.count("sugar_C6_5_yellow"));
  EXPECT_TRUE(names.slices.count("sugar_C5_4_red"));
  // Outline corners are a few pixels; a slice is a fifth or a sixth of a pie;
  // pieces fill much of their cell.
  const std::pair<const std::set<std::string>*, int> groups[] = {
      {&names.pieces, kCell * kCell / 8}, {&names.slices, kCell * kCell / 16}, {&names.cells, 4}};
  // For a cell of 48 the limits are 288 pixels for a piece, 144 for a slice and 4 for a cell
  // picture, and a picture must exceed its limit.
  for (const auto& [group, least] : groups) {
    for (const std::string& name : *group) {
      const PaintedSprite painted = artist.Paint(name, kCell);
      // Stops the test at the first name without art, because the next line and the pairwise
      // comparison dereference the surface.
      ASSERT_TRUE(painted.surface) << "no art for " << name;
      EXPECT_GT(Visible(*painted.surface), least) << name << " is all but empty";
    }
  }
  std::vector<std::pair<std::string, PaintedSprite>> pieces;
  // Painted again so that all the pieces are held at once; the loop above drops each picture after
  // its turn.
  for (const std::string& name : names.pieces) pieces.emplace_back(name, artist.Paint(name, kCell));
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    // Starting after i compares each pair once and no picture with itself.
    for (std::size_t j = i + 1; j < pieces.size(); ++j) {
      const SDL_Surface& a = *pieces[i].second.surface;
      const SDL_Surface& b = *pieces[j].second.surface;
      // Pictures of different sizes already count as different, and the pixel comparison does no
      // bounds check of its own.
      if (a.w != b.w || a.h != b.h) continue;
      const int differing = testing::DifferentPixels(a, b, {0, 0, a.w, a.h}, {0, 0}, 40);
      // Stages of one kind differ by a few pips; different kinds by far more.
      EXPECT_GT(differing, a.w * a.h / 200) << pieces[i].first << " looks like " << pieces[j].first;
    }
  }
}

// These names are listed by hand rather than gathered from the board's rules. The limit is 2304 /
// 20 = 115 visible pixels.
TEST_F(SpriteArt, EffectsArePainted) {
  for (const char* name : {"burst_red", "burst_honey", "beam", "bomb_blast", "x_rainbow_blast", "bomb_rainbow_blast",
                           "smoke", "star", "rocket_blue"}) {
    const PaintedSprite painted = artist.Paint(name, kCell);
    ASSERT_TRUE(painted.surface) << name;
    EXPECT_GT(Visible(*painted.surface), kCell * kCell / 20) << name;
  }
}

TEST_F(SpriteArt, NamesWithoutArtPaintNothing) {
  // Mostly near misses of real names: a missing or unknown colour, a missing number, a pie of
  // four, or slice 6 of a pie whose slices run from 0 to 5. Each must give an empty surface.
  for (const char* name : {"", "sugar", "match_object", "match_object_pink", "row_breaker_honey_2", "ice_x",
                           "muffin_", "_3", "grid_background", "border_middle", "sugar_C4", "sugar_C6_6_red",
                           "sugar_C6_1_honey", "sugar_C5_x_red", "waterMelon", "sugar_C"}) {
    EXPECT_FALSE(artist.Paint(name, kCell).surface) << name;
  }
}

TEST(SpriteNames, ReadKindColourAndNumberBack) {
  const auto fountain = ParseSpriteName("fountain_purple_4");
  ASSERT_TRUE(fountain);
  EXPECT_EQ(*fountain, (SpriteName{SpriteFamily::Staged, TileType::fountain, TileColor::purple, 4}));
  EXPECT_EQ(*ParseSpriteName("column_breaker_orange"),
            (SpriteName{SpriteFamily::Piece, TileType::column_breaker, TileColor::orange, 0}));
  // Both this name and the next begin with "ice_", yet a number after it gives the ice layer and
  // "cube" gives a tile kind.
  EXPECT_EQ(ParseSpriteName("ice_2")->family, SpriteFamily::Ice);
  EXPECT_EQ(ParseSpriteName("ice_cube")->type, TileType::ice_cube);
  EXPECT_EQ(ParseSpriteName("inner_corner_bottom_left")->number,
            static_cast<int>(BorderData::BorderType::INNER_CORNER_BOTTOM_LEFT));
  EXPECT_EQ(*ParseSpriteName("rocket_green"), (SpriteName{SpriteFamily::Rocket, TileType::empty, TileColor::green, 0}));
  // The first number is the size of the pie and the second the slice's place in it, so this is
  // slice 3 of five.
  EXPECT_EQ(*ParseSpriteName("sugar_C5_3_purple"),
            (SpriteName{SpriteFamily::PieSlice, TileType::sugar, TileColor::purple, 5, 3}));
  // Plates, blocks and big fruits share the sugar type and carry no colour, so the family is what
  // tells them apart.
  EXPECT_EQ(*ParseSpriteName("sugar_C6"), (SpriteName{SpriteFamily::PiePlate, TileType::sugar, std::nullopt, 6}));
  EXPECT_EQ(*ParseSpriteName("sugar_2"), (SpriteName{SpriteFamily::SugarBlock, TileType::sugar, std::nullopt, 2}));
  EXPECT_EQ(*ParseSpriteName("waterMelon_4"), (SpriteName{SpriteFamily::BigFruit, TileType::sugar, std::nullopt, 4}));
}

}  // namespace
}  // namespace orchard::sdl
