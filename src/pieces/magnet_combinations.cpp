// A magnet with a coloured piece: the pieces of the partner's colour are
// pulled next to the magnet, displacing the pieces there, then executed
// together with the magnet.
#include <algorithm>

#include "board/grid.h"
#include "board/tile.h"
#include "board/tile_pool.h"
#include "level/game_constants.h"
#include "pieces/combination_steps.h"
#include "pieces/combine_booster.h"
#include "platform/session.h"
#include "turn/map_controller.h"
#include "turn/trace_fields.h"

namespace orchard {
namespace {

using TileType = TileData::TileType;
using Change = CombinationForm::Change;

// A displaced piece leaves the board this long after the pull starts.
constexpr float kDisplacedRemoval = 0.15f;

// `piece` moves from `from` over the other pieces into `to`, whose piece leaves
// the board without being cleared.
void Pull(Tile& piece, Grid& from, Grid& to) {
  Session& session = piece.session();
  session.trace.Emit("magnet_pull", [&](Json& line) {
    line["from"] = CellField(from);
    line["cell"] = CellField(to);
  });
  Tile* displaced = to.GetTile();
  to.SetTile(&piece, false);
  from.SetTile(nullptr, false);
  Vec3 lowered = piece.node.localPosition();
  lowered.z -= 1.0f;
  piece.node.SetLocalPosition(lowered);
  to.MoveTileToCenter(GameConstants::TIME_TO_MOVE_NEAR_MAGNET, Tile::MoveFinishType::NO_ACTION);
  if (displaced == nullptr) return;
  displaced->grid = nullptr;
  session.scheduler.After(
      kDisplacedRemoval, [displaced] { displaced->pool().AddTileToPool(displaced); }, displaced);
}

void PlayMagnetForm(MapController& map, Tile* magnet, Tile* partner, const CombinationForm& form) {
  CombineBooster::MagnetGathering gathering;
  if (magnet == nullptr || partner == nullptr || magnet->grid == nullptr) return;
  Session& session = map.session();
  Grid& magnetCell = *magnet->grid;
  StartHeldCombination(session, form.name, magnet, partner);
  gathering.nearMagnetGridList.push_back(&magnetCell);

  const std::vector<std::pair<Tile*, Grid*>> pieces = SameColorPieces(map, *partner);
  for (const auto& entry : pieces) gathering.Reserve(entry.second);
  constexpr float kGather = GameConstants::TIME_TO_MOVE_NEAR_MAGNET;
  const float execution = kGather + GameConstants::TIME_ROTATE_TILE + form.WaitAfterSpin();
  for (const auto& [piece, cell] : pieces) {
    // Changed first, a piece is never taken for a pull target.
    if (form.change == Change::Into) form.ChangePiece(*piece, *partner);
    Grid* target = cell;
    if (magnetCell.CheckIsAdjacent(cell)) {
      // Already beside the magnet: it stays, and belongs to the group.
      gathering.nearMagnetGridList.push_back(cell);
    } else if (Grid* near = gathering.GetGridNearMagnet(magnet, partner); near != nullptr && !near->IsHole()) {
      target = near;
    }
    if (target != cell) Pull(*piece, *cell, *target);
    if (form.change == Change::RandomBreakerButPartner) form.ChangePiece(*piece, *partner);
    Spin(*piece, GameConstants::TIME_ROTATE_TILE, kGather);
    ExecuteAfter(map, *piece, *target, execution);
  }
  // The magnet is never pulled: it is still on its cell.
  ShrinkAwayAndExecuteAfter(map, *magnet, execution);
  EndHeldCombinationAfter(session, form.name, execution);
}

}  // namespace

bool CombineBooster::MagnetGathering::IsTaken(const Grid* cell) const {
  return std::find(nearMagnetGridList.begin(), nearMagnetGridList.end(), cell) != nearMagnetGridList.end() ||
         std::find(reserved_.begin(), reserved_.end(), cell) != reserved_.end();
}

Grid* CombineBooster::MagnetGathering::GetGridNearMagnet(const Tile* rootTile, const Tile* targetTile) {
  if (rootTile == nullptr || targetTile == nullptr) return nullptr;
  if (rootTile->grid == nullptr || rootTile->grid->IsHole()) return nullptr;
  // The list grows only as the search returns, so indices stay valid.
  for (std::size_t i = 0; i < nearMagnetGridList.size(); ++i) {
    for (Grid* cell : nearMagnetGridList[i]->connectedList) {
      if (cell == nullptr || cell->IsHole() || IsTaken(cell)) continue;
      const Tile* piece = cell->GetTile();
      if (piece == nullptr || piece->isMoving || piece->isOnClearingProcess || piece->isTransforming) continue;
      if (!piece->isHit || !piece->isColored || piece->isSpecialActivable) continue;
      // A piece with an overlay is not pushed off the board.
      if (piece->tileData.tileModifierType != TileData::TileModifierType::none) continue;
      nearMagnetGridList.push_back(cell);
      return cell;
    }
  }
  return nullptr;
}

void CombineBooster::MagnetXNormal(MapController& mapController, Tile* magnet, Tile* normal) {
  PlayMagnetForm(mapController, magnet, normal, {"MagnetXNormal"});
}

void CombineBooster::MagnetXRowColumnBreaker(MapController& mapController, Tile* magnet, Tile* thunder) {
  PlayMagnetForm(mapController, magnet, thunder, {"MagnetXRowColumnBreaker", Change::RandomBreakerButPartner});
}

void CombineBooster::MagnetXBombBreaker(MapController& mapController, Tile* magnet, Tile* bomb) {
  PlayMagnetForm(mapController, magnet, bomb, {"MagnetXBombBreaker", Change::Into, TileType::bomb_rainbow});
}

void CombineBooster::MagnetXXBreaker(MapController& mapController, Tile* magnet, Tile* xBreaker) {
  PlayMagnetForm(mapController, magnet, xBreaker, {"MagnetXXBreaker", Change::Into, TileType::x_rainbow});
}

}  // namespace orchard
