// The board drawn from the scene graph: a level holding one of each kind,
// overlay and special shows each of them, its layers and its holes.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "board/grid.h"
#include "board/grid_pictures.h"
#include "board/sugar_color.h"
#include "board/tile.h"
#include "board/tile_names.h"
#include "board/tile_pictures.h"
#include "platform/sdl/emoji_font.h"
#include "platform/sdl/palette.h"
#include "platform/sdl/scene_renderer.h"
#include "platform/sdl/sdl_runtime.h"
#include "platform/sdl/sdl_window.h"
#include "platform/sdl/sprite_artist.h"
#include "platform/sdl/sprite_atlas.h"
#include "platform/sdl/sprite_names.h"
#include "platform/session.h"
#include "services/game_play_scene.h"
#include "window_pixels.h"

namespace orchard::sdl {
namespace {

constexpr int kCell = 48;
constexpr int kWidth = 480;
constexpr int kHeight = 440;
constexpr Uint8 kClear[3] = {20, 160, 20};
constexpr Uint32 kClearPixel = 0xFF000000u | kClear[0] << 16 | kClear[1] << 8 | kClear[2];

std::string LevelText(const std::string& name) {
  std::ifstream file(std::string(ORCHARD_WINDOW_TEST_DIR) + "/" + name);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// The cell backgrounds and the tray between them.
bool IsPlainCell(Uint32 pixel) {
  const Rgba plain[] = {palette::kCellLight, palette::kCellDark, {201, 138, 90, 255}, {232, 170, 118, 255}};
  for (const Rgba& colour : plain) {
    const Uint32 argb = 0xFF000000u | static_cast<Uint32>(colour.r) << 16 | static_cast<Uint32>(colour.g) << 8 |
                        colour.b;
    if (testing::ChannelDistance(pixel, argb) <= 16) return true;
  }
  return false;
}

// Past the opening and its first settle, which must clear nothing.
constexpr float kOpening = 3.0f;

using TileType = TileData::TileType;
using Modifier = TileData::TileModifierType;

// What one cell of the level shows.
struct Showcase {
  int column;
  int row;
  TileType type;
  Modifier modifier;
};

// The two specials only combinations make, put where the level has fillers.
constexpr Showcase kMadeInPlay[] = {{2, 5, TileType::x_rainbow, Modifier::none},
                                    {3, 5, TileType::bomb_rainbow, Modifier::none}};
// The six-slice pie has filled these.
constexpr std::string_view kFilledSlices[] = {"red", "blue"};

class BoardRender : public ::testing::Test {
 protected:
  void SetUp() override {
    session.contance.NUMBER_LEVEL = 1;
    scene.Start();
    // The opening grows the pieces in and slides the board into place.
    for (const auto& cell : scene.mapController.gridList) PlaceGridRendersUnderPieces(*cell);
    session.Run(kOpening, 1.0f / 60.0f);
    ShowKindsMadeInPlay();
    camera.center = scene.mapBuilding.gridContainer.WorldPosition();
    camera.pixelsPerUnit = kCell;
    camera.viewportWidth = kWidth;
    camera.viewportHeight = kHeight;
    atlas.SetCellPixels(kCell);
    SDL_SetRenderDrawColor(window.renderer(), kClear[0], kClear[1], kClear[2], 255);
    SDL_RenderClear(window.renderer());
    renderer.Draw(scene.mapBuilding.gridContainer, camera);
    picture.reset(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_RenderReadPixels(window.renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, picture->pixels, picture->pitch);
  }

  Tile& PieceAt(int column, int row) const {
    return *scene.mapController.gridList[static_cast<std::size_t>(row * 9 + column)]->GetTile();
  }

  void ShowKindsMadeInPlay() {
    for (const Showcase& made : kMadeInPlay) {
      Tile& piece = PieceAt(made.column, made.row);
      piece.SetTileData(TileData(made.type, made.modifier, TileData::TileColor::blue, 0));
      SetTileMainRender(piece);
    }
    for (const auto& cell : scene.mapController.gridList) {
      Tile* piece = cell->GetTile();
      if (piece == nullptr || !piece->sugar_scr || piece->sugar_scr->slices() != 6) continue;
      for (const std::string_view color : kFilledSlices) ASSERT_TRUE(piece->sugar_scr->SetandShow(color));
    }
  }

  // Every cell the level fills with something of its own (not a random
  // fruit, not a hole: "empty" and "invisible_brick" make holes), and the
  // kinds made in play.
  std::vector<Showcase> Showcases() const {
    std::vector<Showcase> shown(std::begin(kMadeInPlay), std::end(kMadeInPlay));
    for (const P_Object& object : *session.contance.LIST_OBJECT) {
      const auto type = ParseTileType(object.type_Object);
      if (!type || *type == TileType::empty || *type == TileType::invisible_brick) continue;
      if (*type == TileType::match_object && TileSpawner::IsRandomColorName(object.color_Object)) continue;
      shown.push_back({object.col_Object, object.row_Object, *type,
                       ParseTileModifierType(object.modifierType_Object).value_or(Modifier::none)});
    }
    return shown;
  }

  // A cell's square on the screen, shrunk by `inset` cells on each side.
  SDL_Rect CellRect(int column, int row, float inset) const {
    const Vec3 centre = camera.WorldToScreen(
        camera.center + Vec3{static_cast<float>(column) - 4.0f, static_cast<float>(row) - 3.5f, 0.0f});
    const int half = static_cast<int>(kCell * (0.5f - inset));
    return {static_cast<int>(centre.x) - half, static_cast<int>(centre.y) - half, 2 * half, 2 * half};
  }

  int NotPlain(SDL_Rect area) const {
    int count = 0;
    for (int y = area.y; y < area.y + area.h; ++y) {
      for (int x = area.x; x < area.x + area.w; ++x) count += IsPlainCell(testing::PixelAt(*picture, x, y)) ? 0 : 1;
    }
    return count;
  }

  SdlRuntime runtime;
  SdlWindow window{{"board", kWidth, kHeight, false}};
  EmojiFont emoji;
  SpriteArtist artist{emoji};
  std::vector<std::string> missing;
  SpriteAtlas atlas{window.renderer(), [this](std::string_view name, int cell) { return artist.Paint(name, cell); },
                    [this](std::string_view name) { missing.emplace_back(name); }};
  SceneRenderer renderer{window.renderer(), atlas};
  Session session;
  GamePlayScene scene{session, LevelText("every_kind.json")};
  Camera camera;
  SurfacePtr picture;
};

TEST_F(BoardRender, EveryKindOverlayAndSpecialIsOnTheBoard) {
  std::set<TileType> types;
  std::set<Modifier> modifiers;
  for (const Showcase& shown : Showcases()) {
    types.insert(shown.type);
    modifiers.insert(shown.modifier);
  }
  for (int type = 0; type < TileData::TILE_TYPE_COUNT; ++type) {
    if (PictureOf(static_cast<TileType>(type)) == TilePicture::None) continue;
    EXPECT_TRUE(types.count(static_cast<TileType>(type))) << TileTypeName(static_cast<TileType>(type));
  }
  for (const Modifier modifier : {Modifier::none, Modifier::ice_cage, Modifier::watermelon_O,
                                  Modifier::watermelon_I, Modifier::color}) {
    EXPECT_TRUE(modifiers.count(modifier)) << TileModifierName(modifier);
  }
}

// No piece stands in with another kind's picture, or with a stage of its own
// kind that only looks alike.
TEST_F(BoardRender, EveryPieceShowsAPictureOfItsOwnKindAndOverlay) {
  struct Overlay {
    Modifier modifier;
    std::optional<SpriteFamily> main;  // none: the type's own family
    std::optional<SpriteFamily> over;
  };
  const Overlay overlays[] = {{Modifier::ice_cage, std::nullopt, SpriteFamily::IceCage},
                              {Modifier::color, SpriteFamily::PiePlate, std::nullopt},
                              {Modifier::watermelon_O, SpriteFamily::BigFruit, std::nullopt}};
  for (const Showcase& shown : Showcases()) {
    const Tile& piece = PieceAt(shown.column, shown.row);
    SCOPED_TRACE(std::string(TileTypeName(shown.type)) + "/" + std::string(TileModifierName(shown.modifier)));
    ASSERT_EQ(piece.tileData.tileType, shown.type);
    ASSERT_EQ(piece.tileData.tileModifierType, shown.modifier);
    // A big fruit's other three pieces are covered by its origin's picture.
    if (shown.modifier == Modifier::watermelon_I) {
      EXPECT_EQ(piece.mainRender->sprite, "");
      continue;
    }
    const auto main = ParseSpriteName(piece.mainRender->sprite);
    ASSERT_TRUE(main) << piece.mainRender->sprite;
    EXPECT_EQ(main->type, shown.type) << piece.mainRender->sprite;
    if (shown.type == TileType::sugar && shown.modifier == Modifier::none) {
      EXPECT_EQ(main->family, SpriteFamily::SugarBlock);
      EXPECT_EQ(main->number, piece.tileData.data);
    }
    for (const Overlay& overlay : overlays) {
      if (overlay.modifier != shown.modifier) continue;
      if (overlay.main) {
        EXPECT_EQ(main->family, *overlay.main) << piece.mainRender->sprite;
      }
      if (overlay.over) {
        const auto over = ParseSpriteName(piece.enhanceRender->sprite);
        ASSERT_TRUE(over) << "no overlay picture";
        EXPECT_EQ(over->family, *overlay.over);
      }
    }
  }
}

TEST_F(BoardRender, EveryKindShowsAndLooksUnlikeTheOthers) {
  EXPECT_TRUE(missing.empty()) << "no picture for " << missing.front();
  const std::vector<Showcase> shown = Showcases();
  std::vector<SDL_Rect> seen;
  std::vector<std::string> names;
  for (const Showcase& piece : shown) {
    const SDL_Rect area = CellRect(piece.column, piece.row, 0.1f);
    const std::string name = std::string(TileTypeName(piece.type)) + "/" +
                             std::string(TileModifierName(piece.modifier)) + " at " +
                             std::to_string(piece.column) + "," + std::to_string(piece.row);
    EXPECT_GT(NotPlain(area), area.w * area.h / 5) << name << " looks empty";
    for (std::size_t j = 0; j < seen.size(); ++j) {
      const SDL_Point offset{seen[j].x - area.x, seen[j].y - area.y};
      EXPECT_GT(testing::DifferentPixels(*picture, *picture, area, offset, 40), area.w * area.h / 100)
          << name << " looks like " << names[j];
    }
    seen.push_back(area);
    names.push_back(name);
  }
}

TEST_F(BoardRender, LayersShowRoundTheirPiecesAndHolesShowNothing) {
  // Row 3: ice 1 to 3, cracker 1 to 3, honey, two colour marks; a layer fills
  // the rim of the cell that the piece leaves free.
  for (int column = 0; column < 9; ++column) {
    const SDL_Rect rim = CellRect(column, 3, 0.06f);
    const SDL_Rect top{rim.x, rim.y, rim.w, kCell / 10};
    EXPECT_GT(NotPlain(top), top.w * top.h / 3) << "no layer at " << column << ",3";
  }
  // A plain piece's rim is the cell's own background.
  const SDL_Rect plain = CellRect(0, 7, 0.06f);
  EXPECT_LT(NotPlain({plain.x, plain.y, plain.w, kCell / 10}), plain.w * kCell / 10 / 10);
  // The last is an invisible brick's.
  for (const auto& [column, row] : {std::pair{4, 5}, {5, 5}, {4, 6}, {8, 2}}) {
    const SDL_Rect hole = CellRect(column, row, 0.3f);
    EXPECT_EQ(testing::ChannelDistance(testing::PixelAt(*picture, hole.x + hole.w / 2, hole.y + hole.h / 2),
                                       kClearPixel), 0)
        << "hole " << column << "," << row;
  }
}

}  // namespace
}  // namespace orchard::sdl
