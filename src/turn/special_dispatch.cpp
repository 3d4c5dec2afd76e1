#include "turn/special_dispatch.h"

namespace orchard {

// The blasts arrive with the special pieces.
void ActivateSpecial(TileData::TileType, Grid&) {}

// The combinations arrive with the special pieces.
void CombineBoosterActive(MapController&, Tile&, Tile&) {}

}  // namespace orchard
