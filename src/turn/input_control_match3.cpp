/*
 * Turns touches into swaps: the first touch selects a cell, and a tap on or drag to a cell the
 * checker accepts attempts the swap. A swap that a checker finds effective exchanges the pieces,
 * counts a move after the slide and hands both cells to the input processor; another slides there
 * and back at no cost. The selection is the state shared between touches, and isProcessing and
 * isSwapping on the map keep a new swap from cutting into a running one.
 */
#include "turn/input_control_match3.h"

#include "board/grid.h"
#include "level/game_constants.h"
#include "platform/session.h"
#include "services/sound_controller.h"
#include "turn/game_play_controller.h"
#include "turn/i_game_input_processor.h"
#include "turn/i_map_condition_checker.h"
#include "turn/map_controller.h"
#include "turn/trace_fields.h"

namespace orchard {
namespace {

using MoveFinishType = Tile::MoveFinishType;

constexpr float kSwapTime = GameConstants::SPEED_SWAP_TILE;

}  // namespace

InputControlMatch3::InputControlMatch3(MapController& mapController)
    : mapController(mapController), session_(mapController.session()) {}

// The delayed steps capture `this`, so they are cancelled before it goes.
InputControlMatch3::~InputControlMatch3() { session_.scheduler.CancelAll(this); }

// Compares node addresses cell by cell, so an object that is not a board cell gives null.
Grid* InputControlMatch3::GridOf(const SceneNode* obj) const {
  if (obj == nullptr) return nullptr;
  for (const auto& cell : mapController.gridList) {
    if (&cell->node == obj) return cell.get();
  }
  return nullptr;
}

void InputControlMatch3::UpdateInput(Vec3, SceneNode* obj, GameEnum::InputState inState) {
  IMapConditionChecker* checker = mapController.mapConditionChecker;
  switch (inState) {
    case GameEnum::InputState::BEGIN: {
      Grid* cell = GridOf(obj);
      if (cell == nullptr) {
        session_.log.Log("Not found grid");
        return;
      }
      if (selectedGrid == nullptr) {
        TrySelectGrid(cell);
        return;
      }
      // While a refused swap slides back, a tap neither swaps nor moves the selection.
      if (mapController.isSwapping) return;
      if (checker != nullptr && checker->CheckSwappable(selectedGrid, cell)) {
        AttemptSwap(cell);
      } else {
        // A tap elsewhere moves the selection.
        TrySelectGrid(cell);
      }
      return;
    }
    case GameEnum::InputState::MOVE: {
      // Dragging over cells that are no neighbours changes nothing; with
      // nothing selected, which cell is under the finger does not matter.
      if (selectedGrid == nullptr || mapController.isSwapping || checker == nullptr) return;
      Grid* cell = GridOf(obj);
      // AttemptSwap clears the selection, so one drag makes at most one swap: further cells under
      // the finger are ignored until a new touch selects.
      if (cell != nullptr && cell != selectedGrid && checker->CheckSwappable(selectedGrid, cell)) AttemptSwap(cell);
      return;
    }
    // Lifting the finger keeps the selection, which is what lets two separate taps make a swap.
    case GameEnum::InputState::END:
    case GameEnum::InputState::CANCEL:
      return;
  }
}

void InputControlMatch3::DisposeInput() { selectedGrid = nullptr; }

void InputControlMatch3::TrySelectGrid(Grid* g) {
  const Tile* piece = g != nullptr && !g->IsHole() ? g->GetTile() : nullptr;
  const bool selectable = piece != nullptr && piece->isSwappable && !piece->isMoving && !piece->isOnClearingProcess;
  // A cell that cannot be selected also drops the earlier selection, so a tap on a hole or a
  // moving piece leaves nothing selected.
  selectedGrid = selectable ? g : nullptr;
}

void InputControlMatch3::AttemptSwap(Grid* cell) {
  Grid* first = selectedGrid;
  selectedGrid = nullptr;
  IMapConditionChecker* runs = mapController.mapConditionChecker;
  IMapConditionChecker* squares = mapController.mapConditionCheckerMatch2x2;
  // One checker's yes is enough; the square checker is asked only when the first is absent or says
  // no.
  const bool effective = (runs != nullptr && runs->CheckSwapExecutable(first, cell)) ||
                         (squares != nullptr && squares->CheckSwapExecutable(first, cell));
  SoundController* sound = session_.services.soundController;
  if (effective) {
    if (sound != nullptr) sound->Swap_Move();
    SwapTiles(first, cell);
  } else {
    if (sound != nullptr) sound->WrongSwap();
    FakeSwapTiles(first, cell);
  }
}

void InputControlMatch3::NoteSwap(const Grid& grid1, const Grid& grid2, bool real) {
  swapsMade_.push_back({grid1.gridPosition, grid2.gridPosition, real});
  session_.trace.Emit("swap", [&](Json& line) {
    line["from"] = CellField(grid1);
    line["to"] = CellField(grid2);
    line["result"] = real ? "swapped" : "bounced";
  });
}

void InputControlMatch3::SwapTiles(Grid* grid1, Grid* grid2) {
  if (mapController.isProcessing) return;
  Tile* t1 = grid1->GetTile();
  Tile* t2 = grid2->GetTile();
  // Both cells are emptied before either is filled, so no piece stands in two cells during the
  // exchange.
  grid1->SetTile(nullptr, false);
  grid2->SetTile(nullptr, false);
  grid2->SetTile(t1, false);
  grid1->SetTile(t2, false);
  grid1->MoveTileToCenter(kSwapTime, MoveFinishType::SWAP);
  grid2->MoveTileToCenter(kSwapTime, MoveFinishType::SWAP);
  NoteSwap(*grid1, *grid2, true);
  // Waits for the slide to end. The move is counted before the display is updated and the match
  // resolved, so both work with the new number.
  session_.scheduler.After(
      kSwapTime,
      [this, grid1, grid2] {
        GameManager& game = session_.gameManager;
        game.CountPlayerMove();
        session_.trace.Emit("move", [&](Json& line) { line["moves_left"] = game.MOVE; });
        if (GamePlayController* loop = mapController.gamePlayController) loop->UpdateMoveDisplay();
        mapController.FinishProcessingPhase(false);
        if (IGameInputProcessor* processor = mapController.gameInputProcessor) {
          // The pair is kept in a member whose storage is reused from swap to swap.
          swapPair_.assign({grid1, grid2});
          processor->ProcessInput(swapPair_, GameEnum::ProcessType::SWAP);
        }
      },
      this);
}

// The pieces really change cells for the first slide, and the later step puts back the captured t1
// and t2. isSwapping stays set for both slides, 2 * kSwapTime, and no move is counted.
void InputControlMatch3::FakeSwapTiles(Grid* grid1, Grid* grid2) {
  if (mapController.isProcessing) return;
  Tile* t1 = grid1->GetTile();
  Tile* t2 = grid2->GetTile();
  const auto place = [](Grid* cell, Tile* piece) {
    cell->SetTile(piece, false);
    cell->MoveTileToCenter(kSwapTime, MoveFinishType::SWAP);
  };
  place(grid2, t1);
  place(grid1, t2);
  mapController.isSwapping = true;
  NoteSwap(*grid1, *grid2, false);
  session_.scheduler.After(
      kSwapTime,
      [this, grid1, grid2, t1, t2, place] {
        place(grid1, t1);
        place(grid2, t2);
        session_.scheduler.After(
            kSwapTime, [this] { mapController.isSwapping = false; }, this);
      },
      this);
}

}  // namespace orchard
