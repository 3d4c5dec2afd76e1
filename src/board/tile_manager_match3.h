#pragma once
// Decides what a spawner produces: its own forced queue, the level's forced
// queue, spawn tables with their chances, and colour weights. One per level;
// the forced queues are consumed as pieces come.
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "board/tile_data.h"
#include "level/contance.h"
#include "level/level_records.h"

namespace orchard {

class Grid;
class Session;

class TileManagerMatch3 {
 public:
  // A colour list made ready for drawing: each entry's share of the draws
  // ends at its running sum of weights in hundredths, summed in list order.
  struct ColorWeights {
    ColorWeights() = default;
    explicit ColorWeights(const std::vector<P_Color>& colorList);
    std::vector<std::pair<float, TileData::TileColor>> shareEnds;
    int range = 0;  // the draws are 0 to range - 1
  };

  explicit TileManagerMatch3(Session& session) : session_(session) {}

  // Copies of the level's lists; absent when the level has none. The spawner
  // records are shared with the level store, so their queues empty there too.
  LevelList<std::shared_ptr<P_Object_18>> spawnerList;
  LevelList<P_SpawnTable> spawnTableList;
  LevelList<P_ForcedSpawnQueue> forcedSpawnQueueList;

  // Also readies the level's and the spawners' colour weights: the lists
  // are read with the level and do not change in play.
  void InitData();
  // The next piece the spawner cell `grid` produces.
  TileData GetTileData(const Grid& grid);
  // The spawner record of the cell, or none.
  P_Object_18* CheckInLayer18(const Grid& grid) const;

  TileData GetTileDataByPQueue(const P_ForcedSpawnQueue& pQueue, TileData tileData);
  // The entry's kind with the entry's chance, else an ordinary piece coloured by `colors`.
  TileData GetTileDataBySpawnTable(const P_SpawnTable& spawnTable, TileData tileData, const ColorWeights& colors);
  // The kinds a spawner can make; any other name is an ordinary piece.
  static TileData::TileType GetTileType(std::string_view name);
  // A fruit colour by name; any other name draws one with the level's weights.
  TileData::TileColor GetTileColor(std::string_view name);
  // A colour drawn by weight; blue when there is nothing to draw from.
  TileData::TileColor GetTileColorFromSpawnTable(const std::vector<P_Color>& colorList);
  TileData::TileColor GetTileColorFromSpawnTable(const ColorWeights& colors);

 private:
  // The place of the cell's spawner record in spawnerList, or none.
  const std::shared_ptr<P_Object_18>* SpawnerRecordOf(const Grid& grid) const;
  TileData TakeQueued(std::vector<P_ForcedSpawnQueue>& queue, TileData tileData);
  TileData FromSpawnTable(const std::vector<P_SpawnTable>& table, TileData tileData, const ColorWeights& colors);

  Session& session_;
  ColorWeights levelColors_;
  // By spawnerList's order; empty for a spawner without colours of its own.
  std::vector<ColorWeights> spawnerColors_;
};

}  // namespace orchard
