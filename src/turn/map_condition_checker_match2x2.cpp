#include "turn/map_condition_checker_match2x2.h"

#include <array>

#include "level/game_constants.h"
#include "turn/board_walk.h"
#include "turn/map_condition_checker_shapes.h"

namespace orchard {
namespace {

constexpr std::size_t kBlockSize = 4;

}  // namespace

bool MapConditionCheckerMatch2x2::CheckSwappable(Grid*, Grid*) { return false; }

bool MapConditionCheckerMatch2x2::CheckMatchNormalSwap(Tile* testTile, Grid* targetGrid, Direction comeDir) {
  return ClosesSquare(LinkedCells{}, testTile, targetGrid, comeDir);
}

bool MapConditionCheckerMatch2x2::CheckHitInGrid(Grid* grid) {
  const Tile* piece = PieceOf(grid);
  if (!IsHitPiece(piece)) return false;
  // Each cell of the block is looked at only while the others before it match.
  const auto matches = [&](Direction dir) { return Tile::CheckSameHit(piece, PieceOf(grid->GetGridInDir(dir))); };
  const auto& block = GameConstants::DIRECTIONS_CHECK_MATCHABLE_2X2;
  return matches(block[0]) && matches(block[1]) && matches(block[2]);
}

bool MapConditionCheckerMatch2x2::CheckNormalGemMoveInGrid(Grid* grid) {
  const Tile* first = PieceOf(grid);
  if (!IsHitPiece(first)) return false;
  // Pieces held by an ice cage or a watermelon are not moved into squares.
  const TileData::TileModifierType modifier = first->tileData.tileModifierType;
  if (modifier != TileData::TileModifierType::none && modifier != TileData::TileModifierType::color) return false;

  std::array<Grid*, kBlockSize> group{grid};
  std::size_t size = 1;
  for (const Direction dir : GameConstants::DIRECTIONS_CHECK_MATCHABLE_2X2) {
    Grid* member = RealGridInDir(*grid, dir);
    const Tile* piece = PieceOf(member);
    if (piece == nullptr || !piece->isSwappable) break;
    group[size++] = member;
  }
  if (size < kBlockSize) return false;

  for (const Grid* referenceCell : group) {
    const Tile* reference = referenceCell->GetTile();
    int count = 1;
    for (Grid* member : group) {
      if (member == referenceCell) continue;
      if (Tile::CheckSameHit(reference, member->GetTile())) {
        ++count;
        continue;
      }
      // Only a member met after two others of the reference's kind is the odd one.
      if (count < 3 || IsInIceCage(*reference)) continue;
      if (HintSwapIntoOddCell(member, *reference, group)) return true;
    }
  }
  return false;
}

}  // namespace orchard
