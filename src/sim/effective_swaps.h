#pragma once
// The swaps a player could make that would do something, as the move
// checkers judge them: allowed by the run checker, and closing a run or a
// square, or combining, by either checker's judgement.
#include <vector>

namespace orchard {
class Grid;
class MapController;
}  // namespace orchard

namespace orchard::sim {

class BoardSnapshot;

struct Swap {
  Grid* first = nullptr;  // tapped first
  Grid* second = nullptr;
  bool operator==(const Swap&) const = default;
};

// Each pair once, in board order of the first cell, its partner to the right
// before the one above. `board` is taken of `map` here and left for the
// caller; `swaps` is cleared first (both kept to reuse their storage).
void FindEffectiveSwaps(const MapController& map, BoardSnapshot& board, std::vector<Swap>& swaps);

}  // namespace orchard::sim
