#pragma once
// The swaps a player could make that would do something, found with the move
// checkers: allowed by the run checker, and closing a run or a square, or
// combining, by either checker's judgement.
#include <vector>

namespace orchard {
class Grid;
class MapController;
}  // namespace orchard

namespace orchard::sim {

struct Swap {
  Grid* first = nullptr;  // tapped first
  Grid* second = nullptr;
  bool operator==(const Swap&) const = default;
};

// Each pair once, in board order of the first cell, its partner to the right
// before the one above. `swaps` is cleared first (kept to reuse its storage).
void FindEffectiveSwaps(MapController& map, std::vector<Swap>& swaps);

}  // namespace orchard::sim
