#include <gtest/gtest.h>

#include <memory>

#include "level/contance.h"

namespace orchard {
namespace {

// A store read once is copied into every game: the game's own level number and
// flags stay, and the spawner records, whose queues a game uses up, are its own.
TEST(Contance, CopyLevelFromTakesTheLevelAndKeepsNumberFlagsAndOwnSpawners) {
  Contance read;
  read.width = 9;
  read.height = 8;
  read.LIMIT = 30;
  read.MODE = "boss_battle";
  read.SCORES = {100, 200, 300};
  read.LIST_OBJECT = std::vector<P_Object>(3);
  P_Object_18 spawner;
  spawner.row = 7;
  spawner.listForcedSpawn = std::vector<P_ForcedSpawnQueue>(2);
  read.LIST_OBJECT_18 = std::vector<std::shared_ptr<P_Object_18>>{std::make_shared<P_Object_18>(spawner), nullptr};

  Contance game;
  game.NUMBER_LEVEL = 4;
  game.GAME_WIN = true;
  game.GAME_PAUSE = true;
  game.CopyLevelFrom(read);

  EXPECT_EQ(game.NUMBER_LEVEL, 4);
  EXPECT_TRUE(game.GAME_WIN && game.GAME_PAUSE);
  EXPECT_FALSE(game.GAME_LOSE);
  EXPECT_EQ(game.width, 9);
  EXPECT_EQ(game.LIMIT, 30);
  EXPECT_EQ(game.MODE, "boss_battle");
  EXPECT_EQ(game.SCORES, read.SCORES);
  ASSERT_TRUE(game.LIST_OBJECT);
  EXPECT_EQ(game.LIST_OBJECT->size(), 3u);
  EXPECT_FALSE(game.LIST_POPSICLE);

  ASSERT_TRUE(game.LIST_OBJECT_18);
  ASSERT_EQ(game.LIST_OBJECT_18->size(), 2u);
  const auto& copied = (*game.LIST_OBJECT_18)[0];
  ASSERT_NE(copied, nullptr);
  EXPECT_NE(copied.get(), (*read.LIST_OBJECT_18)[0].get());
  EXPECT_EQ(*copied, spawner);
  EXPECT_EQ((*game.LIST_OBJECT_18)[1], nullptr);
  copied->listForcedSpawn->clear();
  EXPECT_EQ((*read.LIST_OBJECT_18)[0]->listForcedSpawn->size(), 2u) << "the read store keeps its queue";
}

}  // namespace
}  // namespace orchard
