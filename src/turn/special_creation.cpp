// The special a match earns, made on the match's centre.
#include <algorithm>
#include <span>

#include "board/map_utilities.h"
#include "pieces/rocket.h"
#include "platform/session.h"
#include "turn/map_controller.h"
#include "turn/trace_fields.h"

namespace orchard {
namespace {

using TileType = TileData::TileType;

// Coconuts next to the centre crack open along with it, spreading from the
// centre's cell through the match, two cells short of the whole match.
void UpgradeCoconutsAround(Tile& centre, const std::vector<Grid*>& matchedList) {
  // The size check also keeps the subtraction below from wrapping on a list of fewer than two.
  if (matchedList.size() < 4 || centre.grid == nullptr) return;
  // The limit counts the centre's own cell: a match of 5 gives 3, so at most two more pieces open.
  const std::size_t limit = matchedList.size() - 2;
  std::vector<Grid*> opened{centre.grid};
  for (Grid* cell : matchedList) {
    if (opened.size() >= limit) break;
    if (std::find(opened.begin(), opened.end(), cell) != opened.end()) continue;
    Tile* piece = cell->GetTile();
    if (piece == nullptr || piece->isTransforming) continue;
    // The list is walked once and each cell is compared with those opened so far, so its order
    // matters: a cell listed before the neighbour that would reach it stays shut.
    const bool touches =
        std::any_of(opened.begin(), opened.end(), [cell](const Grid* open) { return open->CheckIsAdjacent(cell); });
    if (!touches) continue;
    opened.push_back(cell);
    piece->OnUpgrade();
  }
}

// A 4-run: a swap sets the breaker along the swap, a cascade across the run.
TileType BreakerForRunOfFour(Direction swapDirection, Direction matchDirection) {
  // A vertical swap gives a column breaker whatever way the run lies; only without a swap along an
  // axis does the run decide.
  switch (swapDirection) {
    case Direction::TOP:
    case Direction::BOTTOM:
      return TileType::column_breaker;
    case Direction::LEFT:
    case Direction::RIGHT:
      return TileType::row_breaker;
    default:
      break;
  }
  const bool verticalRun = matchDirection == Direction::TOP || matchDirection == Direction::BOTTOM;
  return verticalRun ? TileType::row_breaker : TileType::column_breaker;
}

void TraceSpecial(Session& session, const Grid& cell, TileType type, TileData::TileColor color) {
  session.trace.Emit("special", [&](Json& line) { AddPieceFields(line, cell, TileData(type, color)); });
}

// The trace line takes the new type and colour from the arguments, so it can be written before the
// piece changes. A centre without a cell changes untraced.
void BecomeSpecial(Tile& centre, TileType type, TileData::TileColor color) {
  if (centre.grid != nullptr) TraceSpecial(centre.session(), *centre.grid, type, color);
  centre.TransformInto(TileData(type, color));
}

}  // namespace

// Returns true when the match was spent on an upgrade, false when the piece gets nothing from it.
// The counts are those of MatchInfo, where the cell itself is not counted.
bool MapController::UpgradeTile(Tile* tile, int lengthCount, int dirCount, Direction swapDirection,
                                Direction matchDirection, const std::vector<Grid*>& matchedList, bool matched2x2) {
  if (tile == nullptr) return false;
  const TileType type = tile->tileData.tileType;
  // A coconut takes its next stage whatever the shape of the match, so the counts are not looked
  // at.
  if (type == TileType::coconut_1) {
    tile->TransformInto(TileData(TileType::coconut_2, TileData::TileColor::blue));
    UpgradeCoconutsAround(*tile, matchedList);
    return true;
  }
  if (type != TileType::match_object) return false;
  tile->OnUpgrade();
  if (tile->isSpecialActivable) return false;

  const TileData::TileColor color = tile->tileData.tileColor;
  // A square puts a line breaker on a piece of the same colour drawn from the board, not on the
  // centre, so it is handled before the shapes that change the centre itself.
  if (matched2x2) {
    Tile* target = MapUtilities::GetRandomTileFromList(session_.random, gridList, color,
                                                       std::span<Grid* const>(matchedList), true);
    if (target != nullptr) {
      const TileType breaker = MapUtilities::GetRandomLineBreaker(session_.random);
      if (target->grid != nullptr) TraceSpecial(session_, *target->grid, breaker, target->tileData.tileColor);
      Rocket::TransformProcess(tile, target, breaker);
    }
    return true;
  }
  // Rainbows and magnets carry no colour of their own.
  if (lengthCount >= 4 && dirCount >= 2) {
    BecomeSpecial(*tile, TileType::magnet, TileData::TileColor::blue);
  } else if (lengthCount >= 4) {
    BecomeSpecial(*tile, TileType::rainbow, TileData::TileColor::blue);
  } else if (dirCount >= 3) {
    BecomeSpecial(*tile, TileType::x_breaker, color);
  } else if (dirCount == 2) {
    BecomeSpecial(*tile, TileType::bomb_breaker, color);
  } else if (lengthCount == 3) {
    BecomeSpecial(*tile, BreakerForRunOfFour(swapDirection, matchDirection), color);
  } else {
    return false;
  }
  return true;
}

}  // namespace orchard
