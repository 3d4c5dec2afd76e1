#include "sim/swap_evaluation.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "board/grid.h"
#include "board/tile_names.h"
#include "level/contance.h"
#include "turn/board_walk.h"
#include "turn/input_processor_match3.h"

namespace orchard::sim {
namespace {

using TileType = TileData::TileType;

// The swap made for a moment, pieces only: the match search reads nothing else.
class TrialSwap {
 public:
  TrialSwap(Grid& a, Grid& b) : a_(a), b_(b) { std::swap(a_.tile, b_.tile); }
  ~TrialSwap() { std::swap(a_.tile, b_.tile); }
  TrialSwap(const TrialSwap&) = delete;
  TrialSwap& operator=(const TrialSwap&) = delete;

 private:
  Grid& a_;
  Grid& b_;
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

bool IsGoalItem(const Grid& cell, const Tile& piece, const Contance& level) {
  if (!level.LIST_GOAL_OBJECT) return false;
  const std::string_view type = TileTypeName(piece.tileData.tileType);
  return std::any_of(level.LIST_GOAL_OBJECT->begin(), level.LIST_GOAL_OBJECT->end(), [&](const P_Goal_Object& goal) {
    if (goal.object_type_Goal_Object == "match_object") {
      return piece.tileData.tileType == TileType::match_object &&
             goal.color_Goal_Object == TileColorName(piece.tileData.tileColor);
    }
    if (goal.object_type_Goal_Object == "honey") {
      return cell.gridData.gridDynamicType == GridData::GridDynamicType::HONEY_GRID;
    }
    return goal.object_type_Goal_Object == type;
  });
}

bool Listed(const std::vector<Grid*>& cells, const Grid* cell) {
  return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

}  // namespace

int SwapEvaluator::Evaluate(const Swap& swap, InputProcessorMatch3& resolver, const Contance& level) {
  const SwapValueWeights& weights = weights_;
  const Tile* t1 = PieceOf(swap.first);
  const Tile* t2 = PieceOf(swap.second);
  if (t1 == nullptr || t2 == nullptr) return 0;
  if (t1->isSpecialActivable && t2->isSpecialActivable) return weights.specialCombination;
  if (SwapCombines(*t1, *t2)) return weights.colorCombination;

  int value = 0;
  std::vector<Grid*>& matched = matched_;
  std::vector<Grid*>& found = found_;
  matched.clear();
  {
    const TrialSwap trial(*swap.first, *swap.second);
    for (Grid* cell : {swap.first, swap.second}) {
      found.clear();
      const MatchInfo info = resolver.FindMatchInfoAt(cell, found);
      if (info.lengthCount < 2 && !info.hitMatch2x2) continue;
      value += SpecialValue(info, weights);
      found.push_back(cell);
      for (Grid* member : found) {
        if (!Listed(matched, member)) matched.push_back(member);
      }
    }
    for (Grid* cell : matched) {
      const Tile* piece = PieceOf(cell);
      if (piece == nullptr) continue;
      value += weights.piece;
      if (IsGoalItem(*cell, *piece, level)) value += weights.goalItem;
      if (cell->gridData.gridDynamicType != GridData::GridDynamicType::NORMAL_GRID) value += weights.blocker;
      if (IsInIceCage(*piece)) value += weights.blocker;
    }
  }
  // Blockers beside the match react to the pieces cleared next to them.
  std::vector<Grid*>& beside = beside_;
  beside.clear();
  for (Grid* cell : matched) {
    for (const Direction dir : {Direction::TOP, Direction::BOTTOM, Direction::LEFT, Direction::RIGHT}) {
      Grid* next = RealGridInDir(*cell, dir);
      const Tile* piece = PieceOf(next);
      if (piece == nullptr || !piece->isSensitive || Listed(matched, next) || Listed(beside, next)) continue;
      beside.push_back(next);
      value += weights.blocker;
      if (IsGoalItem(*next, *piece, level)) value += weights.goalItem;
    }
  }
  return value;
}

}  // namespace orchard::sim
