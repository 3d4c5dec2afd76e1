#pragma once

namespace orchard {

class Grid;

// The ice layer of a cell.
struct Ice {
  // One hit: the strength drops by one; at 0 the layer is gone. A cell
  // without strength left is unchanged.
  static void UpdateGraphic(Grid& grid);
};

}  // namespace orchard
