// The board drawn from the scene graph: a level holding one of each kind the
// level files can name shows each of them, its layers and its holes.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/sdl/emoji_font.h"
#include "platform/sdl/palette.h"
#include "platform/sdl/scene_renderer.h"
#include "platform/sdl/sdl_runtime.h"
#include "platform/sdl/sdl_window.h"
#include "platform/sdl/sprite_artist.h"
#include "platform/sdl/sprite_atlas.h"
#include "platform/session.h"
#include "services/game_play_scene.h"
#include "window_pixels.h"

namespace orchard::sdl {
namespace {

constexpr int kCell = 48;
constexpr int kWidth = 480;
constexpr int kHeight = 440;
constexpr Uint8 kClear[3] = {20, 160, 20};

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

constexpr float kOpening = 1.5f;

class BoardRender : public ::testing::Test {
 protected:
  void SetUp() override {
    session.contance.NUMBER_LEVEL = 1;
    scene.Start();
    // The opening grows the pieces in and slides the board into place.
    session.Run(kOpening, 1.0f / 60.0f);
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

TEST_F(BoardRender, EveryKindShowsAndLooksUnlikeTheOthers) {
  EXPECT_TRUE(missing.empty()) << "no picture for " << missing.front();
  // Rows 0 to 2 hold one piece of each kind; see every_kind.json.
  std::vector<SDL_Rect> kinds;
  for (int row = 0; row <= 2; ++row) {
    for (int column = 0; column < (row == 2 ? 5 : 9); ++column) kinds.push_back(CellRect(column, row, 0.1f));
  }
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    const SDL_Rect& area = kinds[i];
    EXPECT_GT(NotPlain(area), area.w * area.h / 5) << "cell " << i % 9 << "," << i / 9 << " looks empty";
    for (std::size_t j = i + 1; j < kinds.size(); ++j) {
      const SDL_Point offset{kinds[j].x - area.x, kinds[j].y - area.y};
      EXPECT_GT(testing::DifferentPixels(*picture, *picture, area, offset, 40), area.w * area.h / 100)
          << "cells " << i % 9 << "," << i / 9 << " and " << j % 9 << "," << j / 9 << " look alike";
    }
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
  for (const auto& [column, row] : {std::pair{4, 5}, {5, 5}, {4, 6}}) {
    const SDL_Rect hole = CellRect(column, row, 0.3f);
    const Uint32 clear = 0xFF000000u | kClear[0] << 16 | kClear[1] << 8 | kClear[2];
    EXPECT_EQ(testing::ChannelDistance(testing::PixelAt(*picture, hole.x + hole.w / 2, hole.y + hole.h / 2), clear), 0)
        << "hole " << column << "," << row;
  }
}

}  // namespace
}  // namespace orchard::sdl
