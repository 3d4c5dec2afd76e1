#pragma once
// Draws the board's outline: every playable cell gets the corners and edges
// it has no playable neighbour beyond, every hole the inner corners between
// its playable neighbours.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "board/border.h"

namespace orchard {

class Grid;

class BorderPainter {
 public:
  // Pictures by border type, the same for every game: shared, never per session.
  static inline const std::array<std::string, BorderData::BORDER_TYPE_COUNT> borderSprite{
      "border_corner_top_left", "border_corner_top_right", "border_corner_bottom_right", "border_corner_bottom_left",
      "inner_corner_top_left",  "inner_corner_top_right",  "inner_corner_bottom_right",  "inner_corner_bottom_left",
      "border_top",             "border_right",            "border_bottom",              "border_left"};
  void CreateBorders(const std::vector<std::unique_ptr<Grid>>& gridList);

 private:
  // Calls `add` with each piece one cell needs, in drawing order.
  template <typename Add>
  static void ForEachBorder(const Grid& grid, Add add);
  void Place(Border& border, Grid& grid, BorderData::BorderType type) const;

  // Every outline piece drawn, in drawing order: a board's pieces share one block.
  std::vector<std::unique_ptr<Border[]>> drawn_;
};

}  // namespace orchard
