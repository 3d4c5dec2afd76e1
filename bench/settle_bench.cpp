// One settle of a 9x8 board after a clear: straight falls, refills from the
// spawners and diagonal slides on the virtual clock until nothing moves,
// beside a plain column compaction over a colour array.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "board/grid.h"
#include "platform/random.h"
#include "platform/session.h"
#include "services/game_play_scene.h"
#include "run_until_still.h"

namespace orchard {
namespace {

constexpr int kWidth = 9;
constexpr int kHeight = 8;

using Cell = std::pair<int, int>;  // column, row
// Caged fruit hold two columns: the cells under them fill diagonally.
constexpr std::array<Cell, 2> kCages{{{1, 5}, {7, 5}}};
constexpr std::array<Cell, 2> kHoles{{{4, 0}, {4, 1}}};
// What a turn clears: a block at the bottom, the cells under the cages, a run up the last column.
constexpr std::array<Cell, 15> kCleared{{{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2},
                                         {1, 4}, {7, 4}, {8, 3}, {8, 4}, {8, 5}, {8, 6}}};

template <std::size_t N>
bool Listed(const std::array<Cell, N>& cells, int column, int row) {
  return std::find(cells.begin(), cells.end(), Cell{column, row}) != cells.end();
}

std::string SettleLevel() {
  std::string objects;
  for (int row = 0; row < kHeight; ++row) {
    for (int column = 0; column < kWidth; ++column) {
      std::string entry = R"({"type": "match_object", "color": "any"})";
      if (Listed(kHoles, column, row)) entry = R"({"type": "empty"})";
      if (Listed(kCages, column, row)) entry = R"({"type": "match_object", "color": "red", "modifierType": "ice_cage"})";
      objects += (objects.empty() ? "\"" : ", \"") + std::to_string(column) + "_" + std::to_string(row) + "\": " + entry;
    }
  }
  return R"({"data": {"level": [{"width": 9, "height": 8, "colors": {"red": 1, "green": 1, "blue": 1, "yellow": 1,
      "purple": 1}, "objects": {)" +
         objects + "}}]}}";
}

class SettleBoard {
 public:
  SettleBoard() : scene(session, SettleLevel()) {
    scene.Start();
    Settle();
  }

  void Clear() {
    for (const auto& [column, row] : kCleared) {
      Grid& grid = *scene.mapController.gridList[static_cast<std::size_t>(row * kWidth + column)];
      Tile* piece = grid.tile;
      if (piece == nullptr) continue;
      grid.SetTile(nullptr, false);
      scene.poolingManager.AddTileToPool(piece);
    }
  }

  // The turn engine's cycle: drop and refill, slide, wait for the arrivals.
  int Settle() {
    int passes = 0;
    TileSpawner& spawner = scene.tileSpawner;
    for (;; ++passes) {
      spawner.ShrinkTiles(Direction::BOTTOM, false);
      spawner.SpawnTiles(Direction::BOTTOM);
      spawner.ShrinkTiles(Direction::BOTTOM, true);
      if (scene.mapController.processingGrids.empty()) break;
      RunUntilStill(session);
    }
    return passes;
  }

  int Filled() const {
    int filled = 0;
    for (const auto& grid : scene.mapController.gridList) filled += grid->tile != nullptr;
    return filled;
  }

  Session session;
  GamePlayScene scene;
};

void BM_SettleAfterClear(benchmark::State& state) {
  SettleBoard board;
  const int full = board.Filled();
  for (auto _ : state) {
    board.Clear();
    benchmark::DoNotOptimize(board.Settle());
  }
  if (board.Filled() != full || full != kWidth * kHeight - static_cast<int>(kHoles.size())) {
    state.SkipWithError("the board did not fill up again");
  }
}
BENCHMARK(BM_SettleAfterClear);

// The baseline: each column compacted downwards and topped up with new colours.
void BM_BaselineColumnCompaction(benchmark::State& state) {
  std::array<int, kWidth * kHeight> colors{};
  Random random(7);
  for (int& color : colors) color = random.Range(0, 5);
  for (auto _ : state) {
    for (const auto& [column, row] : kCleared) colors[static_cast<std::size_t>(row * kWidth + column)] = -1;
    for (int column = 0; column < kWidth; ++column) {
      int to = 0;
      for (int row = 0; row < kHeight; ++row) {
        const int color = colors[static_cast<std::size_t>(row * kWidth + column)];
        if (color >= 0) colors[static_cast<std::size_t>(to++ * kWidth + column)] = color;
      }
      for (; to < kHeight; ++to) colors[static_cast<std::size_t>(to * kWidth + column)] = random.Range(0, 5);
    }
    benchmark::DoNotOptimize(colors.data());
  }
}
BENCHMARK(BM_BaselineColumnCompaction);

}  // namespace
}  // namespace orchard
