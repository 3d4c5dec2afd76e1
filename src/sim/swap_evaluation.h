#pragma once
// The greedy bot's static evaluation of one swap: what it would clear and make
// at once, with no look at what falls in after.
#include <vector>

#include "sim/effective_swaps.h"

namespace orchard {
struct Contance;
class InputProcessorMatch3;
}  // namespace orchard

namespace orchard::sim {

// Points of the evaluation: pieces matched, the special the shape earns (or a
// combination of specials), goal items in the match or hit beside it, and
// blockers touched (layers under the match, caged pieces in it, blockers beside it).
struct SwapValueWeights {
  int piece = 1;
  int rowOrColumnBreaker = 6;
  int rocket = 5;  // a square's
  int bomb = 8;
  int xBreaker = 10;
  int rainbowOrMagnet = 15;
  int colorCombination = 20;    // a rainbow or magnet swapped with a coloured piece
  int specialCombination = 30;  // two specials swapped together
  int goalItem = 3;
  int blocker = 2;
};

// Keeps its lists from swap to swap.
class SwapEvaluator {
 public:
  explicit SwapEvaluator(const SwapValueWeights& weights = {}) : weights_(weights) {}
  // `resolver` finds the matches as the turn engine does; the board is left as it was.
  int Evaluate(const Swap& swap, InputProcessorMatch3& resolver, const Contance& level);

 private:
  SwapValueWeights weights_;
  std::vector<Grid*> found_;
  std::vector<Grid*> matched_;
  std::vector<Grid*> beside_;
};

}  // namespace orchard::sim
