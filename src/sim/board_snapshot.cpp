/*
 * Copies the map's cells into padded arrays and per-row bit masks, so that the swap search and the
 * evaluator work on those rather than on the live cells. Take checks the board's shape, then
 * either rebuilds the tables through Reset or empties the kind rows through ClearRows, and fills
 * everything in one pass over the grid list. The snapshot keeps raw pointers and does not follow
 * later changes to the board, so it has to be taken again before each choice.
 */
#include "sim/board_snapshot.h"

#include <algorithm>
#include <bit>
#include <memory>
#include <stdexcept>

#include "board/tile.h"
#include "turn/board_walk.h"
#include "turn/map_controller.h"

namespace orchard::sim {
namespace {

// The result indexes the kind rows and sets a shift count, so a value outside the enum, negative
// included, throws here rather than reaching either.
template <typename Enum>
std::size_t Checked(Enum value, int count) {
  const int index = static_cast<int>(value);
  if (index < 0 || index >= count) throw std::out_of_range("a piece of unknown kind");
  return static_cast<std::size_t>(index);
}

}  // namespace

void BoardSnapshot::Take(const MapController& map) {
  const auto& grids = map.gridList;
  const GridPosition last = grids.empty() ? GridPosition{-1, -1} : grids.back()->gridPosition;
  // With 62 columns the cells fill bits 1 to 62 of a 64-bit row, which leaves bits 0 and 63 for
  // the border cells.
  if (last.column + 1 > kMaxColumns) throw std::length_error("a board too wide for the bots");
  if (grids.size() != static_cast<std::size_t>((last.column + 1) * (last.row + 1))) {
    throw std::length_error("a board that is not a full rectangle");
  }
  // Compared before the sizes are overwritten below. The stride follows from the width, so it
  // needs no test of its own.
  const bool sameShape = last.column + 1 == width_ && last.row + 1 == height_;
  width_ = last.column + 1;
  height_ = last.row + 1;
  stride_ = width_ + 2;
  if (sameShape) {
    ClearRows();
  } else {
    Reset();
  }
  // The kept closings describe the previous board; until they are flagged again, MayClose answers
  // true.
  closingKept_ = false;
  // Held locally: the tables do not move while they are written.
  const std::size_t rows = RowStride();
  Grid** cells = grids_.data();
  const Tile** pieces = pieces_.data();
  std::uint32_t* keys = keys_.data();
  Row* marks = marks_.data();
  const auto marksOf = [&](Mark mark, std::size_t row) -> Row& {
    return marks[static_cast<std::size_t>(mark) * rows + row];
  };
  std::uint32_t testedKinds = 0;
  bool anySensitive = false;
  // The cells come in board order, a row at a time; a row's marks are
  // gathered in hand and written once.
  const std::unique_ptr<Grid>* next = grids.data();
  // For a width of 8 the cells take bits 1 to 8, and the loop stops when the bit reaches 9.
  const Row pastRow = Row{1} << (width_ + 1);
  for (int row = 0; row < height_; ++row) {
    const std::size_t rowIndex = RowIndex(row + 1);
    Row* members = &members_[rowIndex * kKinds];
    Row* testers = &testers_[rowIndex * kKinds];
    Row free = 0;
    Row colorSpecial = 0;
    Row activable = 0;
    Row coloredHit = 0;
    std::size_t at = Index(At(0, row));
    // Column c at bit c + 1, up to the row's end.
    for (Row bit = Row{1} << 1; bit != pastRow; ++at, ++next, bit <<= 1) {
      Grid* cell = next->get();
      cells[at] = cell;
      const Tile* piece = PieceOf(cell);
      pieces[at] = piece;
      keys[at] = MatchBoard::KeyOfPiece(piece);
      // The three entries above are written even for a cell without a piece, which overwrites what
      // the last board left there.
      if (piece == nullptr) continue;
      const auto when = [bit](bool set) { return set ? bit : Row{0}; };
      free |= when(piece->isSwappable && !piece->isMoving && !piece->isOnClearingProcess);
      colorSpecial |= when(IsColorSpecial(*piece));
      activable |= when(piece->isSpecialActivable);
      anySensitive |= piece->isSensitive;
      if (!piece->isHit) continue;
      // Types are numbered after the colours. A coloured hit piece is a member of both its type
      // and its colour, but tests others by colour alone, since kind is replaced before testers is
      // written.
      std::size_t kind = TileData::TILE_COLOR_COUNT + Checked(piece->tileData.tileType, TileData::TILE_TYPE_COUNT);
      members[kind] |= bit;
      if (piece->isColored) {
        kind = Checked(piece->tileData.tileColor, TileData::TILE_COLOR_COUNT);
        members[kind] |= bit;
        coloredHit |= bit;
      }
      testers[kind] |= bit;
      testedKinds |= 1u << kind;
    }
    marksOf(Mark::Free, rowIndex) = free;
    marksOf(Mark::ColorSpecial, rowIndex) = colorSpecial;
    marksOf(Mark::Activable, rowIndex) = activable;
    marksOf(Mark::ColoredHit, rowIndex) = coloredHit;
  }
  testedKinds_ = testedKinds;
  anySensitive_ = anySensitive;
}

void BoardSnapshot::Reset() {
  const auto size = static_cast<std::size_t>(stride_ * (height_ + 2));
  grids_.assign(size, nullptr);
  pieces_.assign(size, nullptr);
  keys_.assign(size, 0);
  members_.assign(RowStride() * kKinds, 0);
  testers_.assign(RowStride() * kKinds, 0);
  marks_.assign(static_cast<std::size_t>(Mark::Count) * RowStride(), 0);
  closing_.assign(static_cast<std::size_t>(height_ + 2), PairsClosing{});
  for (int dir = 0; dir < Grid::DIR_NUM; ++dir) {
    const Vec3 step = Grid::GetMapStepWithDirection(static_cast<Direction>(dir));
    // Steps depend on the stride: at width 8 it is 10, so one row up adds 10 and one column left
    // subtracts 1.
    step_[static_cast<std::size_t>(dir)] = static_cast<int>(step.y) * stride_ + static_cast<int>(step.x);
  }
}

void BoardSnapshot::ClearRows() {
  // The rows of cells only: the border and the margins stay empty.
  const auto first = static_cast<std::ptrdiff_t>(RowIndex(1) * kKinds);
  const auto end = static_cast<std::ptrdiff_t>(RowIndex(height_ + 1) * kKinds);
  std::fill(members_.begin() + first, members_.begin() + end, Row{0});
  std::fill(testers_.begin() + first, testers_.begin() + end, Row{0});
}

}  // namespace orchard::sim
