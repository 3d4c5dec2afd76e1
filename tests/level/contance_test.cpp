/*
 * Pins down how the level store starts and what its two clearing calls touch. ResetData puts back
 * the scalars, texts and fixed-size records, while EmptyLists works on the optional lists. An
 * absent list and an empty one are different states, so the tests check for existence and for size
 * separately.
 */
#include "level/contance.h"

#include <gtest/gtest.h>

namespace orchard {
namespace {

TEST(Contance, StartsWithLevel57AndNoLists) {
  const Contance store;
  EXPECT_EQ(store.NUMBER_LEVEL, 57);
  EXPECT_EQ(store.SCORE, 0);
  EXPECT_FALSE(store.GAME_PAUSE || store.GAME_WIN || store.GAME_LOSE);
  EXPECT_FALSE(store.LIST_OBJECT || store.LIST_SPAWNTABLE || store.LIST_FORCEDSPAWNQUEUE || store.LIST_GOAL_OBJECT ||
               store.LIST_CONVEYOR_BELT || store.LIST_OBJECT_CONVEYOR || store.LIST_OBJECT_GRID_COLOR ||
               store.LIST_POPSICLE || store.LIST_OBJECT_ICE || store.LIST_OBJECT_CRACKER || store.LIST_OBJECT_HONEY ||
               store.LIST_INDEX_BLOCKER || store.LIST_COLOR || store.LIST_OBJECT_18 || store.LIST_PORTAL_INFO_18);
}

// Each field gets a value unlike its reset value first, so a field that ResetData skips, or
// wrongly clears, shows up below.
TEST(Contance, ResetDataClearsTheScalarsAndKeepsListsLevelAndFlags) {
  Contance store;
  store.width = 9;
  store.height = 8;
  store.SCORE = 1234;
  store.LIMIT = 30;
  store.EPISODE = 2;
  store.CRACK = 7;
  store.popsiclesToCollect = 3;
  store.bossMaxHealth = 100;
  store.TITLE = "t";
  store.MODE = "boss_battle";
  store.bossScripts = {1, 2, "sugar", 3, "drop", 4, "red"};
  store.SCORES = {10, 20, 30};
  store.LIST_OBJECT = std::vector<P_Object>{{"bee", "", 1, "", 0, 0}};
  // Present but empty, so the check after the reset can tell a kept list from one that was
  // dropped.
  store.LIST_COLOR = std::vector<P_Color>{};
  store.NUMBER_LEVEL = 12;
  store.GAME_WIN = store.GAME_LOSE = store.GAME_PAUSE = true;

  store.ResetData();

  EXPECT_EQ(store.width, 0);
  EXPECT_EQ(store.height, 0);
  EXPECT_EQ(store.SCORE, 0);
  EXPECT_EQ(store.LIMIT, 0);
  EXPECT_EQ(store.EPISODE, 0);
  EXPECT_EQ(store.CRACK, 0);
  EXPECT_EQ(store.popsiclesToCollect, 0);
  EXPECT_EQ(store.bossMaxHealth, 0.0f);
  EXPECT_EQ(store.TITLE, "");
  EXPECT_EQ(store.MODE, "");
  EXPECT_EQ(store.bossScripts, P_BossScripts{});
  EXPECT_EQ(store.SCORES, (std::array<int, 3>{0, 0, 0}));
  EXPECT_EQ(store.LIST_OBJECT->size(), 1u);
  EXPECT_TRUE(store.LIST_COLOR && store.LIST_COLOR->empty());
  EXPECT_EQ(store.NUMBER_LEVEL, 12);
  EXPECT_TRUE(store.GAME_WIN && store.GAME_LOSE && store.GAME_PAUSE);
}

TEST(Contance, EmptyListsEmptiesWhatExistsAndCreatesNothing) {
  Contance store;
  // Three lists of different element types are filled and the rest stay absent. EmptyLists must
  // leave the first three present with size 0 and must not create the others.
  store.LIST_OBJECT = std::vector<P_Object>{{}, {}};
  store.LIST_INDEX_BLOCKER = std::vector<Index>{{1, 2}};
  store.LIST_OBJECT_18 = std::vector<std::shared_ptr<P_Object_18>>{std::make_shared<P_Object_18>()};
  store.EmptyLists();
  EXPECT_TRUE(store.LIST_OBJECT && store.LIST_OBJECT->empty());
  EXPECT_TRUE(store.LIST_INDEX_BLOCKER && store.LIST_INDEX_BLOCKER->empty());
  EXPECT_TRUE(store.LIST_OBJECT_18 && store.LIST_OBJECT_18->empty());
  EXPECT_FALSE(store.LIST_COLOR);
  EXPECT_FALSE(store.LIST_PORTAL_INFO_18);
}

}  // namespace
}  // namespace orchard
