#pragma once
// The board as one flat array of what the move checks read, taken once per
// bot choice: the bot asks about every pair of neighbours, and walking the
// cells' links for each costs several times more. A border of empty cells
// around the board lets walks step off an edge without a bounds check.
#include <array>
#include <cstdint>
#include <vector>

#include "board/grid.h"

namespace orchard {
class MapController;
class Tile;
}  // namespace orchard

namespace orchard::sim {

class BoardSnapshot {
 public:
  using Cell = int;
  // A hit piece's kind: its colour among coloured pieces' colours for a
  // coloured piece, else its type among hit pieces' types.
  struct Test {
    const std::uint16_t* keys = nullptr;
    std::uint16_t key = 0;
  };

  // The map's cells are a full rectangle in board order, row 0 first, as the
  // board builder lays them out.
  void Take(const MapController& map);

  // Cells of the padded array, border included: Cell values lie below it.
  std::size_t Cells() const { return grids_.size(); }
  int Width() const { return width_; }
  int Height() const { return height_; }
  Cell At(int column, int row) const { return (row + 1) * stride_ + column + 1; }
  Cell At(const Grid& grid) const { return At(grid.gridPosition.column, grid.gridPosition.row); }
  Cell Next(Cell cell, Direction dir) const { return cell + step_[static_cast<std::size_t>(dir)]; }

  Grid* GridAt(Cell cell) const { return grids_[Index(cell)]; }
  // PieceOf the cell: none for a hole, an empty cell or the border.
  const Tile* Piece(Cell cell) const { return pieces_[Index(cell)]; }
  // The player could swap its piece now (CheckSwappable's test of one cell).
  bool Free(Cell cell) const { return free_[Index(cell)] != 0; }
  bool IsHit(Cell cell) const { return byType_[Index(cell)] != kNone; }
  // The kind of the cell's piece; only for a hit piece.
  Test TestOf(Cell cell) const {
    const std::size_t at = Index(cell);
    return byColor_[at] != kNone ? Test{byColor_.data(), byColor_[at]} : Test{byType_.data(), byType_[at]};
  }
  bool SameKind(const Test& test, Cell cell) const { return test.keys[Index(cell)] == test.key; }

 private:
  static constexpr std::uint16_t kNone = 0;

  static std::size_t Index(Cell cell) { return static_cast<std::size_t>(cell); }

  std::vector<Grid*> grids_;
  std::vector<const Tile*> pieces_;
  std::vector<std::uint8_t> free_;
  // The keys a hit piece offers to others' tests; kNone where it offers none.
  std::vector<std::uint16_t> byColor_;
  std::vector<std::uint16_t> byType_;
  std::array<int, Grid::DIR_NUM> step_{};
  int width_ = 0;
  int height_ = 0;
  int stride_ = 0;
};

}  // namespace orchard::sim
