#include "turn/map_controller.h"

#include <algorithm>
#include <type_traits>

#include "board/grid.h"
#include "board/map_building.h"
#include "board/tile_pictures.h"
#include "board/tile_spawner.h"
#include "goals/count_star_level.h"
#include "level/game_constants.h"
#include "platform/session.h"
#include "turn/board_walk.h"
#include "turn/game_play_controller.h"
#include "turn/i_game_input_processor.h"
#include "turn/i_map_condition_checker.h"
#include "turn/special_dispatch.h"
#include "turn/trace_fields.h"

namespace orchard {
namespace {

using TileType = TileData::TileType;

constexpr int kSpecialScore = 115;
// While the level is being won, a special's blast waits this long.
constexpr float kBonusBlastDelay = 1.0f;

// The specials that fire from ExecuteTile; rainbows and magnets act from their clear.
bool FiresWhenExecuted(TileType type) {
  switch (type) {
    case TileType::row_breaker:
    case TileType::column_breaker:
    case TileType::bomb_breaker:
    case TileType::x_breaker:
    case TileType::x_rainbow:
    case TileType::bomb_rainbow:
      return true;
    default:
      return false;
  }
}

// The kinds a colour cell repaints.
bool TakesCellColor(TileType type) {
  return type == TileType::match_object || type == TileType::bomb_breaker || type == TileType::column_breaker ||
         type == TileType::row_breaker;
}

constexpr int kTutorialLevelWithoutReshuffle = 4;
constexpr int kTutorialPhaseWithoutReshuffle = 4;

}  // namespace

MapController::MapController(Session& session)
    : processingGrids(&Grid::inProcessingGrids),
      emptyGrids(&Grid::inEmptyGrids),
      countStar(session.services.countStarLevel),
      session_(session) {
  if (session_.services.mapController == nullptr) session_.services.mapController = this;
}

MapController::~MapController() {
  session_.scheduler.CancelAll(this);
  if (session_.services.mapController == this) session_.services.mapController = nullptr;
}

void MapController::AddScore(int score) {
  if (countStar != nullptr) countStar->CountStar(score);
}

void MapController::StartProcessingPhase(bool newTurn) {
  if (!isProcessing) {
    if (newTurn) canRunFinishTurn = true;
    session_.trace.Emit("phase_opened", [newTurn](Json& line) { line["new_turn"] = newTurn; });
  }
  HideHelp();
  isProcessing = true;
}

void MapController::ExecuteTile(Tile* tile, Grid* effectGrid, bool ignoreEffect, bool affectNearby) {
  // A piece whose clear has begun has been scored and fired already.
  if (tile == nullptr || tile->grid == nullptr || tile->isOnClearingProcess) return;
  Grid* cell = tile->grid;
  const TileType type = tile->tileData.tileType;
  if (!ignoreEffect && FiresWhenExecuted(type)) {
    if (!cell->IsHole()) cell->Damage(affectNearby);
    // A special that survives its hit (caged, still changing kind, sugar-coated) stays and does not fire:
    // firing it anyway let two such specials in each other's line fire each other without end.
    if (!tile->isOnClearingProcess) {
      emptyGrids.Add(cell);
      return;
    }
    AddScore(kSpecialScore);
    if (effectGrid != nullptr && !effectGrid->IsHole()) {
      if (session_.contance.GAME_WIN) {
        // The end-of-level bonus fires every special as a line, a moment later.
        const TileType blast = type == TileType::row_breaker ? TileType::row_breaker : TileType::column_breaker;
        session_.scheduler.After(
            kBonusBlastDelay, [blast, effectGrid] { ActivateSpecial(blast, *effectGrid); }, effectGrid);
        if (gamePlayController != nullptr) gamePlayController->UpdateDrop();
      } else {
        ActivateSpecial(type, *effectGrid);
      }
    }
  } else {
    cell->Damage(affectNearby);
  }
  emptyGrids.Add(cell);
}

void MapController::ActiveBoosterSwapped(Tile* tile1, Tile* tile2) {
  if (tile1 != nullptr && tile2 != nullptr) CombineBoosterActive(*this, *tile1, *tile2);
}

float MapController::Drop() {
  return tileSpawner != nullptr ? tileSpawner->ShrinkAndSpawnTiles(Direction::BOTTOM) : 0.0f;
}

float MapController::Spawn() { return tileSpawner != nullptr ? tileSpawner->SpawnTiles(Direction::BOTTOM) : 0.0f; }

float MapController::DropDiagonal() {
  return tileSpawner != nullptr ? tileSpawner->ShrinkTiles(Direction::BOTTOM, true) : 0.0f;
}

bool MapController::Cascade() { return gameInputProcessor != nullptr && gameInputProcessor->ProcessBoardCascade(); }

void MapController::CheckColorGrid() {
  if (mapBuilding == nullptr) return;
  for (Grid* cell : mapBuilding->listColorGrid) {
    Tile* piece = PieceOf(cell);
    const GridData::GridColorType mark = cell->gridData.gridColorType;
    if (piece == nullptr || mark == GridData::GridColorType::NONE || !TakesCellColor(piece->tileData.tileType)) {
      continue;
    }
    // The marks share the fruit colours' order.
    const auto color = static_cast<TileData::TileColor>(mark);
    if (piece->tileData.tileColor == color) continue;
    piece->tileData.tileColor = color;
    SetTileMainRender(*piece);
    session_.trace.Emit("repaint", [&](Json& line) { AddPieceFields(line, *cell, piece->tileData); });
  }
}

bool MapController::BoardIsAlive() {
  if (mapConditionChecker != nullptr && mapConditionChecker->CheckAvailableMove()) return true;
  if (mapConditionCheckerMatch2x2 != nullptr && mapConditionCheckerMatch2x2->CheckAvailableMove()) return true;
  return session_.contance.NUMBER_LEVEL == kTutorialLevelWithoutReshuffle &&
         countFFF == kTutorialPhaseWithoutReshuffle;
}

void MapController::FinishProcessingPhase(bool isFinishTurn) {
  ++countFFF;
  if (!canRunFinishTurn && isFinishTurn) {
    isProcessing = false;
    session_.trace.Emit("phase_closed");
    if (gamePlayController != nullptr) {
      gamePlayController->CheckStateGame();
      gamePlayController->BossDropBlocker();
    }
    if (BoardIsAlive()) {
      if (gamePlayController != nullptr) gamePlayController->noAnyMove = false;
    } else if (gamePlayController != nullptr && gamePlayController->noAnyMove) {
      // The reshuffle has given up on this board: trying again would loop for ever.
      gamePlayController->GiveUpDeadBoard();
    } else {
      NoMoreMove();
    }
    processingGrids.clear();
    return;
  }
  // The end-of-turn effects. Conveyor belts would move first here (with the
  // hint hidden and a fall step after them); they arrive with their own part.
  if (isFinishTurn) canRunFinishTurn = false;
  float time = 0.0f;
  bool any = false;
  // Walked with the kind of end fixed, so the pieces' hooks fold away where they do nothing at it.
  const auto askEveryCell = [&](auto finish) {
    for (const auto& cell : gridList) any = cell->OnTurnEnded(time, finish) || any;
  };
  if (isFinishTurn) {
    askEveryCell(std::true_type{});
  } else {
    askEveryCell(std::false_type{});
  }
  session_.trace.Emit("turn_effects", [&](Json& line) {
    line["finish_turn"] = isFinishTurn;
    line["acted"] = any;
    line["seconds"] = TraceSeconds(time);
  });
  if (gamePlayController == nullptr) return;
  if (any) gamePlayController->SetExecutionDelay(time, 0.15f);
  gamePlayController->cascadeFlag = true;
}

void MapController::SetHelpGrid(Grid* grid, Grid* swapGrid) {
  helpTile1 = grid != nullptr ? grid->GetTile() : nullptr;
  helpTile2 = swapGrid != nullptr ? swapGrid->GetTile() : nullptr;
}

void MapController::ShowHelp() {
  if (helpTile1 == nullptr || helpTile2 == nullptr || helpTile1->grid == nullptr || helpTile2->grid == nullptr) return;
  const Vec3 p1 = helpTile1->node.WorldPosition();
  const Vec3 p2 = helpTile2->node.WorldPosition();
  // Each piece leans a tenth of the way towards the other, back and forth.
  moveForwardTileHelp1 = (p1 * 9.0f + p2) * 0.1f;
  moveForwardTileHelp2 = (p1 + p2 * 9.0f) * 0.1f;
  const TweenOptions forever{.loops = -1, .loopMode = LoopMode::PingPong};
  helpTile1ID = session_.tweens.Move(helpTile1->node, moveForwardTileHelp1, GameConstants::TIME_MOVE_HELP, forever);
  helpTile2ID = session_.tweens.Move(helpTile2->node, moveForwardTileHelp2, GameConstants::TIME_MOVE_HELP, forever);
  session_.trace.Emit("hint", [this](Json& line) {
    line["cells"] = Json::array({CellField(*helpTile1->grid), CellField(*helpTile2->grid)});
  });
}

void MapController::HideHelp() {
  if (helpTile1ID != 0 || helpTile2ID != 0) session_.trace.Emit("hint_hidden");
  const auto settle = [this](Tile*& piece, TweenId& id) {
    if (piece == nullptr) return;
    if (id != 0) {
      session_.tweens.Cancel(id);
      id = 0;
    }
    piece->node.SetLocalPosition(Vec3{});
    piece = nullptr;
  };
  settle(helpTile1, helpTile1ID);
  settle(helpTile2, helpTile2ID);
}

}  // namespace orchard
