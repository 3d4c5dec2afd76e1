/*
 * Turns each listed swap into two taps on the touch queue and reads its outcome from the control's
 * record of swaps made. BeforeFrame alternates between two states: while tapping_ is set it waits
 * for the taps to be delivered and then settles the swap, otherwise it starts the next one once
 * the loop accepts input. One swap at most is under way, and next_ already points past it.
 */
#include "turn/scripted_swaps.h"

#include "board/grid.h"
#include "board/map_building.h"
#include "platform/input.h"
#include "turn/game_play_controller.h"
#include "turn/input_control_match3.h"
#include "turn/map_controller.h"

namespace orchard {
namespace {

constexpr int kFinger = 0;

Grid* CellAt(const MapController& map, GridPosition at) {
  if (map.mapBuilding == nullptr) return nullptr;
  const int width = map.mapBuilding->BoardWidth();
  const int height = map.mapBuilding->BoardHeight();
  // Column and row are checked apart: on a board 9 wide, column 9 of row 0 would otherwise give
  // index 9, the first cell of row 1.
  if (at.column < 0 || at.column >= width || at.row < 0 || at.row >= height) return nullptr;
  return map.gridList[static_cast<std::size_t>(at.row * width + at.column)].get();
}

}  // namespace

ScriptedSwaps::ScriptedSwaps(GamePlayController& loop, InputControlMatch3& control, InputQueue& queue,
                             std::vector<Swap> swaps)
    : loop_(loop), control_(control), queue_(queue), swaps_(std::move(swaps)) {}

const char* ScriptedSwaps::ResultName(Result result) {
  switch (result) {
    case Result::Swapped:
      return "swapped";
    case Result::Bounced:
      return "bounced";
    case Result::Ignored:
      return "ignored";
    case Result::Pending:
      break;
  }
  return "pending";
}

// An empty queue is not enough: a touch still held has not finished its tap.
bool ScriptedSwaps::TapsDelivered() const {
  if (queue_.Pending()) return false;
  for (int i = 0; i < queue_.touchCount(); ++i) {
    if (queue_.GetTouch(i).phase != TouchPhase::Ended) return false;
  }
  return true;
}

void ScriptedSwaps::BeforeFrame() {
  const auto& made = control_.swapsMade();
  if (tapping_) {
    if (!TapsDelivered()) return;
    tapping_ = false;
    Swap& swap = swaps_[next_ - 1];
    // With 3 swaps recorded before the taps, still 3 means ignored; a fourth means swapped or
    // bounced, by its real flag.
    swap.result = made.size() <= swapsBefore_ ? Result::Ignored : made.back().real ? Result::Swapped : Result::Bounced;
  }
  if (next_ >= swaps_.size() || !loop_.IsAcceptingInput()) return;
  Swap& swap = swaps_[next_++];
  swapsBefore_ = made.size();
  StartTaps(swap);
}

void ScriptedSwaps::StartTaps(Swap& swap) {
  const MapController& map = *loop_.mapController;
  Grid* first = CellAt(map, swap.from);
  Grid* second = CellAt(map, swap.to);
  if (first == nullptr || second == nullptr) {
    swap.result = Result::Ignored;
    // Settled without taps: tapping_ stays false, so the next call moves on to the next swap.
    return;
  }
  // A selection left by an earlier tap would pair with this swap's first cell.
  control_.DisposeInput();
  for (const Grid* cell : {first, second}) {
    const Vec3 at = cell->node.WorldPosition();
    queue_.Press(kFinger, at, at);
    queue_.Release(kFinger, at, at);
  }
  tapping_ = true;
}

void ScriptedSwaps::GiveUpPending() {
  for (Swap& swap : swaps_) {
    if (swap.result == Result::Pending) swap.result = Result::Ignored;
  }
  // Makes Done() true; results already settled are kept.
  next_ = swaps_.size();
  tapping_ = false;
}

}  // namespace orchard
