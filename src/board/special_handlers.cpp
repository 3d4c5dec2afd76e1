#include "board/special_handlers.h"

#include "board/tile.h"
#include "board/tile_kinds.h"
#include "level/game_constants.h"

namespace orchard {

float SpecialHandlerDefaults::TransformProcess(Tile&) { return GameConstants::TIME_TRANSFORM_PROCESS; }

float SlowClearingSpecial::OnClear(Tile&) { return GameConstants::TIME_CLEAR_TILE; }

float XBreaker::OnClear(Tile& tile) {
  tile.ShrinkToNothing(TileKinds::QUICK_CLEAR_TIME);
  return TileKinds::QUICK_CLEAR_TIME;
}

}  // namespace orchard
