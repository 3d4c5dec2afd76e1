#include "sim/swap_evaluation.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "board/grid.h"
#include "board/tile_names.h"
#include "level/contance.h"
#include "sim/board_snapshot.h"
#include "sim/match_shape.h"
#include "turn/board_walk.h"

namespace orchard::sim {
namespace {

using TileType = TileData::TileType;
using Cell = BoardSnapshot::Cell;

// The swap made on the snapshot for a moment, pieces only: the shapes read nothing else.
class TrialSwap {
 public:
  TrialSwap(BoardSnapshot& board, Cell a, Cell b) : board_(board), a_(a), b_(b) { board_.SwapPieces(a_, b_); }
  ~TrialSwap() { board_.SwapPieces(a_, b_); }
  TrialSwap(const TrialSwap&) = delete;
  TrialSwap& operator=(const TrialSwap&) = delete;

 private:
  BoardSnapshot& board_;
  Cell a_;
  Cell b_;
};

// As the turn engine upgrades the centre of a match (see MapController::UpgradeTile).
int SpecialValue(const MatchInfo& info, const SwapValueWeights& weights) {
  if (info.hitMatch2x2) return weights.rocket;
  if (info.lengthCount >= 4) return weights.rainbowOrMagnet;
  if (info.dirCount >= 3) return weights.xBreaker;
  if (info.dirCount == 2) return weights.bomb;
  if (info.lengthCount == 3) return weights.rowOrColumnBreaker;
  return 0;
}

// Bit k of `set` for the value k of an enum.
template <typename Enum>
bool Listed(std::uint32_t set, Enum value) {
  const auto index = static_cast<std::uint32_t>(value);
  return index < 32 && ((set >> index) & 1u) != 0;
}

template <typename Enum>
std::uint32_t Bit(Enum value) {
  return 1u << static_cast<std::uint32_t>(value);
}

}  // namespace

void GoalItems::Read(const Contance& level) {
  types_ = 0;
  fruitColors_ = 0;
  honey_ = false;
  if (!level.LIST_GOAL_OBJECT) return;
  for (const P_Goal_Object& goal : *level.LIST_GOAL_OBJECT) {
    const std::string& kind = goal.object_type_Goal_Object;
    if (kind == "match_object") {
      for (int color = 0; color < TileData::TILE_COLOR_COUNT; ++color) {
        const auto named = static_cast<TileData::TileColor>(color);
        if (goal.color_Goal_Object == TileColorName(named)) fruitColors_ |= Bit(named);
      }
    } else if (kind == "honey") {
      honey_ = true;
    } else {
      for (int type = 0; type < TileData::TILE_TYPE_COUNT; ++type) {
        const auto named = static_cast<TileType>(type);
        if (kind == TileTypeName(named)) types_ |= Bit(named);
      }
    }
  }
}

bool GoalItems::Contains(const Grid& cell, const Tile& piece) const {
  const TileType type = piece.tileData.tileType;
  return Listed(types_, type) || (type == TileType::match_object && Listed(fruitColors_, piece.tileData.tileColor)) ||
         (honey_ && cell.gridData.gridDynamicType == GridData::GridDynamicType::HONEY_GRID);
}

void SwapEvaluator::ResetMarks(std::size_t cells) {
  marks_.assign(cells, 0);
  lastMark_ = 0;
}

inline std::uint32_t SwapEvaluator::NewMarks(std::size_t cells) {
  if (marks_.size() != cells || lastMark_ > std::numeric_limits<std::uint32_t>::max() - 2) ResetMarks(cells);
  lastMark_ += 2;
  return lastMark_ - 1;
}

int SwapEvaluator::Evaluate(const Swap& swap, BoardSnapshot& board) {
  const SwapValueWeights& weights = weights_;
  const Cell first = board.At(*swap.first);
  const Cell second = board.At(*swap.second);
  const Tile* t1 = board.Piece(first);
  const Tile* t2 = board.Piece(second);
  if (t1 == nullptr || t2 == nullptr) return 0;
  if (t1->isSpecialActivable && t2->isSpecialActivable) return weights.specialCombination;
  if (SwapCombines(*t1, *t2)) return weights.colorCombination;

  int value = 0;
  // Kept only where the cells beside the match are looked at after.
  const bool besides = board.AnySensitive();
  std::vector<Cell>& matched = matched_;
  matched.clear();
  const std::uint32_t inMatch = NewMarks(board.Cells());
  const std::uint32_t beside = inMatch + 1;
  {
    // Each piece's shape in the cell it moves into, as FindMatchInfoAt finds it on the swapped board.
    const TrialSwap trial(board, first, second);
    for (const auto& [target, from] : {std::pair{first, second}, std::pair{second, first}}) {
      const Tile* piece = board.Piece(target);
      if (!piece->isHit) continue;
      const MatchBoard::Match match = MatchBoard::MatchOf(*piece);
      // Without a shape it matches nothing; the cell it left holds the other
      // piece now, which the kept closings do not count.
      if (!board.MayClose(from, target) && !board.Joins(match, from)) continue;
      const MatchShape shape(board, match, target);
      const MatchInfo& info = shape.info();
      if (info.lengthCount < 2 && !info.hitMatch2x2) continue;
      value += SpecialValue(info, weights);
      // Each cell of the swap's matches counted once, with the piece now in it.
      const auto count = [&](Cell at) {
        std::uint32_t& mark = marks_[static_cast<std::size_t>(at)];
        if (mark == inMatch) return;
        mark = inMatch;
        if (besides) matched.push_back(at);
        const Tile* moved = board.Piece(at);
        if (moved == nullptr) return;
        const Grid* cell = board.GridAt(at);
        value += weights.piece;
        if (goals_.Contains(*cell, *moved)) value += weights.goalItem;
        if (cell->gridData.gridDynamicType != GridData::GridDynamicType::NORMAL_GRID) value += weights.blocker;
        if (IsInIceCage(*moved)) value += weights.blocker;
      };
      shape.ForEachCell(board, count);
      count(target);
    }
  }
  // Blockers beside the match react to the pieces cleared next to them.
  for (const Cell cell : matched) {
    for (const Direction dir : {Direction::TOP, Direction::BOTTOM, Direction::LEFT, Direction::RIGHT}) {
      const Cell next = board.Next(cell, dir);
      const Tile* piece = board.Piece(next);
      std::uint32_t& mark = marks_[static_cast<std::size_t>(next)];
      if (piece == nullptr || !piece->isSensitive || mark == inMatch || mark == beside) continue;
      mark = beside;
      value += weights.blocker;
      if (goals_.Contains(*board.GridAt(next), *piece)) value += weights.goalItem;
    }
  }
  return value;
}

}  // namespace orchard::sim
