#pragma once
// What every special's blast shares: walking its area over the board, and
// the hit each cell of the area takes. A cell is hit when its piece is
// neither moving nor already clearing: the piece is executed there, so a
// special in the area fires in turn, at once, and none fires twice.
#include <span>
#include <vector>

#include "board/tile_data.h"
#include "level/direction.h"

namespace orchard {

class Grid;

// The real cells a blast reaches, in the order it reaches them.
struct BlastArea {
  std::vector<Grid*> cells;
  // Lines only: the steps walked in each direction, holes counted.
  std::vector<int> steps;
};

// A line never walks further than this.
inline constexpr int MAX_LINE_STEPS = 10;

// One line per direction, from `from` to the edge: holes are passed over,
// and a line longer than MAX_LINE_STEPS is cut ("Out of map" in the log).
BlastArea WalkLines(Grid& from, std::span<const Direction> directions);
// `counts[i]` steps in `directions[i]`, stopping at the edge.
BlastArea WalkReach(Grid& from, std::span<const Direction> directions, std::span<const int> counts);

// The blast of a `type` special fired at `firing`: traced, then every cell of
// the area is hit in order. A piece with the colour modifier also loses one
// more and is redrawn with the colour of the piece on the firing cell.
void HitArea(TileData::TileType type, Grid& firing, const BlastArea& area);

}  // namespace orchard
