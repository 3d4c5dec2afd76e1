// Frames per second drawing a full 9 x 8 board with the software renderer,
// offscreen: every cell with its background, outline, a layer on a third of
// the cells, specials; still (argument 0), or with every piece moving,
// turning, pulsing or fading as in a cascade (argument 1).
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "board/grid.h"
#include "platform/sdl/emoji_font.h"
#include "platform/sdl/scene_renderer.h"
#include "platform/sdl/screen_layout.h"
#include "platform/sdl/sdl_runtime.h"
#include "platform/sdl/sdl_window.h"
#include "platform/sdl/sprite_artist.h"
#include "platform/sdl/sprite_atlas.h"
#include "platform/session.h"
#include "services/game_play_scene.h"

namespace orchard::sdl {
namespace {

// A level is composed as JSON text and loaded into a real scene, whose board node is then drawn
// again and again through one renderer and one atlas. Window, layout and sprites are set up before
// the timing loop, so a timed pass holds only the optional change of pose, the clear, the draw and
// the present. The 540 x 960 size is given to both the window and the layout, and the two must
// agree.
constexpr int kWidth = 9;
constexpr int kHeight = 8;

// Plain fruit everywhere, a special in every fifth cell, ice or crackers
// under every third.
std::string FullBoardLevel() {
  const char* specials[] = {"row_breaker", "column_breaker", "bomb_breaker", "x_breaker", "rainbow", "magnet"};
  std::string objects;
  std::string ice;
  std::string crackers;
  for (int row = 0; row < kHeight; ++row) {
    for (int column = 0; column < kWidth; ++column) {
      const int index = row * kWidth + column;
      const std::string cell = "\"" + std::to_string(column) + "_" + std::to_string(row) + "\"";
      // Index 0 gives row_breaker and 5 gives column_breaker; 30 starts the list over, as 30 / 5 %
      // 6 is 0.
      const std::string type = index % 5 == 0 ? specials[index / 5 % 6] : "match_object";
      objects += (objects.empty() ? "" : ",") + cell + ":{\"type\":\"" + type + "\",\"color\":\"any\"}";
      std::string& layer = index % 2 == 0 ? ice : crackers;
      // Index 3 is odd and adds a cracker with data 2; index 6 is even and adds ice with data 3.
      if (index % 3 == 0) layer += (layer.empty() ? "" : ",") + cell + ":{\"type\":\"" +
                                    (index % 2 == 0 ? "ice" : "cracker") + "\",\"data\":" +
                                    std::to_string(index / 3 % 3 + 1) + "}";
    }
  }
  // Width and height are spelled out in the text, so they must change together with kWidth and
  // kHeight.
  return "{\"data\":{\"level\":[{\"width\":9,\"height\":8,\"objects\":{" + objects +
         "},\"scores\":[1,2,3],\"colors\":{\"red\":1,\"green\":1,\"blue\":1,\"yellow\":1,\"purple\":1,"
         "\"orange\":1},\"limit\":[{\"value\":20}],\"mode\":\"order_fulfillment\",\"layers\":{\"8\":{" +
         ice + "},\"10\":{" + crackers + "}}}]}}";
}

// The pieces as a cascade moves them, `t` seconds in.
void MoveLikeACascade(GamePlayScene& scene, float t) {
  int index = 0;
  for (const auto& cell : scene.mapController.gridList) {
    Tile* piece = cell->GetTile();
    if (piece == nullptr) continue;
    // Successive pieces are one radian apart. The index moves on here, so the tests below see 1
    // for the first piece.
    const float phase = t * 6.0f + static_cast<float>(index++);
    // Each pose is set outright from t, not added to the last one, so nothing drifts over a long
    // run.
    piece->node.SetLocalPosition({0.0f, 0.5f * std::sin(phase), 0.0f});
    piece->node.SetLocalScale({1.0f + 0.15f * std::sin(phase * 0.7f), 1.0f + 0.15f * std::cos(phase * 0.7f), 1.0f});
    piece->node.localRotation = index % 7 == 0 ? 20.0f * std::sin(phase) : 0.0f;
    piece->node.alpha = index % 4 == 0 ? 0.5f + 0.5f * std::sin(phase) : 1.0f;
  }
}

void BM_DrawFullBoard(benchmark::State& state) {
  // SDL reads these hints when video starts and the renderer is made, so they are set before both.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  SdlRuntime runtime;
  SdlWindow window({"bench", 540, 960, false});
  EmojiFont emoji;
  SpriteArtist artist(emoji);
  // The painting callback refers to artist, so artist is declared first and outlives the atlas.
  SpriteAtlas atlas(
      window.renderer(), [&artist](std::string_view name, int cell) { return artist.Paint(name, cell); },
      [](std::string_view) {});
  SceneRenderer renderer(window.renderer(), atlas);
  Session session;
  session.contance.NUMBER_LEVEL = 1;
  GamePlayScene scene(session, FullBoardLevel());
  scene.Start();
  const SceneNode& board = scene.mapBuilding.gridContainer;
  const ScreenLayout layout = ComputeLayout(540, 960, kWidth, kHeight, board.WorldPosition());
  atlas.SetCellPixels(layout.cellPixels);
  atlas.Prepare(SceneRenderer::SpriteNames(board));

  const bool cascade = state.range(0) != 0;
  int frame = 0;
  for (auto _ : state) {
    // Time moves on a sixtieth of a second per drawn frame, however long the drawing takes: frame
    // 60 shows t = 1 on a fast or a slow machine.
    if (cascade) MoveLikeACascade(scene, static_cast<float>(frame++) / 60.0f);
    SDL_SetRenderDrawColor(window.renderer(), 250, 220, 180, 255);
    SDL_RenderClear(window.renderer());
    renderer.Draw(board, layout.camera);
    // SDL may queue draw calls until the present, so this belongs inside the timed loop.
    SDL_RenderPresent(window.renderer());
  }
  // kIsRate divides the frame count by elapsed time, which UseRealTime makes wall time.
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DrawFullBoard)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace orchard::sdl
