#include "turn/game_play_controller.h"

#include "platform/session.h"

namespace orchard {

GamePlayController::GamePlayController(Session& session) : session_(session) {
  if (session_.services.gamePlayController == nullptr) session_.services.gamePlayController = this;
}

GamePlayController::~GamePlayController() {
  // Releases of holds scheduled on the loop's behalf die with it.
  session_.scheduler.CancelAll(this);
  if (session_.services.gamePlayController == this) session_.services.gamePlayController = nullptr;
}

void GamePlayController::OnTileFinishedMoving() { ++finishedMovingCount; }

void GamePlayController::OnTileCleared(GridPosition position) { clearedPositions.push_back(position); }

}  // namespace orchard
