// Match scans and the possible-move search on a full 9x8 board, each beside
// a plain baseline over a colour array, so the figures read as ratios.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "board/grid.h"
#include "board/grid_spawner.h"
#include "board/tile_pool.h"
#include "platform/random.h"
#include "platform/session.h"
#include "turn/input_processor_match3.h"
#include "turn/map_condition_checker_match2x2.h"
#include "turn/map_condition_checker_match3.h"
#include "turn/map_controller.h"

namespace orchard {
namespace {

constexpr int kWidth = 9;
constexpr int kHeight = 8;
constexpr std::string_view kLetters = "BGOPRY";  // colour order

// Diagonal stripes of three colours: no swap makes a run or a square.
const std::vector<std::string> kDeadBoard{
    "RGBRGBRGB", "GBRGBRGBR", "BRGBRGBRG", "RGBRGBRGB",
    "GBRGBRGBR", "BRGBRGBRG", "RGBRGBRGB", "GBRGBRGBR",
};
// The same with one move left, at the top right: the last cells to be searched.
const std::vector<std::string> kLateMoveBoard{
    "RGBRGBRGG", "GBRGBRGBR", "BRGBRGBRG", "RGBRGBRGB",
    "GBRGBRGBR", "BRGBRGBRG", "RGBRGBRGB", "GBRGBRGBR",
};

std::vector<std::string> RandomBoard(std::uint64_t seed) {
  Random random(seed);
  std::vector<std::string> rows(kHeight, std::string(kWidth, ' '));
  for (auto& row : rows) {
    for (char& cell : row) cell = kLetters[static_cast<std::size_t>(random.Range(0, 5))];
  }
  return rows;
}

// A board built by the board's own cell factory, with the resolver and the
// checkers, and the same colours in a plain array (row 0 at the bottom).
class BenchBoard {
 public:
  explicit BenchBoard(const std::vector<std::string>& rowsTopFirst) {
    GridSpawner spawner(session);
    std::vector<Grid*> columnMajor(static_cast<std::size_t>(kWidth * kHeight), nullptr);
    for (int row = 0; row < kHeight; ++row) {
      const std::string& letters = rowsTopFirst[static_cast<std::size_t>(kHeight - 1 - row)];
      for (int column = 0; column < kWidth; ++column) {
        std::unique_ptr<Grid> cell = spawner.CreateNewGrid(
            nullptr, Vec3{static_cast<float>(column), static_cast<float>(row), 0.0f}, (row + column) % 2);
        cell->SetGridPosition({row, column});
        GridSpawner::CreateGridConnectedList(*cell, columnMajor, kWidth, kHeight, column, row);
        const int color = static_cast<int>(kLetters.find(letters[static_cast<std::size_t>(column)]));
        Tile& piece = pool.GetTile();
        piece.SetTileData(TileData(TileData::TileType::match_object, static_cast<TileData::TileColor>(color)));
        cell->SetTile(&piece, true);
        colors.push_back(color);
        map.gridList.push_back(std::move(cell));
      }
    }
  }

  Session session;
  TilePool pool{session};
  MapController map{session};
  InputProcessorMatch3 resolver{map};
  MapConditionCheckerMatch3 runChecker{map};
  MapConditionCheckerMatch2x2 squareChecker{map};
  std::vector<int> colors;
};

// The baselines: plain walks over the colour array.
int ColorAt(const std::vector<int>& colors, int column, int row) {
  if (column < 0 || column >= kWidth || row < 0 || row >= kHeight) return -1;
  return colors[static_cast<std::size_t>(row * kWidth + column)];
}

// Same-colour cells on each axis through the cell, and whether a 2x2 block of
// its colour holds it: the naive triple loop (cells, axes, steps).
int NaiveShapeAt(const std::vector<int>& colors, int column, int row) {
  const int color = ColorAt(colors, column, row);
  int best = 0;
  const int axes[2][2] = {{0, 1}, {1, 0}};
  for (const auto& axis : axes) {
    int count = 0;
    for (const int sign : {1, -1}) {
      for (int step = 1; ColorAt(colors, column + sign * step * axis[0], row + sign * step * axis[1]) == color; ++step) {
        ++count;
      }
    }
    best = std::max(best, count);
  }
  for (const int dx : {-1, 1}) {
    for (const int dy : {-1, 1}) {
      if (ColorAt(colors, column + dx, row) == color && ColorAt(colors, column, row + dy) == color &&
          ColorAt(colors, column + dx, row + dy) == color) {
        best = std::max(best, 2);
      }
    }
  }
  return best;
}

bool NaiveHasMove(std::vector<int>& colors) {
  for (int row = 0; row < kHeight; ++row) {
    for (int column = 0; column < kWidth; ++column) {
      for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}}) {
        const int column2 = column + dx;
        const int row2 = row + dy;
        if (ColorAt(colors, column2, row2) < 0) continue;
        int& a = colors[static_cast<std::size_t>(row * kWidth + column)];
        int& b = colors[static_cast<std::size_t>(row2 * kWidth + column2)];
        std::swap(a, b);
        const bool shape = NaiveShapeAt(colors, column, row) >= 2 || NaiveShapeAt(colors, column2, row2) >= 2;
        std::swap(a, b);
        if (shape) return true;
      }
    }
  }
  return false;
}

void BM_FindMatchInfoAtEveryCell(benchmark::State& state) {
  BenchBoard board(RandomBoard(7));
  std::vector<Grid*> matched;
  matched.reserve(32);
  for (auto _ : state) {
    int found = 0;
    for (const auto& cell : board.map.gridList) {
      matched.clear();
      found += board.resolver.FindMatchInfoAt(cell.get(), matched).lengthCount;
    }
    benchmark::DoNotOptimize(found);
  }
}
BENCHMARK(BM_FindMatchInfoAtEveryCell);

void BM_CheckHitInGridEveryCell(benchmark::State& state) {
  BenchBoard board(RandomBoard(7));
  for (auto _ : state) {
    int found = 0;
    for (const auto& cell : board.map.gridList) {
      found += board.runChecker.CheckHitInGrid(cell.get()) || board.squareChecker.CheckHitInGrid(cell.get());
    }
    benchmark::DoNotOptimize(found);
  }
}
BENCHMARK(BM_CheckHitInGridEveryCell);

void BM_BaselineScanEveryCell(benchmark::State& state) {
  BenchBoard board(RandomBoard(7));
  for (auto _ : state) {
    int found = 0;
    for (int row = 0; row < kHeight; ++row) {
      for (int column = 0; column < kWidth; ++column) found += NaiveShapeAt(board.colors, column, row);
    }
    benchmark::DoNotOptimize(found);
  }
}
BENCHMARK(BM_BaselineScanEveryCell);

void BM_CheckAvailableMoveLateMove(benchmark::State& state) {
  BenchBoard board(kLateMoveBoard);
  // The one move: the top row's seventh piece with the one below it.
  const Tile* expected = board.map.gridList[static_cast<std::size_t>(7 * kWidth + 6)]->GetTile();
  if (!board.runChecker.CheckAvailableMove() || board.map.helpTile1 != expected) {
    state.SkipWithError("the board's one move is not where it should be");
  }
  for (auto _ : state) benchmark::DoNotOptimize(board.runChecker.CheckAvailableMove());
}
BENCHMARK(BM_CheckAvailableMoveLateMove);

void BM_BaselineMoveSearchLateMove(benchmark::State& state) {
  BenchBoard board(kLateMoveBoard);
  for (auto _ : state) benchmark::DoNotOptimize(NaiveHasMove(board.colors));
}
BENCHMARK(BM_BaselineMoveSearchLateMove);

// The end-of-turn test on a dead board: both checkers search in full.
void BM_CheckAvailableMoveDeadBoard(benchmark::State& state) {
  BenchBoard board(kDeadBoard);
  if (board.runChecker.CheckAvailableMove() || board.squareChecker.CheckAvailableMove() || NaiveHasMove(board.colors)) {
    state.SkipWithError("the board is not dead");
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(board.runChecker.CheckAvailableMove() || board.squareChecker.CheckAvailableMove());
  }
}
BENCHMARK(BM_CheckAvailableMoveDeadBoard);

void BM_BaselineMoveSearchDeadBoard(benchmark::State& state) {
  BenchBoard board(kDeadBoard);
  for (auto _ : state) benchmark::DoNotOptimize(NaiveHasMove(board.colors));
}
BENCHMARK(BM_BaselineMoveSearchDeadBoard);

}  // namespace
}  // namespace orchard
