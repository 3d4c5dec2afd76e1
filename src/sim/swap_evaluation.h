#pragma once
// The greedy bot's static evaluation of one swap: what it would clear and make
// at once, with no look at what falls in after.
#include <array>
#include <cstdint>
#include <vector>

#include "board/tile_data.h"
#include "sim/effective_swaps.h"

namespace orchard {
struct Contance;
class Grid;
class Tile;
}  // namespace orchard

namespace orchard::sim {

class BoardSnapshot;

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

// What the level's goals collect: pieces of some types, fruit of some
// colours, honey under a piece.
class GoalItems {
 public:
  void Read(const Contance& level);
  bool Contains(const Grid& cell, const Tile& piece) const;

 private:
  // Bit k for type or colour k.
  std::uint32_t types_ = 0;
  std::uint32_t fruitColors_ = 0;
  static_assert(TileData::TILE_TYPE_COUNT <= 32 && TileData::TILE_COLOR_COUNT <= 32);
  bool honey_ = false;
};

// Keeps its lists from swap to swap.
class SwapEvaluator {
 public:
  explicit SwapEvaluator(const SwapValueWeights& weights = {}) : weights_(weights) {}
  // Once per choice, before its swaps are evaluated: what the goals collect.
  void ReadGoals(const Contance& level) { goals_.Read(level); }
  // `board` is a snapshot of the board the swap is made on; the matches are
  // found on it as the turn engine finds them. It is left as it was.
  int Evaluate(const Swap& swap, BoardSnapshot& board);

 private:
  // Two fresh marks, the one returned and the next, for two lists of cells;
  // older marks read as unmarked.
  std::uint32_t NewMarks(std::size_t cells);
  // A board of another size, or marks run out: all unmarked again.
  void ResetMarks(std::size_t cells);

  SwapValueWeights weights_;
  GoalItems goals_;
  // Snapshot cells of the swap's matches.
  std::vector<int> matched_;
  std::vector<std::uint32_t> marks_;  // per snapshot cell, the last mark set on it
  std::uint32_t lastMark_ = 0;
};

}  // namespace orchard::sim
