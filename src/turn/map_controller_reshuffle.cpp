// A board without a move: the loop is held while the bottle takes the
// ordinary pieces in, deals them out again and puts them back; then the new
// board is tested for matches and moves like any other.
#include <algorithm>

#include "board/map_utilities.h"
#include "board/tile_spawner.h"
#include "pieces/loop_hold.h"
#include "platform/session.h"
#include "turn/game_play_controller.h"
#include "turn/map_controller.h"
#include "turn/no_more_move_bottle.h"

namespace orchard {
namespace {

constexpr float kStagger = 0.005f;  // between the pieces flying in
constexpr float kSettleTime = 0.19f;
constexpr std::string_view kHolder = "reshuffle";

}  // namespace

void MapController::NoMoreMove() {
  if (noMoreMoveBottle == nullptr || noMoreMoveBottle->animating || gamePlayController == nullptr) return;
  TakeHold(session_, kHolder);
  float t = noMoreMoveBottle->ShowBottle(0.0f);
  t += noMoreMoveBottle->OpenCap(t);
  session_.scheduler.After(
      t, [this] { PutTilesInBottle(); }, this);
}

void MapController::PutTilesInBottle() {
  const std::vector<Grid*> cells = MapUtilities::GetShuffleableGrids(gridList);
  float longest = 0.0f;
  for (std::size_t k = 0; k < cells.size(); ++k) {
    const float delay = kStagger * static_cast<float>(k + 1);
    longest = std::max(longest, noMoreMoveBottle->PutTileInBottle(cells[k]->tile, delay));
  }
  const bool dealt = tileSpawner != nullptr && tileSpawner->ResetBoard(cells);
  if (!dealt && gamePlayController != nullptr) gamePlayController->noAnyMove = true;
  session_.trace.Emit("reshuffle", [&](Json& line) {
    line["pieces"] = cells.size();
    line["gave_up"] = !dealt;
  });
  NoMoreMoveBottle& bottle = *noMoreMoveBottle;
  float t = longest;
  t += bottle.CloseCap(t);
  t += bottle.ActiveSwapping(t);
  t += bottle.OpenCap(t);
  t += bottle.ReturnAllTilesToGrids(t);
  t += bottle.CloseCap(t);
  t += bottle.HideBottle(t);
  t += kSettleTime;
  session_.scheduler.After(
      t, [this] { FinishReshuffle(); }, this);
}

void MapController::FinishReshuffle() {
  if (gamePlayController == nullptr) return;
  gamePlayController->SetExecutionDelay(0.1f, 0.15f);
  ReleaseHold(session_, kHolder);
  // The dealt board is tested in a phase of its own, which ends the turn again.
  if (!isProcessing) StartProcessingPhase(false);
  gamePlayController->cascadeFlag = true;
}

}  // namespace orchard
