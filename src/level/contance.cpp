/*
 * Clears and copies the level store. ResetData handles the scalars and EmptyLists the lists, so a
 * full clear needs both.
 */
#include "level/contance.h"

namespace orchard {
namespace {

template <typename Record>
void Empty(LevelList<Record>& list) {
  // The list stays present with no records; resetting the optional would make it absent.
  if (list) list->clear();
}

}  // namespace

void Contance::ResetData() {
  width = 0;
  height = 0;
  SCORE = 0;
  LIMIT = 0;
  EPISODE = 0;
  CRACK = 0;
  popsiclesToCollect = 0;
  bossMaxHealth = 0;
  TITLE.clear();
  MODE.clear();
  bossScripts = P_BossScripts{};
  SCORES = {0, 0, 0};
}

void Contance::CopyLevelFrom(const Contance& read) {
  // The assignment below overwrites these four as well, so they are saved here and put back after
  // it.
  const int number = NUMBER_LEVEL;
  const bool pause = GAME_PAUSE;
  const bool win = GAME_WIN;
  const bool lose = GAME_LOSE;
  *this = read;
  NUMBER_LEVEL = number;
  GAME_PAUSE = pause;
  GAME_WIN = win;
  GAME_LOSE = lose;
  if (LIST_OBJECT_18) {
    for (auto& spawner : *LIST_OBJECT_18) {
      // The assignment copied only the shared pointers. Without a new record, using up a queue
      // here would also drain the one in `read`.
      if (spawner != nullptr) spawner = std::make_shared<P_Object_18>(*spawner);
    }
  }
}

// A list added to Contance must be added here too, or it keeps the earlier level's records.
void Contance::EmptyLists() {
  Empty(LIST_OBJECT);
  Empty(LIST_OBJECT_ICE);
  Empty(LIST_OBJECT_CRACKER);
  Empty(LIST_OBJECT_HONEY);
  Empty(LIST_OBJECT_CONVEYOR);
  Empty(LIST_OBJECT_GRID_COLOR);
  Empty(LIST_CONVEYOR_BELT);
  Empty(LIST_PORTAL_INFO_18);
  Empty(LIST_OBJECT_18);
  Empty(LIST_POPSICLE);
  Empty(LIST_SPAWNTABLE);
  Empty(LIST_FORCEDSPAWNQUEUE);
  Empty(LIST_COLOR);
  Empty(LIST_GOAL_OBJECT);
  Empty(LIST_INDEX_BLOCKER);
}

}  // namespace orchard
