/*
 * Stands in for the scene's other parts by recording each request under a fixed name, without
 * waiting or changing the board.
 */
#include "turn/game_loop_services.h"

namespace orchard {

GameLoopServices::GameLoopServices(Session& session) : requests_(session, "request") {}

void GameLoopServices::ShowAds() { requests_.Record("ShowAds"); }

void GameLoopServices::RunMoveLeftAlert() { requests_.Record("RunAlert"); }

void GameLoopServices::StateLoseCharacter(GameManager::GameMode mode) {
  switch (mode) {
    case GameManager::GameMode::BOSS_BATTLE:
      requests_.Record("Boss_Win");
      break;
    case GameManager::GameMode::POPSICLE:
      requests_.Record("Popsicle_Lose");
      break;
    case GameManager::GameMode::CLEAR_JUICE:
      requests_.Record("Clear_Juice_Lose");
      break;
    // This mode has no character request, so its loss leaves no record.
    case GameManager::GameMode::ORDER_FULFILLMENT:
      break;
  }
}

void GameLoopServices::BossDrop() { requests_.Record("BossDrop"); }

void GameLoopServices::TutorialButtonUsable(const std::function<void()>& release) {
  requests_.Record("Tutorial");
  // Runs inside the call, so the board is released before the caller continues.
  release();
}

}  // namespace orchard
