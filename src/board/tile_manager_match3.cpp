/*
 * Picks the next piece for a spawner cell from the first source that has entries: the cell's own
 * forced queue, the level's forced queue, the cell's spawn table, the cell's colours, then the
 * level's table and colours. InitData has to run first, since it copies the lists and turns colour
 * weights into running sums. Queues lose their front entry with each piece, and once one is empty
 * the next source takes over.
 */
#include "board/tile_manager_match3.h"

#include <algorithm>
#include <optional>

#include "board/grid.h"
#include "board/tile_names.h"
#include "platform/session.h"

namespace orchard {
namespace {

using TileType = TileData::TileType;
using TileColor = TileData::TileColor;

constexpr int kPercent = 100;

template <typename Record>
bool HasEntries(const LevelList<Record>& list) {
  return list.has_value() && !list->empty();
}

template <typename Record>
LevelList<Record> CopyIfAny(const LevelList<Record>& list) {
  return HasEntries(list) ? list : std::nullopt;
}

std::optional<TileColor> FruitColor(std::string_view name) {
  const std::optional<TileColor> color = ParseTileColor(name);
  // Honey parses as a colour but is refused here, so callers treat it like an unknown name.
  if (color == TileColor::honey) return std::nullopt;
  return color;
}

}  // namespace

TileManagerMatch3::ColorWeights::ColorWeights(const std::vector<P_Color>& colorList) {
  shareEnds.reserve(colorList.size());
  float running = 0.0f;
  // Weights 0.25 and 0.5 give ends of 25 and 75 and a range of 75.
  for (const P_Color& entry : colorList) {
    running += entry.value * static_cast<float>(kPercent);
    // A weight under a name that is no fruit colour still takes its share of draws.
    shareEnds.emplace_back(running, FruitColor(entry.color).value_or(TileColor::blue));
  }
  // Truncated, so weights that sum to less than a hundredth leave a range of 0 and nothing to
  // draw.
  range = static_cast<int>(running);
}

void TileManagerMatch3::InitData() {
  const Contance& level = session_.contance;
  spawnerList = CopyIfAny(level.LIST_OBJECT_18);
  spawnTableList = CopyIfAny(level.LIST_SPAWNTABLE);
  forcedSpawnQueueList = CopyIfAny(level.LIST_FORCEDSPAWNQUEUE);
  levelColors_ = level.LIST_COLOR ? ColorWeights(*level.LIST_COLOR) : ColorWeights();
  // Cleared before the early return, so weights from an earlier call cannot outlast their
  // spawners.
  spawnerColors_.clear();
  if (!spawnerList) return;
  for (const std::shared_ptr<P_Object_18>& record : *spawnerList) {
    // A null record or one without colours still gets an empty entry, because GetTileData finds
    // the weights by the record's index.
    spawnerColors_.push_back(record && HasEntries(record->listColor) ? ColorWeights(*record->listColor) : ColorWeights());
  }
}

TileData TileManagerMatch3::GetTileData(const Grid& grid) {
  TileData tileData(TileType::match_object, TileColor::blue);
  if (HasEntries(spawnerList)) {
    if (const std::shared_ptr<P_Object_18>* record = SpawnerRecordOf(grid)) {
      P_Object_18& spawner = **record;
      if (HasEntries(spawner.listForcedSpawn)) return TakeQueued(*spawner.listForcedSpawn, tileData);
      // The level's queue outranks the cell's own table and colours, which wait until it has run
      // dry.
      if (HasEntries(forcedSpawnQueueList)) return TakeQueued(*forcedSpawnQueueList, tileData);
      const bool ownColors = HasEntries(spawner.listColor);
      // The record pointer points into spawnerList, so the subtraction gives its index, which is
      // the same in spawnerColors_.
      const ColorWeights& colors =
          ownColors ? spawnerColors_[static_cast<std::size_t>(record - spawnerList->data())] : levelColors_;
      if (HasEntries(spawner.listSpawnTable)) return FromSpawnTable(*spawner.listSpawnTable, tileData, colors);
      if (ownColors) {
        tileData.tileColor = GetTileColorFromSpawnTable(colors);
        return tileData;
      }
    }
  }
  if (HasEntries(forcedSpawnQueueList)) return TakeQueued(*forcedSpawnQueueList, tileData);
  if (HasEntries(spawnTableList)) return FromSpawnTable(*spawnTableList, tileData, levelColors_);
  tileData.tileColor = GetTileColorFromSpawnTable(levelColors_);
  return tileData;
}

P_Object_18* TileManagerMatch3::CheckInLayer18(const Grid& grid) const {
  const std::shared_ptr<P_Object_18>* record = SpawnerRecordOf(grid);
  return record != nullptr ? record->get() : nullptr;
}

const std::shared_ptr<P_Object_18>* TileManagerMatch3::SpawnerRecordOf(const Grid& grid) const {
  if (!spawnerList) return nullptr;
  for (const std::shared_ptr<P_Object_18>& record : *spawnerList) {
    // The first record at the cell wins, and its address holds only until spawnerList changes.
    if (record && record->row == grid.gridPosition.row && record->column == grid.gridPosition.column) return &record;
  }
  return nullptr;
}

TileData TileManagerMatch3::TakeQueued(std::vector<P_ForcedSpawnQueue>& queue, TileData tileData) {
  // Copied, because the erase would invalidate a reference to the front.
  const P_ForcedSpawnQueue entry = queue.front();
  queue.erase(queue.begin());
  return GetTileDataByPQueue(entry, tileData);
}

TileData TileManagerMatch3::FromSpawnTable(const std::vector<P_SpawnTable>& table, TileData tileData,
                                           const ColorWeights& colors) {
  return GetTileDataBySpawnTable(session_.random.Pick(table), tileData, colors);
}

TileData TileManagerMatch3::GetTileDataByPQueue(const P_ForcedSpawnQueue& pQueue, TileData tileData) {
  tileData.tileType = GetTileType(pQueue.type_ForcedSpawnQueue);
  // An unknown name draws by the level's weights, even at a spawner with its own colours.
  tileData.tileColor = GetTileColor(pQueue.value_ForcedSpawnQueue);
  return tileData;
}

TileData TileManagerMatch3::GetTileDataBySpawnTable(const P_SpawnTable& spawnTable, TileData tileData,
                                                    const ColorWeights& colors) {
  const int draw = session_.random.Range(0, kPercent);
  // The draw is 0 to 99, so a chance of 0.25 wins on 0 to 24, a chance of 1 on every draw and 0 on
  // none.
  if (spawnTable.value_SpawnTable * static_cast<float>(kPercent) > static_cast<float>(draw)) {
    tileData.tileType = GetTileType(spawnTable.type_SpawnTable);
    tileData.data = std::max(spawnTable.data, 1);
    return tileData;
  }
  tileData.tileType = TileType::match_object;
  tileData.tileColor = GetTileColorFromSpawnTable(colors);
  return tileData;
}

TileType TileManagerMatch3::GetTileType(std::string_view name) {
  switch (ParseTileType(name).value_or(TileType::match_object)) {
    case TileType::bee:
      return TileType::bee;
    case TileType::ice_cube:
      return TileType::ice_cube;
    case TileType::muffin:
      return TileType::muffin;
    case TileType::coconut_1:
      return TileType::coconut_1;
    case TileType::coconut_2:
      return TileType::coconut_2;
    default:
      return TileType::match_object;
  }
}

TileColor TileManagerMatch3::GetTileColor(std::string_view name) {
  if (const std::optional<TileColor> color = FruitColor(name)) return *color;
  return GetTileColorFromSpawnTable(levelColors_);
}

TileColor TileManagerMatch3::GetTileColorFromSpawnTable(const std::vector<P_Color>& colorList) {
  return GetTileColorFromSpawnTable(ColorWeights(colorList));
}

TileColor TileManagerMatch3::GetTileColorFromSpawnTable(const ColorWeights& colors) {
  if (colors.range <= 0) return TileColor::blue;
  const auto draw = static_cast<float>(session_.random.Range(0, colors.range));
  // With ends 25 and 75, draws 0 to 24 take the first colour and 25 to 74 the second. An entry of
  // weight 0 adds no width to the range, so it is never taken.
  for (const auto& [shareEnd, color] : colors.shareEnds) {
    if (shareEnd > draw) return color;
  }
  return TileColor::blue;
}

}  // namespace orchard
