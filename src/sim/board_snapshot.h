#pragma once
// The board as one flat array of what the move checks read, taken once per
// bot choice: the bot asks about every pair of neighbours, and walking the
// cells' links for each costs several times more. A border of empty cells
// around the board lets walks step off an edge without a bounds check.
//
// The same board is also kept as bit masks, one per row of the padded array
// (bit c + 1 for column c), for each kind of piece and for what a swap asks
// of its pieces: shapes over every cell of a row are then a few shifts and ands.
#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "board/grid.h"
#include "board/tile_data.h"
#include "turn/match_board.h"

namespace orchard {
class MapController;
class Tile;
}  // namespace orchard

namespace orchard::sim {

class BoardSnapshot {
 public:
  using Cell = int;
  using Row = std::uint64_t;
  // Kinds of the row masks, as Tile::CheckSameHit tells pieces apart: the
  // colours of coloured pieces, then the types of hit pieces.
  static constexpr std::size_t kKinds = TileData::TILE_COLOR_COUNT + TileData::TILE_TYPE_COUNT;
  // What a swap asks of its pieces: that the player could swap them now
  // (CheckSwappable's test of one cell), and what SwapCombines reads.
  enum class Mark : std::size_t { Free, ColorSpecial, ColoredHit, Activable, Count };

  // The map's cells are a full rectangle in board order, row 0 first, as the
  // board builder lays them out, at most kMaxColumns wide.
  void Take(const MapController& map);
  static constexpr int kMaxColumns = 62;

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
  // The board as the match search walks it (see match_search.h), and as
  // MatchShape reads it in its stead: a cell joins by what its piece offers
  // to matches (MatchBoard::KeyOfPiece); the border offers nothing. A walk
  // steps past a cell only through one that joins, so it never goes beyond
  // the border. The search's lists name snapshot cells.
  Cell Neighbour(Cell cell, Direction dir) const { return Next(cell, dir); }
  bool Joins(MatchBoard::Match match, Cell cell) const { return (keys_[Index(cell)] & match.mask) == match.want; }
  static Cell CellAt(Cell cell) { return cell; }
  // The two cells' pieces change places, for what Joins and Piece tell; again to undo it.
  void SwapPieces(Cell a, Cell b) {
    std::swap(pieces_[Index(a)], pieces_[Index(b)]);
    std::swap(keys_[Index(a)], keys_[Index(b)]);
  }

  // Rows of the padded array, 0 and Height() + 1 the border; kRowMargin more
  // on either side hold nothing. The cells of a row whose piece the kind's
  // test accepts (SameKind).
  static constexpr int kRowMargin = 2;
  // The kind's members of a row, where the rows above and below lie kKinds
  // away: a walk over rows of one kind steps that far.
  const Row* Members(std::size_t kind, int row) const { return &members_[RowIndex(row) * kKinds + kind]; }
  // The cells of a row whose piece tests others by the kind.
  Row Testers(std::size_t kind, int row) const { return testers_[RowIndex(row) * kKinds + kind]; }
  // The cells of a row whose piece is so marked.
  Row Marked(Mark mark, int row) const {
    return marks_[static_cast<std::size_t>(mark) * RowStride() + RowIndex(row)];
  }
  // Bit k for each kind some piece tests others by.
  std::uint32_t TestedKinds() const { return testedKinds_; }
  // Whether some piece reacts to a neighbour cleared beside it.
  bool AnySensitive() const { return anySensitive_; }

  // Of each pair of neighbours, named by its left or lower cell (bit c + 1
  // of its row): whether that cell's piece closes a run or a square in the
  // other cell (`low`), or the other's piece in it (`high`), the cell the
  // piece left not counted. Worked out by FindEffectiveSwaps when squares
  // count, as they do for every match search; a new Take forgets them.
  struct PairsClosing {
    Row rightLow = 0;
    Row rightHigh = 0;
    Row upLow = 0;
    Row upHigh = 0;
  };
  void KeepClosing(int row, const PairsClosing& pairs) { closing_[static_cast<std::size_t>(row)] = pairs; }
  void ClosingKept() { closingKept_ = true; }
  // Whether the piece of `from` may close a shape on moving into `to`, a
  // neighbour: false only when the kept closings tell it does not.
  bool MayClose(Cell from, Cell to) const;

 private:
  static std::size_t Index(Cell cell) { return static_cast<std::size_t>(cell); }
  std::size_t RowStride() const { return static_cast<std::size_t>(height_ + 2 + 2 * kRowMargin); }
  static std::size_t RowIndex(int row) { return static_cast<std::size_t>(row + kRowMargin); }
  // A board of another shape: every table made afresh, border included.
  void Reset();
  // A board of the same shape: every cell and every row's marks are written
  // again, so only the kinds' rows of cells need emptying.
  void ClearRows();

  std::vector<Grid*> grids_;
  std::vector<const Tile*> pieces_;
  std::vector<std::uint32_t> keys_;
  // Per row and kind, margins included: a row's kinds lie together.
  std::vector<Row> members_;
  std::vector<Row> testers_;
  // Per mark and row, margins included.
  std::vector<Row> marks_;
  std::vector<PairsClosing> closing_;  // per row of the padded array
  bool closingKept_ = false;
  // Bit k for the kinds some piece tests by.
  std::uint32_t testedKinds_ = 0;
  bool anySensitive_ = false;
  static_assert(kKinds <= 32);
  std::array<int, Grid::DIR_NUM> step_{};
  int width_ = 0;
  int height_ = 0;
  int stride_ = 0;
};

inline bool BoardSnapshot::MayClose(Cell from, Cell to) const {
  if (!closingKept_) return true;
  const Cell low = std::min(from, to);
  const PairsClosing& pairs = closing_[Index(low / stride_)];
  const int bit = low % stride_;
  const Cell step = to - from;
  Row closes = ~Row{0};
  if (step == 1) closes = pairs.rightLow;
  if (step == -1) closes = pairs.rightHigh;
  if (step == stride_) closes = pairs.upLow;
  if (step == -stride_) closes = pairs.upHigh;
  return ((closes >> bit) & 1u) != 0;
}

}  // namespace orchard::sim
