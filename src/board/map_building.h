#pragma once
// Builds the level's board when the level scene starts: reads the level file,
// hands the turn engine its processing objects, makes the cells, puts in the
// starting pieces and re-rolls their random colours until the board has no
// match and a move, lays the layers, colour marks, fittings and spawners,
// draws the outline, and hands the board to the turn engine.
#include <string_view>
#include <vector>

#include "board/grid_data.h"
#include "level/contance.h"
#include "level/level_records.h"
#include "platform/scene_node.h"

namespace orchard {

class BorderPainter;
class Grid;
class GridSpawner;
class IGameInputControl;
class IGameInputProcessor;
class IMapConditionChecker;
class MapController;
class PoolingManager;
class ReadJson;
class Session;
class TileManagerMatch3;
class TileSpawner;
class TouchInputHandler;

class MapBuilding {
 public:
  explicit MapBuilding(Session& session) : session_(session) {}

  MapController* mapController = nullptr;
  ReadJson* jsonParser = nullptr;
  GridSpawner* gridSpawner = nullptr;
  TileSpawner* tileSpawner = nullptr;
  PoolingManager* poolingManager = nullptr;
  BorderPainter* borderPainter = nullptr;
  // The turn engine's processing objects, made by the scene for this level.
  TileManagerMatch3* tileManager = nullptr;
  IMapConditionChecker* mapConditionChecker = nullptr;
  IMapConditionChecker* mapConditionCheckerMatch2x2 = nullptr;
  IGameInputProcessor* gameInputProcessor = nullptr;
  IGameInputControl* gameInputControl = nullptr;
  TouchInputHandler* touchInputHandler = nullptr;

  int level = 0;
  // The parent of every cell; its origin is the board's centre.
  SceneNode gridContainer{"gridContainer"};
  // Cells with a colour mark, each once.
  std::vector<Grid*> listColorGrid;

  // The level of Contance.NUMBER_LEVEL, read from its text resource.
  void LoadLevel();
  void ReadMapData(std::string_view text, int level);
  // A level read once for many games, played as Contance.NUMBER_LEVEL.
  void UseLevel(const Contance& read);
  // The whole build, in order.
  void Start();
  // Reshuffles the board's plain pieces (a test control).
  void TestResetBoard();

  // The board actually built: a size outside 9 x 8 is taken as 9 x 8.
  int BoardWidth() const { return width_; }
  int BoardHeight() const { return height_; }
  // Re-roll passes the starting board needed; above MAX_RESET it was kept as it was.
  int RerollCount() const { return rerollCount_; }

  // Build steps.
  void CreateGridContainer(int width, int height);
  void FillTilesForGrids();
  void CheckValidFillTiles();
  void FillIcesForGrids();
  void FillCrackersForGrids();
  void FillHoneyForGrids();
  void FillColorForGrids();
  void CreateConveyors();
  void CreateConveyorBelts();
  void CreatePortals();
  void SetSpawnersForGrids();
  void CreatePopsicles();

 private:
  // How a re-roll pass treats a starting piece whose record draws its colour:
  // the record applied again, or only the colour drawn when that is all it
  // would change, for "any" straight from the level's colours.
  enum class Reroll { Record, Color, AnyColor };
  struct RerolledPiece {
    Grid* grid;
    const P_Object* record;
    Reroll reroll;
  };
  std::vector<RerolledPiece> RerolledPieces() const;
  // The playable cell a record names. A cell outside the board is logged
  // under `section`; a hole is passed over silently. None in both cases.
  Grid* RecordGrid(std::string_view section, int column, int row);
  Grid* PlayableGrid(int column, int row) const;
  // Gives the cell's piece back to the pool.
  void ReturnPiece(Grid& grid);
  void FillLayer(std::string_view section, const LevelList<P_Object>& records, std::string_view layerName,
                 GridData::GridDynamicType layer);

  Session& session_;
  int width_ = 0;
  int height_ = 0;
  int rerollCount_ = 0;
};

}  // namespace orchard
