// A 9x8 board full of specials set off by one: the whole chain of blasts,
// then the session run on its virtual clock until every clear and effect has
// ended. Beside it, a plain flood over a kind array marking the same areas.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "board/grid.h"
#include "board/tile_pool.h"
#include "goals/count_star_level.h"
#include "level/game_constants.h"
#include "pieces/effect_controller.h"
#include "platform/session.h"
#include "turn/game_play_controller.h"
#include "turn/map_controller.h"
#include "run_until_still.h"

namespace orchard {
namespace {

using TileType = TileData::TileType;

// Two benchmarks start from the same layout of specials, given by KindAt, and both set off the
// corner (0, 0). The first refills a real board untimed, then times the blast and the session's
// events until none is left. The second keeps only kinds, a mark per cell and a stack of cells
// still to fire, so it shows the cost of the bare reach without pieces, score or clock. Cells are
// stored row by row in both, at row * kWidth + column.
constexpr int kWidth = 9;
constexpr int kHeight = 8;
// The order matters: KindAt picks by (column + 2 * row) % 4, so the corner (0, 0) is a row_breaker
// and (0, 1), at index 2, a bomb_breaker.
constexpr std::array<TileType, 4> kKinds{TileType::row_breaker, TileType::column_breaker, TileType::bomb_breaker,
                                         TileType::x_breaker};

// The special standing on a cell: every kind in turn along rows and columns.
TileType KindAt(int column, int row) { return kKinds[static_cast<std::size_t>((column + 2 * row) % 4)]; }

// The map's gridList owns the cells, while the links between them are plain pointers. The session
// is declared first because the other members are built from it, and so it is also destroyed last.
class SpecialsBoard {
 public:
  SpecialsBoard() {
    map.countStar = &score;
    map.gamePlayController = &loop;
    for (int row = 0; row < kHeight; ++row) {
      for (int column = 0; column < kWidth; ++column) {
        auto cell = std::make_unique<Grid>(session);
        cell->SetGridPosition({row, column});
        cell->node.SetLocalPosition({static_cast<float>(column), static_cast<float>(row), 0.0f});
        // Link fills in only neighbours that exist, so slots pointing off the board stay null.
        cell->connectedList.fill(nullptr);
        map.gridList.push_back(std::move(cell));
      }
    }
    // Linking needs a second pass: At looks cells up in gridList, and a cell's upper neighbour is
    // not there yet while its own row is being built.
    for (int row = 0; row < kHeight; ++row) {
      for (int column = 0; column < kWidth; ++column) Link(column, row);
    }
  }

  Grid& At(int column, int row) { return *map.gridList[static_cast<std::size_t>(row * kWidth + column)]; }

  void Fill() {
    for (int row = 0; row < kHeight; ++row) {
      for (int column = 0; column < kWidth; ++column) {
        Tile& tile = pool.GetTile();
        tile.SetTileData(TileData(KindAt(column, row), static_cast<TileData::TileColor>((column + row) % 6)));
        At(column, row).SetTile(&tile, true);
      }
    }
    // Each cell has a piece again, so no entry left in this list may carry over into the next
    // chain.
    map.emptyGrids.clear();
  }

  // Fires the corner special and lets everything run out; the points scored.
  int Chain() {
    // Without the reset, the result would add up over the iterations.
    session.contance.SCORE = 0;
    map.ExecuteTile(At(0, 0).GetTile(), &At(0, 0), false, false);
    // The virtual clock jumps from event to event, so delays inside the chain cost no waiting. A
    // call that kept rescheduling itself would keep this from returning.
    RunUntilStill(session);
    return session.contance.SCORE;
  }

  Session session;
  CountStarLevel score{session};
  EffectController effects{session};
  TilePool pool{session};
  MapController map{session};
  GamePlayController loop{session};

 private:
  void Link(int column, int row) {
    Grid& cell = At(column, row);
    // Starts at 1, so slot 0 is never linked.
    for (int dir = 1; dir < Grid::DIR_NUM; ++dir) {
      const Vec3 step = Grid::GetMapStepWithDirection(static_cast<Direction>(dir));
      const int c = column + static_cast<int>(step.x);
      const int r = row + static_cast<int>(step.y);
      if (c >= 0 && c < kWidth && r >= 0 && r < kHeight) cell.connectedList[static_cast<std::size_t>(dir)] = &At(c, r);
    }
  }
};

void BM_SpecialsChain(benchmark::State& state) {
  SpecialsBoard board;
  int score = 0;
  for (auto _ : state) {
    // Refilling is kept out of the measured time; only the chain counts.
    state.PauseTiming();
    board.Fill();
    state.ResumeTiming();
    score = board.Chain();
    benchmark::DoNotOptimize(score);
  }
  // The last chain's points, a plain value and not a rate, so a change in what the chain does
  // shows beside its time.
  state.counters["score"] = score;
}
BENCHMARK(BM_SpecialsChain)->Unit(benchmark::kMicrosecond);

// The same chain over a plain kind array: each special marks its area and
// the specials it reaches are fired in turn.
struct Flood {
  std::array<TileType, kWidth * kHeight> kind{};
  std::array<bool, kWidth * kHeight> gone{};
  std::vector<int> pending;

  bool Inside(int column, int row) const { return column >= 0 && column < kWidth && row >= 0 && row < kHeight; }
  // Callers must pass a cell on the board: column 9 of row 0 would become index 9, which is column
  // 0 of row 1.
  void Hit(int column, int row) {
    const int index = row * kWidth + column;
    if (gone[static_cast<std::size_t>(index)]) return;
    // Marked when queued, not when fired, so a cell enters the stack at most once. That ends the
    // loop in Run even though specials reach each other.
    gone[static_cast<std::size_t>(index)] = true;
    pending.push_back(index);
  }
  void Line(int column, int row, int dc, int dr) {
    // Begins one step away from the special and stops at the board's edge.
    for (int c = column + dc, r = row + dr; Inside(c, r); c += dc, r += dr) Hit(c, r);
  }
  int Run() {
    // Run leaves kind untouched and resets the rest, so each call repeats the same work. Clearing
    // the vector keeps its capacity, which spares later runs the allocation.
    gone.fill(false);
    pending.clear();
    Hit(0, 0);
    int fired = 0;
    while (!pending.empty()) {
      // Last in, first out; the order does not change which cells are reached, and so not the
      // count either.
      const int index = pending.back();
      pending.pop_back();
      ++fired;
      const int column = index % kWidth;
      const int row = index / kWidth;
      switch (kind[static_cast<std::size_t>(index)]) {
        case TileType::row_breaker:
          Line(column, row, -1, 0);
          Line(column, row, 1, 0);
          break;
        case TileType::column_breaker:
          Line(column, row, 0, 1);
          Line(column, row, 0, -1);
          break;
        case TileType::bomb_breaker:
          for (int dr = -2; dr <= 2; ++dr) {
            for (int dc = -2; dc <= 2; ++dc) {
              // A diamond of 12 cells: an offset of (1, 1) has distance 2 and is hit, (2, 1) has
              // distance 3 and is not.
              const int distance = std::abs(dc) + std::abs(dr);
              if (distance >= 1 && distance <= 2 && Inside(column + dc, row + dr)) Hit(column + dc, row + dr);
            }
          }
          break;
        // Of the kinds in kKinds only x_breaker is left for this branch: its four diagonals.
        default:
          for (const auto& [dc, dr] : std::array<std::pair<int, int>, 4>{{{-1, 1}, {1, 1}, {1, -1}, {-1, -1}}}) {
            Line(column, row, dc, dr);
          }
          break;
      }
    }
    return fired;
  }
};

void BM_PlainFlood(benchmark::State& state) {
  Flood flood;
  for (int row = 0; row < kHeight; ++row) {
    for (int column = 0; column < kWidth; ++column) flood.kind[static_cast<std::size_t>(row * kWidth + column)] = KindAt(column, row);
  }
  int fired = 0;
  for (auto _ : state) {
    fired = flood.Run();
    benchmark::DoNotOptimize(fired);
  }
  // With this layout the flood reaches the whole board, so the count is 72.
  state.counters["fired"] = fired;
}
BENCHMARK(BM_PlainFlood);

}  // namespace
}  // namespace orchard
