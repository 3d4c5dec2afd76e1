/*
 * A plain record of what a cell is: hole or not, its fitting, its colour mark and the layer under
 * its piece. Its setter overwrites all five fields together, so nothing of the former state stays
 * behind.
 */
#pragma once

namespace orchard {

// The kinds of a cell and the strength of the layer under its piece.
struct GridData {
  enum class GridType : int { NORMAL_GRID = 0, NULL_GRID = 1 };
  enum class GridStaticType : int { NORMAL_GRID = 0, SPAWNER_GRID = 1, PORTAL_GRID = 2 };
  enum class GridColorType : int {
    BLUE_GRID = 0,
    GREEN_GRID = 1,
    ORANGE_GRID = 2,
    PURPLE_GRID = 3,
    RED_GRID = 4,
    YELLOW_GRID = 5,
    NONE = 6,
  };
  enum class GridDynamicType : int { NORMAL_GRID = 0, HONEY_GRID = 1, ICE_GRID = 2, CRACKER_GRID = 3 };

  GridType gridType = GridType::NORMAL_GRID;
  GridStaticType gridStaticType = GridStaticType::NORMAL_GRID;
  GridColorType gridColorType = GridColorType::NONE;
  GridDynamicType gridDynamicType = GridDynamicType::NORMAL_GRID;
  // Cracker and ice pictures go by this number. The three-argument Grid::SetGridData stores -1
  // here, and a cracker hit stops below 1.
  int gridDynamicData = 0;

  void SetGridData(GridType gtype, GridStaticType gStaticType, GridDynamicType gDynamicType, int dynamicData,
                   GridColorType gColor) {
    gridType = gtype;
    gridStaticType = gStaticType;
    gridDynamicType = gDynamicType;
    gridDynamicData = dynamicData;
    gridColorType = gColor;
  }
};

}  // namespace orchard
