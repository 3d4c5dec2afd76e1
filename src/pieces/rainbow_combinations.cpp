// A rainbow with a coloured piece: every piece of the partner's colour spins
// and is executed together with the rainbow.
#include "board/grid.h"
#include "board/tile.h"
#include "level/game_constants.h"
#include "pieces/combination_steps.h"
#include "pieces/combine_booster.h"
#include "platform/session.h"
#include "turn/map_controller.h"

namespace orchard {
namespace {

using TileType = TileData::TileType;
using Change = CombinationForm::Change;

// The pieces, the rainbow and the release of the hold are all booked in this one call, with the
// same delay, so the effect lands together. A null piece returns before the hold is taken, leaving
// nothing to release.
void PlayRainbowForm(MapController& map, Tile* rainbow, Tile* partner, const CombinationForm& form) {
  if (rainbow == nullptr || partner == nullptr) return;
  Session& session = map.session();
  StartHeldCombination(session, form.name, rainbow, partner);

  const float execution = GameConstants::TIME_ROTATE_TILE + form.WaitAfterSpin();
  // The list is complete before the loop starts, so changing a piece's kind cannot alter which
  // pieces are chosen. It includes the partner, which therefore needs no step of its own.
  for (const auto& [piece, cell] : SameColorPieces(map, *partner)) {
    form.ChangePiece(*piece, *partner);
    Spin(*piece, GameConstants::TIME_ROTATE_TILE);
    ExecuteAfter(map, *piece, *cell, execution);
  }
  // The rainbow is booked separately, after the partner's colour group.
  ShrinkAwayAndExecuteAfter(map, *rainbow, execution);
  EndHeldCombinationAfter(session, form.name, execution);
}

}  // namespace

void CombineBooster::RainbowXNormal(MapController& mapController, Tile* rainbow, Tile* normal) {
  // With only a name given, the change stays None.
  PlayRainbowForm(mapController, rainbow, normal, {"RainbowXNormal"});
}

void CombineBooster::RainbowXRowColumnBreaker(MapController& mapController, Tile* rainbow, Tile* thunder) {
  PlayRainbowForm(mapController, rainbow, thunder, {"RainbowXRowColumnBreaker", Change::RandomBreakerButPartner});
}

void CombineBooster::RainbowXBombBreaker(MapController& mapController, Tile* rainbow, Tile* bomb) {
  // The swapped bomb becomes a bomb_rainbow as well.
  PlayRainbowForm(mapController, rainbow, bomb, {"RainbowXBombBreaker", Change::Into, TileType::bomb_rainbow});
}

void CombineBooster::RainbowXXBreaker(MapController& mapController, Tile* rainbow, Tile* xBreaker) {
  PlayRainbowForm(mapController, rainbow, xBreaker, {"RainbowXXBreaker", Change::Into, TileType::x_rainbow});
}

}  // namespace orchard
