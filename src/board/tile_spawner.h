#pragma once
// Brings pieces into existence and lets them fall: the starting pieces of a
// level with their random colours, the straight and diagonal drops, the
// refill from spawner cells, the check of a starting board and the reshuffle
// of a board without moves. The kinds of new pieces come from the tile manager.
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "level/direction.h"
#include "level/level_records.h"
#include "platform/vec3.h"

namespace orchard {

class Grid;
class LandingBatch;
class MapController;
class PoolingManager;
class Session;
class Tile;

class TileSpawner {
 public:
  explicit TileSpawner(Session& session) : session_(session) {}

  MapController* mapController = nullptr;
  PoolingManager* poolingManager = nullptr;

  // Colours still free for random groups, and the colour each group drew.
  std::vector<std::string> randomTileColorList;
  std::unordered_map<std::string, std::string> randomTileColorDict;
  Direction gravitationDirection = Direction::BOTTOM;
  // Board indices: the first cell of every fall segment, and every cell in drop order.
  std::vector<int> startedIndexList;
  std::vector<int> indexList;
  // The cells of the segment being refilled.
  std::vector<Grid*> processingGroup;
  // Segments the refill skips.
  std::vector<Grid*> ignoredGrids;

  // Empty, "any" and names beginning with "random" are drawn; the rest are colour names.
  static bool IsRandomColorName(std::string_view name);

  // The level's colours are free again for the random groups, and no group has one.
  void ResetRandomColors();
  void InitProcessData();
  void ConfigureIndexLists();

  // A new piece (not from the pool's idle ones) for a level record, under the
  // cell's content container at `position`; none without a cell or a type.
  Tile* CreateNewTile(Grid* grid, const P_Object& pObject, Vec3 position);
  // The colour a record's colour text stands for; empty when there is none to draw.
  std::string GetRandomTileColor(std::string_view randomName);
  // The record applied again to the cell's piece, with a newly drawn colour.
  void ReSetTileData(Grid* grid, const P_Object& pObject);

  // True when the board is not fit for play: it holds a match, or has no move.
  bool CheckInitialMatch();
  // Shuffles until the board is fit for play, at most 201 times; false when
  // it gave up, and the board is played as it is.
  bool ResetBoard(const std::vector<Grid*>& swappableGrids);
  // Exchanges the pieces of random pairs of cells, slots only.
  void RandomSwapTiles(const std::vector<Grid*>& swappableGrids);

  // The refill of every segment from its spawner; seconds until the last new piece lands.
  float SpawnTiles(Direction direction);
  float SpawnTileAtGridPatch(Grid& rootGrid, Direction direction);
  // One drop step of every empty cell (straight) or of every idle piece
  // (diagonal); the extra seconds the moves need after their own length.
  float ShrinkTiles(Direction direction, bool diagonalDrop);
  // A straight drop step, then the refill: the longer of their times. Made
  // as one step, their pieces share landings.
  float ShrinkAndSpawnTiles(Direction direction);
  float ShrinkTileAtGrid(Grid& rootGrid, Direction direction, bool& hasDropPortal);
  float ShrinkTileAtGridDiagonal(Grid& rootGrid, Direction direction);

 private:
  Grid* GridAt(int index) const;
  void ApplyRecord(Tile& tile, const P_Object& pObject);
  // The refill segment above `rootGrid` into processingGroup.
  void CollectSegment(Grid& rootGrid, Direction direction);
  // The pieces of one refill or drop step that land at one moment share `landings`.
  float SpawnTiles(Direction direction, LandingBatch& landings);
  float SpawnTileAtGridPatch(Grid& rootGrid, Direction direction, LandingBatch& landings);
  float ShrinkTiles(Direction direction, bool diagonalDrop, LandingBatch& landings);
  // The refill of one segment, its spawner last.
  float SpawnSegment(std::span<Grid* const> group, Direction direction, LandingBatch& landings);
  float ShrinkTileAtGrid(Grid& rootGrid, Direction direction, bool& hasDropPortal, LandingBatch& landings);
  float ShrinkTileAtGridDiagonal(Grid& rootGrid, Direction direction, LandingBatch& landings);
  bool IsIgnored(const Grid& cell) const;
  // Some idle piece could slide diagonally into an empty cell now.
  bool AnyDiagonalSlide(Direction direction) const;
  // The diagonal step of every idle piece, in drop order.
  void SlideAllDiagonally(Direction direction, LandingBatch& landings);
  // `train` is the piece's place in the refill train: without the portal it
  // would land after that many drop steps.
  float SpawnThroughPortal(Grid& cell, Tile& piece, Vec3 start, int train, Direction direction, const Grid& outlet,
                           const Grid& spawner, LandingBatch& landings);

  Session& session_;
  // Made with the index lists, as the board's segments do not change in play:
  // the cells of indexList that are no holes; every segment that ends in a
  // spawner (its cells in segmentCells_, from the root up to the spawner);
  // every playable cell.
  std::vector<Grid*> dropCells_;
  struct Segment {
    std::size_t first = 0;
    std::size_t size = 0;
  };
  std::vector<Segment> spawnSegments_;
  std::vector<Grid*> segmentCells_;
  std::vector<Grid*> playableCells_;
};

}  // namespace orchard
