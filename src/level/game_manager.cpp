/*
 * Turns a level file's mode text and limit into game state, then counts the player's moves against
 * that budget.
 */
#include "level/game_manager.h"

#include <cmath>

#include "level/game_constants.h"
#include "platform/text.h"

namespace orchard {
void GameManager::SetGameMode(std::string_view mode) {
  if (mode.empty()) return;
  // Text made only of blanks passes the check above, trims to nothing and so picks the order mode.
  const std::string_view name = TrimBlanks(mode);
  if (name == GameConstants::GAMEMODE_BOSS) {
    gameMode = GameMode::BOSS_BATTLE;
  } else if (name == GameConstants::GAMEMODE_POSICLE) {
    gameMode = GameMode::POPSICLE;
  } else if (name == GameConstants::GAMEMODE_CLEAR_JUICE) {
    gameMode = GameMode::CLEAR_JUICE;
  } else {
    gameMode = GameMode::ORDER_FULFILLMENT;
  }
}

int GameManager::MovesForLimit(int limit) {
  // Single precision on purpose: 25 * 0.7f is exactly 17.5f, which rounds to 18.
  const float product = static_cast<float>(limit) * 0.7f;
  const float lower = std::floor(product);
  const float fraction = product - lower;
  float rounded = lower;
  // An exact half goes up only from an odd number: 17.5 becomes 18, while 10.5 stays at 10.
  if (fraction > 0.5f || (fraction == 0.5f && std::fmod(lower, 2.0f) != 0.0f)) rounded = lower + 1.0f;
  return static_cast<int>(rounded);
}

void GameManager::StartLevelMoves(int limit) {
  MOVE = MovesForLimit(limit);
  SPAW_TIME = 0;
}

void GameManager::CountPlayerMove() {
  // With no moves left, or under a time limit, SPAW_TIME stands still too.
  if (limitType != LimitType::MOVE_LIMIT || MOVE < 1) return;
  --MOVE;
  ++SPAW_TIME;
}

}  // namespace orchard
