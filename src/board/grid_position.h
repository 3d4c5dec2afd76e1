#pragma once

namespace orchard {

// A cell's place on the board; row 0 is the bottom row, column 0 the leftmost.
struct GridPosition {
  int row = 0;
  int column = 0;

  int Row() const { return row; }
  int Column() const { return column; }
  bool operator==(const GridPosition&) const = default;
};

}  // namespace orchard
