#pragma once
// The per-frame game loop of the level scene. For now it takes the board's
// wake-up calls and keeps what it was told.
#include <vector>

#include "board/grid_position.h"

namespace orchard {

class Session;

class GamePlayController {
 public:
  // Registers as the session's game loop while it lives.
  explicit GamePlayController(Session& session);
  ~GamePlayController();
  GamePlayController(const GamePlayController&) = delete;
  GamePlayController& operator=(const GamePlayController&) = delete;

  // A piece arrived at the end of a move (swaps excepted).
  void OnTileFinishedMoving();
  // A piece finished clearing at that cell.
  void OnTileCleared(GridPosition position);

  // What the board has reported, in order.
  int finishedMovingCount = 0;
  std::vector<GridPosition> clearedPositions;

  // A player move has just been resolved; the first pause of its phase is due.
  bool executeFlag = false;
  // Running animations that hold the loop (a rocket's flight, a reshuffle ...).
  int gameInterceptorCount = 0;
  // The idle hint is enabled.
  bool isTurnHelp = true;

 private:
  Session& session_;
};

}  // namespace orchard
