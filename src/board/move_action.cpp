/*
 * Keeps the shared landings still due when a move is forgotten, and drops finished ones, so the
 * piece can still leave them later.
 */
#include "board/move_action.h"

namespace orchard {

void MoveAction::ForgetLandings() {
  if (!forgotten_.empty()) std::erase_if(forgotten_, [](const Landing& landing) { return !landing.Pending(); });
  if (landing_.Pending()) forgotten_.push_back(std::move(landing_));
  landing_.hold.Reset();
  for (Landing& landing : moreLandings_) {
    if (landing.Pending()) forgotten_.push_back(std::move(landing));
  }
  moreLandings_.clear();
}

}  // namespace orchard
