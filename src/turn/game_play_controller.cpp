/*
 * Steps the level once a frame: an idle board counts down to the hint, while a board in processing
 * goes through pause, straight fall, diagonal fall, colour repaint and cascade check until a
 * cascade finds no match and ends the phase. The steps ask for each other through the drop and
 * cascade flags, and a cleared or arriving piece raises the same flags from outside. NextWakeTime
 * tests the same state in the same order as UpdateGameFlow to tell when a frame is next needed, so
 * the two have to change together.
 */
#include "turn/game_play_controller.h"

#include <string>

#include "board/map_building.h"
#include "level/game_constants.h"
#include "platform/camera.h"
#include "platform/event_stepping.h"
#include "platform/hit_test.h"
#include "platform/input.h"
#include "platform/session.h"
#include "services/music_controller.h"
#include "turn/game_loop_services.h"
#include "turn/map_controller.h"
#include "turn/touch_input_handler.h"
#include "turn/trace_fields.h"

namespace orchard {
namespace {

constexpr float kDesignAspect = 9.0f / 16.0f;
constexpr float kMovePause = 0.15f;
constexpr float kColorPauseExtra = 0.15f;
constexpr float kPlainPauseExtra = 0.1f;

bool IsTutorialLevel(int level) { return level == 1 || level == 4; }

// The one layer whose objects the board's touches reach.
void SetTouchLayer(MapController* map, std::string_view layer) {
  if (map != nullptr && map->touchInputHandler != nullptr) {
    map->touchInputHandler->touchInputMask = LayerMask::GetMask({layer});
  }
}

}  // namespace

GamePlayController::GamePlayController(Session& session) : session_(session) {
  for (SceneNode* shown : {&introduce, &textWin, &littleGirlske}) shown->active = false;
  // The first controller made for a session keeps the place; a later one does not replace it, and
  // the destructor clears the entry only if it is its own.
  if (session_.services.gamePlayController == nullptr) session_.services.gamePlayController = this;
}

GamePlayController::~GamePlayController() {
  // The frame callbacks added in Start capture `this`, so they have to go before the object does.
  session_.frameUpdates.Remove(this);
  // Releases of holds scheduled on the loop's behalf die with it.
  session_.scheduler.CancelAll(this);
  if (session_.services.gamePlayController == this) session_.services.gamePlayController = nullptr;
}

void GamePlayController::Start() {
  const int level = session_.contance.NUMBER_LEVEL;
  // The tutorial lets the board be touched when it is done with it.
  introduce.active = IsTutorialLevel(level);
  // A mask without the Grid layer makes IsAcceptingInput false, and clearing isTurnHelp stops the
  // hint's countdown until CloseTutorial restores both.
  if (IsTutorialLevel(level)) {
    if (mapController != nullptr && mapController->touchInputHandler != nullptr) {
      mapController->touchInputHandler->touchInputMask = LayerMask::GetMask({"Ignore Raycast"});
    }
    isTurnHelp = false;
  }
  if (MusicController* music = session_.services.musicController) {
    music->isRunOne = false;
    music->isRunOneLose = false;
    music->PlayOnGamePlay();
  }
  panels.Apply(InterfacePanels::InterfaceScale(camera != nullptr ? camera->aspect() : kDesignAspect), level);

  isReceivingInput = true;
  dropFlag = false;
  dropDiagonalFlag = false;
  cascadeFlag = true;
  executeFlag = false;
  gameInterceptorCount = 0;
  executionDelay = -1.0f;
  helpDelay = GameConstants::TIME_DELAY_BEFORE_SHOWING_HELP;

  GameManager& game = session_.gameManager;
  game.StartLevelMoves(session_.contance.LIMIT);
  session_.log.Log("GameManager.MOVE " + std::to_string(game.MOVE));
  session_.log.Log("Contance.LIMIT " + std::to_string(session_.contance.LIMIT));
  UpdateMoveDisplay();

  // Added last, so the first frame finds the flags, delays and move budget already set.
  session_.frameUpdates.Add(
      this, [this](float dt) { FrameStep(dt); }, [this] { return NextWakeTime(); });
}

void GamePlayController::DeveloperKeys() {
  if (!isGameTest || input == nullptr) return;
  Contance& level = session_.contance;
  if (input->GetKeyDown(Key::F12)) {
    level.GAME_WIN = true;
    CheckStateGame();
  }
  if (input->GetKeyDown(Key::F11)) {
    session_.gameManager.MOVE = 0;
    level.GAME_WIN = false;
    level.GAME_LOSE = true;
    CheckStateGame();
  }
}

void GamePlayController::FrameStep(float dt) {
  // Read before the hold test below, so the keys also work while an animation holds the loop or
  // the game is not in play.
  DeveloperKeys();
  if (mapController == nullptr || session_.gameManager.gameState != GameManager::GameState::PLAYING ||
      gameInterceptorCount > 0) {
    return;
  }
  // Touches are read during a turn as well; the input control's swap methods turn them down while
  // isProcessing is set.
  if (isReceivingInput && mapController->touchInputHandler != nullptr) {
    mapController->touchInputHandler->UpdateUserInput();
  }
  UpdateGameFlow(dt);
}

// Each test stands for a branch of UpdateGameFlow. A step missing here could stay due while the
// loop sleeps, and a needless `now` would wake it for nothing.
std::optional<double> GamePlayController::NextWakeTime() const {
  if (mapController == nullptr || session_.gameManager.gameState != GameManager::GameState::PLAYING ||
      gameInterceptorCount > 0) {
    return std::nullopt;
  }
  const MapController& map = *mapController;
  const double now = session_.clock.Now();
  if (!map.isProcessing) {
    // Idle: only the hint's countdown; touches come when they come.
    if (helpDelay > 0.0f && isTurnHelp) return CountdownEnd(now, helpDelay);
    return std::nullopt;
  }
  if (executeFlag) return now;
  if (executionDelay >= 0.0f) return CountdownEnd(now, executionDelay);
  if (dropFlag || dropDiagonalFlag) return now;
  if (!map.processingGrids.empty()) return std::nullopt;  // each arrival wakes the loop
  if (!isCheckColorGrid || !isPassFirstTime) return now;  // the repaint trigger has work
  if (map.mapBuilding != nullptr && !map.mapBuilding->listColorGrid.empty() && executionDelayTime >= 0.0f) {
    return CountdownEnd(now, executionDelayTime);
  }
  if (cascadeFlag) return now;
  return std::nullopt;
}

bool GamePlayController::IsAcceptingInput() const {
  if (mapController == nullptr || mapController->touchInputHandler == nullptr) return false;
  const MapController& map = *mapController;
  // Asked every frame, and mostly a turn is being processed: that is asked first.
  return !map.isProcessing && !map.isSwapping && map.processingGrids.empty() && isReceivingInput &&
         gameInterceptorCount <= 0 && session_.gameManager.gameState == GameManager::GameState::PLAYING &&
         map.touchInputHandler->touchInputMask.Contains(LayerMask::NameToLayer("Grid"));
}

void GamePlayController::UpdateGameFlow(float dt) {
  MapController& map = *mapController;
  if (!map.isProcessing) {
    // The countdown crosses zero once, so ShowHelp is called once; the next player move sets
    // helpDelay anew.
    if (helpDelay > 0.0f && isTurnHelp) {
      helpDelay -= dt;
      if (helpDelay <= 0.0f) map.ShowHelp();
    }
    return;
  }
  // The fall is requested at once but has to wait out the pause of 0.15 + 0.15 = 0.3 s, which
  // starts counting in this same frame.
  if (executeFlag) {
    map.HideHelp();
    helpDelay = GameConstants::TIME_DELAY_BEFORE_SHOWING_HELP;
    executeFlag = false;
    SetExecutionDelay(kMovePause, kMovePause);
    dropFlag = true;
  }
  // The frame that takes the pause below zero still returns. A pause of 0.25 with frames of 0.125
  // goes to 0.125, 0 and -0.125, and the next step runs on the fourth frame.
  if (executionDelay >= 0.0f) {
    executionDelay -= dt;
    return;
  }
  if (UpdateDrop()) {
    session_.log.Log("UpdateDrop");
    return;
  }
  if (!map.processingGrids.empty()) return;
  if (!dropFlag && !dropDiagonalFlag) GridColorEffect();
  // This second pause starts only after the first has run out and no piece is in motion. After a
  // match on a board with colour cells it adds 0.15 + 0.15 + 0.15 = 0.45 s to the first 0.3 s.
  if (map.mapBuilding != nullptr && !map.mapBuilding->listColorGrid.empty() && executionDelayTime >= 0.0f) {
    executionDelayTime -= dt;
    return;
  }
  UpdateCascade();
}

// Straight and diagonal steps take turns until neither moves a piece. A straight step of 0 seconds
// lets the diagonal one run in the same frame; a longer one leaves dropDiagonalFlag set for after
// the pause.
bool GamePlayController::UpdateDrop() {
  MapController& map = *mapController;
  if (dropFlag) {
    dropFlag = false;
    dropDiagonalFlag = true;
    const float t = map.Drop();
    session_.trace.Emit("drop", [t](Json& line) { line["seconds"] = TraceSeconds(t); });
    if (t > 0.0f) {
      SetExecutionDelay(t, kMovePause);
      return true;
    }
    cascadeFlag = true;
  }
  if (dropDiagonalFlag) {
    dropDiagonalFlag = false;
    const float t = map.DropDiagonal();
    session_.trace.Emit("diagonal", [t](Json& line) { line["seconds"] = TraceSeconds(t); });
    if (t > 0.0f) {
      SetExecutionDelay(t, kMovePause);
      // A piece that slid sideways may now have room to fall, so a straight step is due again.
      dropFlag = true;
      return true;
    }
    cascadeFlag = true;
    return false;
  }
  return false;
}

// A match asks for a fall, and a fall that comes to rest raises cascadeFlag again, so the rounds
// repeat until one finds nothing.
void GamePlayController::UpdateCascade() {
  if (!cascadeFlag) return;
  cascadeFlag = false;
  const bool matched = mapController->Cascade();
  session_.trace.Emit("cascade", [matched](Json& line) { line["matched"] = matched; });
  if (!matched) {
    mapController->FinishProcessingPhase(true);
    return;
  }
  dropFlag = true;
  SetExecutionDelay(kMovePause, kMovePause);
}

// The first call only notes that the first settle has passed. A later call repaints, once until
// isCheckColorGrid is cleared again.
void GamePlayController::GridColorEffect() {
  if (!isCheckColorGrid && isPassFirstTime) {
    isCheckColorGrid = true;
    mapController->CheckColorGrid();
    return;
  }
  isPassFirstTime = true;
}

// Only `time` is compared with what is left of the running pause; `_time` is added afterwards.
// With none running, 0.15 and 0.15 give 0.3 s.
void GamePlayController::SetExecutionDelay(float time, float _time) {
  if (time <= executionDelay) return;
  const bool colorCells = mapController != nullptr && mapController->mapBuilding != nullptr &&
                          !mapController->mapBuilding->listColorGrid.empty();
  executionDelay = time + _time;
  executionDelayTime = time + _time + (colorCells ? kColorPauseExtra : kPlainPauseExtra);
  session_.trace.Emit("pause", [&](Json& line) {
    line["seconds"] = TraceSeconds(executionDelay);
    if (colorCells) line["colour_seconds"] = TraceSeconds(executionDelayTime);
  });
}

void GamePlayController::OnTileCleared(GridPosition) {
  if (mapController == nullptr) return;
  // A clear can come while the board is idle. Without a phase UpdateGameFlow returns early and the
  // gap would not be filled.
  if (!mapController->isProcessing) mapController->StartProcessingPhase(false);
  if (!dropFlag && !dropDiagonalFlag) dropFlag = true;
}

void GamePlayController::OnTileFinishedMoving() {
  // In play, the end of a move wakes the fall steps as a clear does.
  if (session_.gameManager.gameState != GameManager::GameState::PLAYING) return;
  OnTileCleared({});
}

void GamePlayController::StateLoseCharacter() {
  if (loopServices != nullptr) loopServices->StateLoseCharacter(session_.gameManager.gameMode);
}

void GamePlayController::BossDropBlocker() {
  GameManager& game = session_.gameManager;
  if (game.gameMode != GameManager::GameMode::BOSS_BATTLE) return;
  // The throw needs an exact match of the count; the reset to 0 then starts the next round, even
  // without loopServices.
  if (game.SPAW_TIME != session_.contance.bossScripts.spawn_time_B) return;
  if (loopServices != nullptr) loopServices->BossDrop();
  game.SPAW_TIME = 0;
}

void GamePlayController::UpdateMoveDisplay() { moves = std::to_string(session_.gameManager.MOVE); }

void GamePlayController::NoTouch() { SetTouchLayer(mapController, "UI"); }

void GamePlayController::YesTouch() { SetTouchLayer(mapController, "Grid"); }

void GamePlayController::TutorialButtonUsable() {
  if (loopServices != nullptr) loopServices->TutorialButtonUsable([this] { CloseTutorial(); });
}

void GamePlayController::CloseTutorial() {
  introduce.active = false;
  YesTouch();
  isTurnHelp = true;
}

}  // namespace orchard
