#include "sim/board_snapshot.h"

#include "board/tile.h"
#include "turn/board_walk.h"
#include "turn/map_controller.h"

namespace orchard::sim {
namespace {

std::uint16_t KeyOf(int value) { return static_cast<std::uint16_t>(value + 1); }

}  // namespace

void BoardSnapshot::Take(const MapController& map) {
  const auto& grids = map.gridList;
  const GridPosition last = grids.empty() ? GridPosition{-1, -1} : grids.back()->gridPosition;
  width_ = last.column + 1;
  height_ = last.row + 1;
  stride_ = width_ + 2;
  const auto size = static_cast<std::size_t>(stride_ * (height_ + 2));
  grids_.assign(size, nullptr);
  pieces_.assign(size, nullptr);
  free_.assign(size, 0);
  byColor_.assign(size, kNone);
  byType_.assign(size, kNone);
  for (int dir = 0; dir < Grid::DIR_NUM; ++dir) {
    const Vec3 step = Grid::GetMapStepWithDirection(static_cast<Direction>(dir));
    step_[static_cast<std::size_t>(dir)] = static_cast<int>(step.y) * stride_ + static_cast<int>(step.x);
  }
  for (const auto& grid : grids) {
    const std::size_t at = Index(At(*grid));
    grids_[at] = grid.get();
    const Tile* piece = PieceOf(grid.get());
    if (piece == nullptr) continue;
    pieces_[at] = piece;
    free_[at] = piece->isSwappable && !piece->isMoving && !piece->isOnClearingProcess;
    if (!piece->isHit) continue;
    if (piece->isColored) byColor_[at] = KeyOf(static_cast<int>(piece->tileData.tileColor));
    byType_[at] = KeyOf(static_cast<int>(piece->tileData.tileType));
  }
}

}  // namespace orchard::sim
