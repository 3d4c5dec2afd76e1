#include "turn/map_controller.h"

#include <algorithm>

#include "board/grid.h"
#include "goals/count_star_level.h"
#include "level/game_constants.h"
#include "platform/session.h"
#include "turn/game_enum.h"
#include "turn/i_game_input_processor.h"
#include "turn/special_dispatch.h"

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

}  // namespace

MapController::MapController(Session& session)
    : countStar(session.services.countStarLevel), session_(session) {
  if (session_.services.mapController == nullptr) session_.services.mapController = this;
}

MapController::~MapController() {
  if (session_.services.mapController == this) session_.services.mapController = nullptr;
}

void MapController::AddScore(int score) {
  if (countStar != nullptr) countStar->CountStar(score);
}

void MapController::StartProcessingPhase(bool newTurn) {
  if (!isProcessing && newTurn) canRunFinishTurn = true;
  HideHelp();
  isProcessing = true;
}

void MapController::ExecuteTile(Tile* tile, Grid* effectGrid, bool ignoreEffect, bool affectNearby) {
  if (tile == nullptr || tile->grid == nullptr) return;
  Grid* cell = tile->grid;
  const TileType type = tile->tileData.tileType;
  if (!ignoreEffect && FiresWhenExecuted(type)) {
    AddScore(kSpecialScore);
    if (!cell->IsHole()) cell->Damage(affectNearby);
    if (effectGrid != nullptr && !effectGrid->IsHole()) {
      if (session_.contance.GAME_WIN) {
        // The end-of-level bonus fires every special as a line, a moment later.
        const TileType blast = type == TileType::row_breaker ? TileType::row_breaker : TileType::column_breaker;
        session_.scheduler.After(
            kBonusBlastDelay, [blast, effectGrid] { ActivateSpecial(blast, *effectGrid); }, effectGrid);
      } else {
        ActivateSpecial(type, *effectGrid);
      }
    }
  } else {
    cell->Damage(affectNearby);
  }
  if (std::find(emptyGrids.begin(), emptyGrids.end(), cell) == emptyGrids.end()) emptyGrids.push_back(cell);
}

void MapController::ActiveBoosterSwapped(Tile* tile1, Tile* tile2) {
  if (tile1 != nullptr && tile2 != nullptr) CombineBoosterActive(*this, *tile1, *tile2);
}

bool MapController::Cascade() {
  if (gameInputProcessor == nullptr) return false;
  boardCells_.clear();
  for (const auto& cell : gridList) boardCells_.push_back(cell.get());
  return gameInputProcessor->ProcessInput(boardCells_, GameEnum::ProcessType::CASCADE);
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
}

void MapController::HideHelp() {
  const auto settle = [this](Tile*& piece, TweenId& id) {
    if (piece == nullptr) return;
    if (id != 0) {
      session_.tweens.Cancel(id);
      id = 0;
    }
    piece->node.localPosition = Vec3{};
    piece = nullptr;
  };
  settle(helpTile1, helpTile1ID);
  settle(helpTile2, helpTile2ID);
}

}  // namespace orchard
