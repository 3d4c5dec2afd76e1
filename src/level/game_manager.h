#pragma once
// Mode, state and move counter of the level being played. One per session.
#include <string_view>

namespace orchard {

struct GameManager {
  enum class GameMode : int { ORDER_FULFILLMENT = 0, BOSS_BATTLE = 1, POPSICLE = 2, CLEAR_JUICE = 3 };
  enum class GameState : int { NOT_RUNNING = 0, LOADING = 1, STARTUP = 2, PLAYING = 3, PAUSED = 4, WIN = 5, LOSE = 6 };
  enum class LimitType : int { MOVE_LIMIT = 0, TIME_LIMIT = 1 };

  GameMode gameMode = GameMode::ORDER_FULFILLMENT;
  GameState gameState = GameState::NOT_RUNNING;
  LimitType limitType = LimitType::MOVE_LIMIT;
  int MOVE = 0;
  int SPAW_TIME = 0;  // moves since the boss last dropped blockers

  // Empty text keeps the current mode; otherwise the trimmed name picks it,
  // exact and case-sensitive, and an unknown name is the order mode.
  void SetGameMode(std::string_view mode);

  // The moves a level starts with: round(limit * 0.7) in single precision,
  // halves to the even neighbour (25 gives 18, 15 gives 10).
  static int MovesForLimit(int limit);
  // Level start: the move budget for the file's limit, no moves made yet.
  void StartLevelMoves(int limit);
  // One completed player swap: a move is used while any are left.
  void CountPlayerMove();
};

}  // namespace orchard
