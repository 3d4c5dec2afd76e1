/*
 * Builds a rectangular board of linked cells and puts pool pieces into it. A cell's place in
 * gridList is row * width + column, and both the linking and the later lookup by column and row
 * depend on that order.
 */
#include "board_fixture.h"

#include <algorithm>

namespace orchard {

void BuildGridList(Session& session, MapController& map, int width, int height) {
  map.gridList.clear();
  // Gives null outside the rectangle and for cells not built yet. The column needs its own check:
  // at width 3, column 3 of row 0 would otherwise find index 3, which is column 0 of row 1.
  const auto at = [&](int column, int row) -> Grid* {
    if (column < 0 || column >= width || row < 0 || row >= height) return nullptr;
    const auto index = static_cast<std::size_t>(row * width + column);
    return index < map.gridList.size() ? map.gridList[index].get() : nullptr;
  };
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column) {
      auto cell = std::make_unique<Grid>(session);
      cell->SetGridPosition({row, column});
      // Centres the board on the origin: width 3 puts the columns at -1, 0 and 1, width 2 at -0.5
      // and 0.5.
      cell->node.SetLocalPosition({static_cast<float>(column) - static_cast<float>(width - 1) * 0.5f,
                                   static_cast<float>(row) - static_cast<float>(height - 1) * 0.5f, 0.0f});
      cell->connectedList.fill(nullptr);
      map.gridList.push_back(std::move(cell));
      Grid* self = map.gridList.back().get();
      for (int dir = 1; dir < Grid::DIR_NUM; ++dir) {
        const Vec3 step = Grid::GetMapStepWithDirection(static_cast<Direction>(dir));
        Grid* neighbour = dir == static_cast<int>(Direction::CENTER)
                              ? self
                              : at(column + static_cast<int>(step.x), row + static_cast<int>(step.y));
        // A neighbour that comes later in board order is still missing here; it makes both links
        // when its own turn comes.
        if (neighbour == nullptr) continue;
        self->connectedList[static_cast<std::size_t>(dir)] = neighbour;
        // The way back is DIR_NUM - dir, so opposite directions must add up to DIR_NUM.
        neighbour->connectedList[static_cast<std::size_t>(Grid::DIR_NUM - dir)] = self;
      }
    }
  }
}

BoardFixture::BoardFixture(int width, int height) : width_(width) { BuildGridList(session, map, width, height); }

Grid& BoardFixture::At(int column, int row) {
  return *map.gridList.at(static_cast<std::size_t>(row * width_ + column));
}

void BoardFixture::MakeHole(int column, int row) {
  At(column, row)
      .SetGridData(GridData::GridType::NULL_GRID, GridData::GridStaticType::NORMAL_GRID,
                   GridData::GridDynamicType::NORMAL_GRID);
}

Tile& BoardFixture::Loose(TileData::TileType type, TileData::TileColor color, int data) {
  Tile& tile = pool.NewTile();
  tile.SetTileData(TileData(type, TileData::TileModifierType::none, color, data));
  return tile;
}

Tile& BoardFixture::Place(int column, int row, TileData::TileType type, TileData::TileColor color, int data) {
  Tile& tile = Loose(type, color, data);
  At(column, row).SetTile(&tile, true);
  return tile;
}

int BoardFixture::ClipCount(const std::string& clip) const {
  // Kept in a local because Sounds returns a new vector on each call, and begin and end must
  // belong to the same one.
  const std::vector<std::string> clips = Sounds();
  return static_cast<int>(std::count(clips.begin(), clips.end(), clip));
}

}  // namespace orchard
