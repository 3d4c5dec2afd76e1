#pragma once
// Makes the board's cells and links them to their neighbours, and draws what
// a cell shows of itself: background, layer, colour mark.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "board/grid_data.h"
#include "level/direction.h"
#include "platform/vec3.h"

namespace orchard {

class CellBlock;
class Grid;
class SceneNode;
class Session;

class GridSpawner {
 public:
  enum class ColorSpriteIndex : int {
    NONE_GRID_INDEX = 0,
    RED_GRID_INDEX = 1,
    GREEN_GRID_INDEX = 2,
    BLUE_GRID_INDEX = 3,
    ORANGE_GRID_INDEX = 4,
    YELLOW_GRID_INDEX = 5,
    PURPLE_GRID_INDEX = 6,
  };

  explicit GridSpawner(Session& session) : session_(session) {}

  // Two backgrounds alternate like a checkerboard.
  std::array<std::string, 2> mainSpriteGrid{"grid_background_0", "grid_background_1"};
  // By ColorSpriteIndex; a cell without a mark shows nothing.
  std::array<std::string, 7> colorSpriteGrid{"",
                                             "grid_color_red",
                                             "grid_color_green",
                                             "grid_color_blue",
                                             "grid_color_orange",
                                             "grid_color_yellow",
                                             "grid_color_purple"};

  // Off, cells are made without the pictures only a window shows (background,
  // mark, layer, outline). Before the first cell.
  bool drawsPictures = true;

  // A cell under `parent` at local `position` with background `mainSpriteGridIndex`;
  // none (and a log line) for a background that does not exist.
  std::unique_ptr<Grid> CreateNewGrid(SceneNode* parent, Vec3 position, int mainSpriteGridIndex);
  // The same, in the next room of `block`.
  std::unique_ptr<Grid> CreateNewGrid(CellBlock& block, SceneNode* parent, Vec3 position, int mainSpriteGridIndex);

  // `gridArray` is column-major, colNumber x rowNumber: entry px * rowNumber + py.
  static void CreateGridConnectedList(Grid& grid, std::vector<Grid*>& gridArray, int width, int height, int px, int py);
  // Links the cell both ways to every neighbour already in the array.
  static void ConnectGrid(Grid& grid, std::vector<Grid*>& gridArray, int colNumber, int rowNumber, int px, int py);
  static Grid* GetGridInArray(const std::vector<Grid*>& gridArray, int colNumber, int rowNumber, int px, int py);
  static void GetDirectionInDir(int x, int y, Direction dir, int& outx, int& outy);

  // Replaces the cell's record and redraws its layer.
  void SetGridProperties(Grid& grid, const GridData& gridData);
  // The colour mark's picture.
  void SetGridStaticRender(Grid& grid);

 private:
  // Logs a background that does not exist.
  bool HasBackground(int mainSpriteGridIndex) const;
  void PlaceGrid(Grid& grid, SceneNode* parent, Vec3 position, int mainSpriteGridIndex) const;

  Session& session_;
};

}  // namespace orchard
