// Rainbow or magnet with rainbow or magnet, and the fruit pie's board-wide
// blast: every coloured piece on the board is executed half a second later,
// every other piece takes one hit.
#include "board/grid.h"
#include "board/tile.h"
#include "level/game_constants.h"
#include "pieces/combination_steps.h"
#include "pieces/combine_booster.h"
#include "pieces/loop_hold.h"
#include "platform/session.h"
#include "turn/board_walk.h"
#include "turn/map_controller.h"

namespace orchard {
namespace {

using TileType = TileData::TileType;
using TileModifierType = TileData::TileModifierType;

constexpr std::string_view kForm = "MagicXMagic";
constexpr float kSpin = GameConstants::TIME_ROTATE_TILE;

bool IsExecuted(const Tile& piece) {
  return piece.isHit && piece.isColored && !piece.isMoving && !piece.isOnClearingProcess;
}

// Big fruits, fruit pies and bushes are left out of the blast.
bool IsSpared(const Tile& piece) {
  const TileModifierType modifier = piece.tileData.tileModifierType;
  return modifier == TileModifierType::watermelon_O || modifier == TileModifierType::color ||
         piece.tileData.tileType == TileType::fountain;
}

// `delay` from now, whatever piece the cell then holds takes one hit: a cage
// loses a step, anything else not changing kind or clearing already is damaged.
void HitAfter(Tile& spun, Grid& cell, float delay) {
  Grid* at = &cell;
  spun.session().scheduler.After(
      delay,
      [at] {
        Tile* piece = at->GetTile();
        if (piece == nullptr) return;
        if (piece->tileData.tileModifierType == TileModifierType::ice_cage) {
          piece->OnUpgrade();
        } else if (!piece->isTransforming && !piece->isOnClearingProcess && piece->Damage()) {
          at->OnTileCleared();
        }
      },
      &spun);
}

}  // namespace

void CombineBooster::MagicXMagic(MapController& mapController, Tile* magic1, Tile* magic2) {
  Session& session = mapController.session();
  const bool swapped = magic1 != nullptr && magic2 != nullptr;
  StartHeldCombination(session, kForm, magic1, magic2);
  for (const auto& cell : mapController.gridList) {
    Tile* piece = PieceOf(cell.get());
    if (piece == nullptr) continue;
    if (IsExecuted(*piece)) {
      Spin(*piece, kSpin);
      ExecuteAfter(mapController, *piece, *cell, kSpin);
    } else if (!IsSpared(*piece)) {
      Spin(*piece, kSpin);
      HitAfter(*piece, *cell, kSpin);
    }
  }
  if (!swapped) {
    // The fruit pie's blast holds the loop only while it is set up.
    ReleaseHold(session, kForm);
    TraceCombinationEnded(session, kForm);
    return;
  }
  for (Tile* magic : {magic1, magic2}) ShrinkAwayAndExecuteAfter(mapController, *magic, kSpin);
  EndHeldCombinationAfter(session, kForm, kSpin);
}

}  // namespace orchard
