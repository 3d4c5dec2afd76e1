#include "sim/effective_swaps.h"

#include <array>
#include <bit>
#include <cstdint>

#include "sim/board_snapshot.h"
#include "turn/map_controller.h"

namespace orchard::sim {
namespace {

using Row = BoardSnapshot::Row;
using Mark = BoardSnapshot::Mark;

// Per side a piece comes from (the side of its new cell where it lay), the
// cells of a row where a piece of one kind closes a shape on arriving: a run
// of three, or with squares a 2x2 square, as ClosesRun and ClosesSquare count
// them. The side it came from holds the other piece after the swap.
struct Closing {
  Row fromTop = 0;
  Row fromBottom = 0;
  Row fromLeft = 0;
  Row fromRight = 0;
};

inline Closing ClosingIn(const BoardSnapshot& board, std::size_t kind, int row, bool squares) {
  const BoardSnapshot::Row* members = board.Members(kind) + row;
  // Column c lies at bit c + 1: a neighbour on the left is one bit lower.
  const Row here = members[0];
  const Row above = members[1];
  const Row below = members[-1];
  const Row left = here << 1;
  const Row right = here >> 1;
  const Row upRun = above & members[2];
  const Row downRun = below & members[-2];
  const Row vertical = upRun | (above & below) | downRun;
  const Row leftRun = left & (here << 2);
  const Row rightRun = right & (here >> 2);
  const Row horizontal = leftRun | (left & right) | rightRun;
  // The corners of GameConstants::CORNER_ARRAY.
  const Row square = squares ? ~Row{0} : Row{0};
  const Row topLeft = left & above & (above << 1) & square;
  const Row topRight = right & above & (above >> 1) & square;
  const Row bottomRight = right & below & (below >> 1) & square;
  const Row bottomLeft = left & below & (below << 1) & square;
  return {.fromTop = downRun | horizontal | bottomRight | bottomLeft,
          .fromBottom = upRun | horizontal | topLeft | topRight,
          .fromLeft = vertical | rightRun | topRight | bottomRight,
          .fromRight = vertical | leftRun | topLeft | bottomLeft};
}

}  // namespace

void FindEffectiveSwaps(const MapController& map, BoardSnapshot& board, std::vector<Swap>& swaps) {
  swaps.clear();
  if (map.mapConditionChecker == nullptr) return;
  const bool squares = map.mapConditionCheckerMatch2x2 != nullptr;
  board.Take(map);
  // Only the kinds some piece tests by; the arrays are filled as far as there are.
  std::array<std::size_t, BoardSnapshot::kKinds> kinds;
  std::size_t kindCount = 0;
  for (std::uint32_t tested = board.TestedKinds(); tested != 0; tested &= tested - 1) {
    kinds[kindCount++] = static_cast<std::size_t>(std::countr_zero(tested));
  }
  // Rows of the padded array, from the first row of cells up; `closing`
  // holds each kind's for the current row.
  std::array<Closing, BoardSnapshot::kKinds> closing;
  for (std::size_t i = 0; i < kindCount; ++i) closing[i] = ClosingIn(board, kinds[i], 1, squares);
  for (int row = 1; row <= board.Height(); ++row) {
    BoardSnapshot::PairsClosing pairs;
    for (std::size_t i = 0; i < kindCount; ++i) {
      const Closing& here = closing[i];
      const Closing above = ClosingIn(board, kinds[i], row + 1, squares);
      const Row testers = board.Testers(kinds[i], row);
      pairs.rightLow |= testers & (here.fromLeft >> 1);
      pairs.rightHigh |= (testers >> 1) & here.fromRight;
      pairs.upLow |= testers & above.fromBottom;
      pairs.upHigh |= board.Testers(kinds[i], row + 1) & here.fromTop;
      closing[i] = above;
    }
    board.KeepClosing(row, pairs);
    // The first cells of the pairs that do something: with the cell on the right, and with the one above.
    Row rightward = pairs.rightLow | pairs.rightHigh;
    Row upward = pairs.upLow | pairs.upHigh;
    const auto marked = [&](Mark mark, int at) { return board.Marked(mark, at); };
    // SwapCombines.
    const Row special = marked(Mark::ColorSpecial, row);
    const Row colored = marked(Mark::ColoredHit, row);
    const Row activable = marked(Mark::Activable, row);
    const Row specialAbove = marked(Mark::ColorSpecial, row + 1);
    const Row coloredAbove = marked(Mark::ColoredHit, row + 1);
    rightward |= (special & (colored >> 1)) | ((special >> 1) & colored) | (activable & (activable >> 1));
    upward |= (special & coloredAbove) | (specialAbove & colored) | (activable & marked(Mark::Activable, row + 1));
    const Row free = marked(Mark::Free, row);
    rightward &= free & (free >> 1);
    upward &= free & marked(Mark::Free, row + 1);
    for (Row pairs = rightward | upward; pairs != 0; pairs &= pairs - 1) {
      const int bit = std::countr_zero(pairs);
      const BoardSnapshot::Cell cell = board.At(bit - 1, row - 1);
      const Row mask = Row{1} << bit;
      const auto add = [&](Direction dir) {
        swaps.push_back({board.GridAt(cell), board.GridAt(board.Next(cell, dir))});
      };
      if ((rightward & mask) != 0) add(Direction::RIGHT);
      if ((upward & mask) != 0) add(Direction::TOP);
    }
  }
  if (squares) board.ClosingKept();
}

}  // namespace orchard::sim
