/*
 * Adds a landing piece to the open shared call, or schedules a new one, and gives the move the
 * hold and entry number it needs to leave early.
 */
#include "board/landing_batch.h"

#include "board/move_action.h"

namespace orchard {

void LandingBatch::Land(float time, bool& mark, MoveAction& move) {
  const float due = DueAt(time);
  SharedLanding* landing = open_.operator->();
  if (landing == nullptr || due != openTime_ || !landing->Pending() || landing->Full()) {
    landing = new SharedLanding;
    landing->task_ = scheduler_.After(time, [landing] { landing->Run(); });
    open_ = LandingHold(landing);
    openTime_ = due;
  }
  move.AddLanding(LandingHold(landing), landing->Add(mark));
}

}  // namespace orchard
