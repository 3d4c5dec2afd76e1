#pragma once
// The level store: the loaded level's records, the level number, the running
// score and the end-of-level flags. One per session.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "level/level_records.h"

namespace orchard {

// A list that has never been created in this session is absent (nullopt);
// readers treat an absent list like an empty one.
template <typename Record>
using LevelList = std::optional<std::vector<Record>>;

struct Contance {
  int width = 0;
  int height = 0;
  LevelList<P_SpawnTable> LIST_SPAWNTABLE;
  LevelList<P_ForcedSpawnQueue> LIST_FORCEDSPAWNQUEUE;
  LevelList<P_Object> LIST_OBJECT;
  LevelList<P_Goal_Object> LIST_GOAL_OBJECT;
  LevelList<P_Conveyor_Belt> LIST_CONVEYOR_BELT;
  LevelList<P_Conveyor> LIST_OBJECT_CONVEYOR;
  LevelList<P_Color_Grid> LIST_OBJECT_GRID_COLOR;
  LevelList<P_Popsicle> LIST_POPSICLE;
  LevelList<P_Object> LIST_OBJECT_ICE;
  LevelList<P_Object> LIST_OBJECT_CRACKER;
  LevelList<P_Object> LIST_OBJECT_HONEY;
  LevelList<Index> LIST_INDEX_BLOCKER;
  LevelList<P_Color> LIST_COLOR;
  LevelList<std::shared_ptr<P_Object_18>> LIST_OBJECT_18;
  LevelList<P_Portal> LIST_PORTAL_INFO_18;
  std::array<int, 3> SCORES{};
  int SCORE = 0;
  std::string TITLE;
  std::string MODE;
  P_BossScripts bossScripts;
  float bossMaxHealth = 0;
  int popsiclesToCollect = 0;
  int LIMIT = 0;
  int EPISODE = 0;
  int CRACK = 0;
  int NUMBER_LEVEL = 57;
  bool GAME_PAUSE = false;
  bool GAME_WIN = false;
  bool GAME_LOSE = false;

  // Animation and item names used by the characters, the boss and the goals.
  static constexpr std::string_view AN_KEM = "eat";
  static constexpr std::string_view AN_BANH = "eat";
  static constexpr std::string_view DI = "walk";
  static constexpr std::string_view NGOI = "idle";
  static constexpr std::string_view THANG = "win";
  static constexpr std::string_view THANG_Boss = "win";
  static constexpr std::string_view THUA_Boss = "die";
  static constexpr std::string_view THUA = "idle";
  static constexpr std::string_view TRUNG_NUOC_QUA = "trungdan";
  static constexpr std::string_view TUNG_VAT_CAN = "idle";
  static constexpr std::string_view orderDone = "smile";
  static constexpr std::string_view HONEY = "honey";
  static constexpr std::string_view MUFFIN = "muffin";
  static constexpr std::string_view COW = "cow";
  static constexpr std::string_view COCONUT = "coconut_2";
  static constexpr std::string_view YOGURT = "yogurt";

  // Clears the scalars and the boss script; leaves the lists, the level
  // number and the three flags alone.
  void ResetData();
  // Empties every list that exists; absent lists stay absent.
  void EmptyLists();
  // Takes the level of a store read once for many games: every record and
  // scalar, the spawner records copied (a game uses up their queues); the
  // level number and the three flags stay. Into a fresh store this leaves what
  // reading the level's text would.
  void CopyLevelFrom(const Contance& read);
};

}  // namespace orchard
