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

// The cells of a row where a piece of one kind closes a shape on arriving,
// by the side of its new cell it comes from: a run of three, or with squares
// a 2x2 square, as ClosesRun and ClosesSquare count them. The side it came
// from holds the other piece after the swap, so no shape there counts.
// Column c lies at bit c + 1, so a neighbour on the left is one bit lower.
// `square` is all ones when squares count, none otherwise. Each side is asked
// only where some piece could come from it, so each is worked out on its own.
class Arrivals {
 public:
  Arrivals(const BoardSnapshot& board, std::size_t kind, int row, Row square)
      : Arrivals(board.Members(kind, row), square) {}

  struct Sides {
    Row fromLeft = 0;
    Row fromRight = 0;
  };
  Sides FromASide() const {
    const Row here = Members(0);
    const Row above = Members(1);
    const Row below = Members(-1);
    const Row left = here << 1;
    const Row right = here >> 1;
    const Row vertical = (above & Members(2)) | (above & below) | (below & Members(-2));
    const Row cornerPairs = LeftPairs(above) | LeftPairs(below);
    return {.fromLeft = vertical | (right & (right >> 1)) | (right & (cornerPairs >> 1)),
            .fromRight = vertical | (left & (left << 1)) | (left & cornerPairs)};
  }
  Row FromAbove() const { return Across(-1, -2); }
  // Into the row above this one.
  Row FromBelowIntoAbove() const { return Arrivals(&Members(1), square_).Across(1, 2); }

 private:
  Arrivals(const Row* members, Row square) : members_(members), square_(square) {}
  static constexpr auto kRowApart = static_cast<std::ptrdiff_t>(BoardSnapshot::kKinds);
  const Row& Members(int offset) const { return members_[offset * kRowApart]; }
  // Of a row next to the one arriving in: the cells whose neighbour on the
  // left is also a member (the corners of GameConstants::CORNER_ARRAY on that row).
  Row LeftPairs(Row next) const { return next & (next << 1) & square_; }
  // From the row `near` away: a run on the axis across it, or one along the
  // far side, or a square with the near row.
  Row Across(int near, int far) const {
    const Row here = Members(0);
    const Row beside = Members(near);
    const Row left = here << 1;
    const Row right = here >> 1;
    const Row pairs = LeftPairs(beside);
    return (beside & Members(far)) | (left & (left << 1)) | (left & right) | (right & (right >> 1)) |
           (left & pairs) | (right & (pairs >> 1));
  }

  const Row* members_;  // of the row arrived in
  Row square_;
};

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
  const Row square = squares ? ~Row{0} : Row{0};
  // Rows of the padded array, from the first row of cells up.
  for (int row = 1; row <= board.Height(); ++row) {
    BoardSnapshot::PairsClosing pairs;
    for (std::size_t i = 0; i < kindCount; ++i) {
      const std::size_t kind = kinds[i];
      const Row testers = board.Testers(kind, row);
      const Row testersAbove = board.Testers(kind, row + 1);
      const Arrivals arrivals(board, kind, row, square);
      if (testersAbove != 0) pairs.upHigh |= testersAbove & arrivals.FromAbove();
      if (testers == 0) continue;
      const Arrivals::Sides sides = arrivals.FromASide();
      pairs.rightLow |= testers & (sides.fromLeft >> 1);
      pairs.rightHigh |= (testers >> 1) & sides.fromRight;
      pairs.upLow |= testers & arrivals.FromBelowIntoAbove();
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
