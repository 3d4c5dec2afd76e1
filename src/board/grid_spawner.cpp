/*
 * Makes cells, links them to their neighbours and sets the pictures they show. A cell is created
 * first, then entered in the board's array by CreateGridConnectedList, which links it to the cells
 * already there. SetGridProperties has to come before SetGridStaticRender, because the colour mark
 * is read from the record it stores.
 */
#include "board/grid_spawner.h"

#include <string>

#include "board/cell_block.h"
#include "board/grid.h"
#include "board/grid_pictures.h"
#include "platform/session.h"

namespace orchard {
namespace {

using ColorType = GridData::GridColorType;
using ColorSpriteIndex = GridSpawner::ColorSpriteIndex;

// The two enums number the colours differently, so a cast would not do: RED_GRID is 4 as a mark
// but 1 as a sprite index, and BLUE_GRID is 0 but 3.
ColorSpriteIndex ColorSpriteOf(ColorType mark) {
  switch (mark) {
    case ColorType::RED_GRID:
      return ColorSpriteIndex::RED_GRID_INDEX;
    case ColorType::GREEN_GRID:
      return ColorSpriteIndex::GREEN_GRID_INDEX;
    case ColorType::BLUE_GRID:
      return ColorSpriteIndex::BLUE_GRID_INDEX;
    case ColorType::ORANGE_GRID:
      return ColorSpriteIndex::ORANGE_GRID_INDEX;
    case ColorType::YELLOW_GRID:
      return ColorSpriteIndex::YELLOW_GRID_INDEX;
    case ColorType::PURPLE_GRID:
      return ColorSpriteIndex::PURPLE_GRID_INDEX;
    case ColorType::NONE:
      break;
  }
  return ColorSpriteIndex::NONE_GRID_INDEX;
}

bool Inside(int colNumber, int rowNumber, int px, int py) {
  return px >= 0 && px < colNumber && py >= 0 && py < rowNumber;
}

}  // namespace

std::unique_ptr<Grid> GridSpawner::CreateNewGrid(SceneNode* parent, Vec3 position, int mainSpriteGridIndex) {
  // Checked before anything is made, since PlaceGrid indexes mainSpriteGrid without a test of its
  // own.
  if (!HasBackground(mainSpriteGridIndex)) return nullptr;
  auto grid = std::make_unique<Grid>(session_, drawsPictures);
  PlaceGrid(*grid, parent, position, mainSpriteGridIndex);
  return grid;
}

std::unique_ptr<Grid> GridSpawner::CreateNewGrid(CellBlock& block, SceneNode* parent, Vec3 position,
                                                 int mainSpriteGridIndex) {
  if (!HasBackground(mainSpriteGridIndex)) return nullptr;
  std::unique_ptr<Grid> grid = block.NewGrid(session_, drawsPictures);
  PlaceGrid(*grid, parent, position, mainSpriteGridIndex);
  return grid;
}

bool GridSpawner::HasBackground(int mainSpriteGridIndex) const {
  if (mainSpriteGridIndex >= 0 && static_cast<std::size_t>(mainSpriteGridIndex) < mainSpriteGrid.size()) return true;
  session_.log.LogError("CreateNewGrid: no cell background " + std::to_string(mainSpriteGridIndex));
  return false;
}

void GridSpawner::PlaceGrid(Grid& grid, SceneNode* parent, Vec3 position, int mainSpriteGridIndex) const {
  // The parent comes first: scale and position are local to it and replace whatever the change of
  // parent left.
  grid.node.SetParent(parent);
  grid.node.SetLocalScale(Vec3{1.0f, 1.0f, 1.0f});
  grid.node.SetLocalPosition(position);
  if (grid.mainRender != nullptr) {
    grid.mainRender->sprite = mainSpriteGrid[static_cast<std::size_t>(mainSpriteGridIndex)];
  }
}

void GridSpawner::CreateGridConnectedList(Grid& grid, std::vector<Grid*>& gridArray, int width, int height, int px,
                                          int py) {
  // With height 9, column 2 and row 3 go to entry 21. The index is not checked, so the place must
  // lie inside the array. Storing the cell before ConnectGrid also lets direction 5 find the cell
  // itself.
  gridArray[static_cast<std::size_t>(px * height + py)] = &grid;
  grid.connectedList.fill(nullptr);
  ConnectGrid(grid, gridArray, width, height, px, py);
}

void GridSpawner::ConnectGrid(Grid& grid, std::vector<Grid*>& gridArray, int colNumber, int rowNumber, int px,
                              int py) {
  for (int dir = 1; dir < Grid::DIR_NUM; ++dir) {
    int x = px;
    int y = py;
    GetDirectionInDir(px, py, static_cast<Direction>(dir), x, y);
    Grid* neighbour = GetGridInArray(gridArray, colNumber, rowNumber, x, y);
    if (neighbour == nullptr) continue;
    grid.connectedList[static_cast<std::size_t>(dir)] = neighbour;
    // Opposite directions add up to 10, so slot 2 here pairs with slot 8 there. Writing both sides
    // lets cells join in any order: a later cell completes the links of the earlier ones.
    neighbour->connectedList[static_cast<std::size_t>(Grid::DIR_NUM - dir)] = &grid;
  }
}

Grid* GridSpawner::GetGridInArray(const std::vector<Grid*>& gridArray, int colNumber, int rowNumber, int px, int py) {
  // Row and column are tested before the index, which could look valid for a place off the board:
  // with 9 rows, column 1 and row -1 give entry 8, the top of column 0.
  if (!Inside(colNumber, rowNumber, px, py)) return nullptr;
  const auto index = static_cast<std::size_t>(px * rowNumber + py);
  return index < gridArray.size() ? gridArray[index] : nullptr;
}

// Column and row are worked out separately, so a diagonal changes both: BOTTOM_LEFT of (2, 3) is
// (1, 2). Values that name no direction give the place itself.
void GridSpawner::GetDirectionInDir(int x, int y, Direction dir, int& outx, int& outy) {
  outx = x;
  outy = y;
  switch (dir) {
    case Direction::BOTTOM_LEFT:
    case Direction::LEFT:
    case Direction::TOP_LEFT:
      outx = x - 1;
      break;
    case Direction::BOTTOM_RIGHT:
    case Direction::RIGHT:
    case Direction::TOP_RIGHT:
      outx = x + 1;
      break;
    default:
      break;
  }
  switch (dir) {
    case Direction::TOP_LEFT:
    case Direction::TOP:
    case Direction::TOP_RIGHT:
      outy = y + 1;
      break;
    case Direction::BOTTOM_LEFT:
    case Direction::BOTTOM:
    case Direction::BOTTOM_RIGHT:
      outy = y - 1;
      break;
    default:
      break;
  }
}

void GridSpawner::SetGridProperties(Grid& grid, const GridData& gridData) {
  grid.SetGridData(gridData);
  SetGridDynamicRender(grid);
}

void GridSpawner::SetGridStaticRender(Grid& grid) {
  if (grid.staticRender == nullptr) return;
  // NONE maps to entry 0, so a cell that has lost its mark is overwritten too and keeps no old
  // colour.
  grid.staticRender->sprite = colorSpriteGrid[static_cast<std::size_t>(ColorSpriteOf(grid.gridData.gridColorType))];
}

}  // namespace orchard
