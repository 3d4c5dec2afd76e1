// The end-of-turn check: a won level starts its bonus, a lost one offers
// extra moves once and then opens the lose dialog.
#include "goals/popup_game.h"
#include "platform/session.h"
#include "progress/level_progress.h"
#include "services/music_controller.h"
#include "turn/game_loop_services.h"
#include "turn/game_play_controller.h"

namespace orchard {
namespace {

constexpr int kMovesLeftAlert = 6;
constexpr float kCheckDelay = 0.55f;
constexpr float kLoseDialogDelay = 0.5f;

}  // namespace

void GamePlayController::CheckStateGame() {
  const GameManager& game = session_.gameManager;
  // Equality, not a threshold: a check at 5 moves shows no banner.
  if (game.MOVE == kMovesLeftAlert && loopServices != nullptr) loopServices->RunMoveLeftAlert();
  // Input closes before the wait, so the player cannot start a swap on a level that is won or out
  // of moves.
  if (session_.contance.GAME_WIN || game.MOVE <= 0) isReceivingInput = false;
  // Stays raised until the routine's last step, so IsCheckingState also covers the wait before the
  // lose dialog.
  ++pendingStateChecks_;
  // The routine keeps its own copy of `stage`, so two checks waiting at once advance separately.
  int stage = 0;
  session_.scheduler.StartRoutine(
      [this, stage]() mutable {
        switch (stage++) {
          case 0:
            return RoutineStep::Seconds(kCheckDelay);
          case 1:
            // A returned wait adds one more step, which opens the lose dialog 0.55 + 0.5 = 1.05 s
            // after the check began. None ends the routine here.
            if (const std::optional<float> wait = EvaluateEndOfTurn()) return RoutineStep::Seconds(*wait);
            break;
          default:
            if (popupGame != nullptr) popupGame->Lose();
            break;
        }
        --pendingStateChecks_;
        return RoutineStep::Done();
      },
      this);
}

std::optional<float> GamePlayController::EvaluateEndOfTurn() {
  Contance& level = session_.contance;
  GameManager& game = session_.gameManager;
  MusicController* music = session_.services.musicController;
  session_.trace.Emit("state_check", [&](Json& line) {
    line["moves_left"] = game.MOVE;
    line["won"] = level.GAME_WIN;
  });
  // GAME_PAUSE leads here even at 0 moves, so a paused level is not declared lost.
  if (game.MOVE > 0 || level.GAME_PAUSE) {
    if (!level.GAME_WIN) return std::nullopt;
    isReceivingInput = false;
    if (music != nullptr) music->PlayWin();
    if (!isWinEffect) WinEffect();
    SetTileType();
    StoreLevelWon();
    ShowLittleGirl();
    return std::nullopt;
  }
  game.MOVE = 0;
  if (level.GAME_WIN) {
    StoreLevelWon();
    if (music != nullptr) music->PlayWin();
    // No moves are left to turn into specials, so this path fires the ones on the board instead of
    // calling SetTileType.
    AutoEatSpecial();
    if (!isWinEffect) WinEffect();
    ShowLittleGirl();
    return std::nullopt;
  }
  StateLoseCharacter();
  level.GAME_LOSE = true;
  // The first losing check only makes the offer and ends. The flag it sets sends the next losing
  // check on to the dialog.
  if (!isShowBuyMove) {
    if (popupGame != nullptr) popupGame->BeforeLose();
    isShowBuyMove = true;
    return std::nullopt;
  }
  // While the offer is open the loss stays undecided, with no music, advert or dialog.
  if (popupGame != nullptr && popupGame->IsBuyMoveOpen()) return std::nullopt;
  if (music != nullptr) music->PlayLose();
  if (loopServices != nullptr) loopServices->ShowAds();
  return kLoseDialogDelay;
}

void GamePlayController::StoreLevelWon() {
  RecordLevelWon(session_.settings.store(), session_.contance.NUMBER_LEVEL);
}

void GamePlayController::GiveUpDeadBoard() {
  if (session_.contance.GAME_WIN) return;
  // Extra moves cannot help a board that has no move and cannot be dealt one:
  // the level is lost at the end-of-turn check that is already on its way.
  session_.gameManager.MOVE = 0;
  UpdateMoveDisplay();
  // Marks the offer as already made, so the coming check goes straight to the lose dialog.
  isShowBuyMove = true;
  isReceivingInput = false;
  session_.trace.Emit("dead_board");
}

}  // namespace orchard
