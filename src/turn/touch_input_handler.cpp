/*
 * Turns the first finger's phase and position into at most one report a frame for the input
 * control. Several early returns come before that report, so the two stored fields can differ in
 * age: LastestTouchPosition follows each touch read, while hit changes only together with a
 * report.
 */
#include "turn/touch_input_handler.h"

#include "platform/session.h"
#include "turn/game_play_controller.h"
#include "turn/i_game_input_control.h"

namespace orchard {
namespace {

GameEnum::InputState StateOf(TouchPhase phase) {
  switch (phase) {
    case TouchPhase::Began:
      return GameEnum::InputState::BEGIN;
    case TouchPhase::Ended:
      return GameEnum::InputState::END;
    case TouchPhase::Moved:
    case TouchPhase::Stationary:
      return GameEnum::InputState::MOVE;
    // Leaves the switch for the CANCEL return below, which also catches a phase value outside the
    // listed ones.
    case TouchPhase::Canceled:
      break;
  }
  return GameEnum::InputState::CANCEL;
}

}  // namespace

void TouchInputHandler::ReadTouch() {
  if (inputReceiver == nullptr || hitTest == nullptr) return;
  const Touch& touch = input->GetTouch(0);
  LastestTouchPosition = touch.position;
  const GameEnum::InputState state = StateOf(touch.phase);
  const bool ends = state == GameEnum::InputState::END || state == GameEnum::InputState::CANCEL;
  // Tested before the hit test, so a refused end costs no lookup.
  if (ends && !inputReceiver->TakesEnds()) return;
  const Collider2D* found = hitTest->OverlapPoint(touch.position, touchInputMask);
  // A finger lifted off the board reports nothing, not even its end.
  if (found == nullptr) return;
  hit = found->node;
  if (state == GameEnum::InputState::BEGIN) {
    // The colour-cell repaint runs once after each action.
    if (GamePlayController* loop = session_.services.gamePlayController) loop->isCheckColorGrid = false;
  }
  inputReceiver->UpdateInput(touch.position, hit, state);
}

}  // namespace orchard
