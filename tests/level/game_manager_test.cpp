/*
 * Checks the rules GameManager applies when a level starts and when the player moves, along with
 * two tables of GameConstants. A mode text picks the game mode, and a level's limit is turned into
 * a smaller move budget that CountPlayerMove then uses up.
 */
#include "level/game_manager.h"

#include <gtest/gtest.h>

#include "level/game_constants.h"

namespace orchard {
namespace {

using Mode = GameManager::GameMode;

TEST(GameManager, StartsInOrderModeNotRunningWithMoveLimit) {
  const GameManager manager;
  EXPECT_EQ(manager.gameMode, Mode::ORDER_FULFILLMENT);
  EXPECT_EQ(manager.gameState, GameManager::GameState::NOT_RUNNING);
  EXPECT_EQ(manager.limitType, GameManager::LimitType::MOVE_LIMIT);
  EXPECT_EQ(manager.MOVE, 0);
  EXPECT_EQ(manager.SPAW_TIME, 0);
}

TEST(GameManager, SetGameModeTrimsAndComparesExactly) {
  struct Case {
    const char* mode;
    Mode before;
    Mode after;
  };
  // The text is trimmed and then compared with case. An unknown name falls back to
  // ORDER_FULFILLMENT, and so does a text of blanks, but a truly empty text leaves the mode as it
  // was.
  const Case cases[] = {
      {"order_fulfillment", Mode::CLEAR_JUICE, Mode::ORDER_FULFILLMENT},
      {"boss_battle", Mode::ORDER_FULFILLMENT, Mode::BOSS_BATTLE},
      {"popsicle", Mode::ORDER_FULFILLMENT, Mode::POPSICLE},
      {"clear_juice", Mode::ORDER_FULFILLMENT, Mode::CLEAR_JUICE},
      {"  boss_battle \t", Mode::ORDER_FULFILLMENT, Mode::BOSS_BATTLE},
      {"Boss_Battle", Mode::POPSICLE, Mode::ORDER_FULFILLMENT},
      {"arcade", Mode::POPSICLE, Mode::ORDER_FULFILLMENT},
      {"   ", Mode::POPSICLE, Mode::ORDER_FULFILLMENT},
      {"", Mode::POPSICLE, Mode::POPSICLE},
  };
  for (const Case& c : cases) {
    GameManager manager;
    manager.gameMode = c.before;
    manager.SetGameMode(c.mode);
    EXPECT_EQ(manager.gameMode, c.after) << '"' << c.mode << '"';
  }
}

TEST(GameManager, MoveBudgetRoundsSevenTenthsHalfToEven) {
  struct Case {
    int limit;
    int moves;
  };
  // Halves go to the even neighbour: 25 gives 17.5 and so 18, while 35 gives 24.5 and so 24. The
  // largest int shows float arithmetic: it becomes 2147483648, and times 0.7f that is 1503238528.
  const Case cases[] = {{20, 14}, {25, 18}, {30, 21}, {35, 24}, {15, 10}, {1, 1},  {0, 0},
                        {5, 4},   {45, 32}, {-25, -18}, {-15, -10}, {2147483647, 1503238528}};
  for (const Case& c : cases) EXPECT_EQ(GameManager::MovesForLimit(c.limit), c.moves) << "limit " << c.limit;
}

TEST(GameManager, PlayerMovesUseTheBudgetUntilItIsGone) {
  GameManager manager;
  manager.SPAW_TIME = 5;
  // A limit of 3 gives 2.1, rounded to 2 moves, and the old SPAW_TIME of 5 is cleared.
  manager.StartLevelMoves(3);
  EXPECT_EQ(manager.MOVE, 2);
  EXPECT_EQ(manager.SPAW_TIME, 0);
  manager.CountPlayerMove();
  manager.CountPlayerMove();
  EXPECT_EQ(manager.MOVE, 0);
  EXPECT_EQ(manager.SPAW_TIME, 2);
  manager.CountPlayerMove();
  EXPECT_EQ(manager.MOVE, 0) << "no moves left: nothing changes";
  EXPECT_EQ(manager.SPAW_TIME, 2);

  // Moves are available again, so only the limit type can keep the count at 4.
  manager.MOVE = 4;
  manager.limitType = GameManager::LimitType::TIME_LIMIT;
  manager.CountPlayerMove();
  EXPECT_EQ(manager.MOVE, 4) << "only a move limit counts moves";
}

TEST(GameConstants, BombListHasAReachPerDirectionAndIsSymmetric) {
  // The two tables are read side by side by index, so they must have equal length.
  EXPECT_EQ(GameConstants::DIRECTIONS_TILE_CLEAR_BOMB.size(), GameConstants::NUMBER_TILE_CLEAR_BOMB.size());
  // Every direction has its opposite at 10 - d.
  for (const Direction d : GameConstants::DIRECTIONS_TILE_CLEAR_BOMB) {
    const auto opposite = static_cast<Direction>(10 - static_cast<int>(d));
    bool found = false;
    for (const Direction other : GameConstants::DIRECTIONS_TILE_CLEAR_BOMB) found = found || other == opposite;
    EXPECT_TRUE(found) << static_cast<int>(d);
  }
}

}  // namespace
}  // namespace orchard
