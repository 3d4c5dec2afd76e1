#pragma once
// The special pieces. Their blasts (each kind's Activate, with its own
// arguments), clear animations and pictures come with the special-piece
// rules; what is fixed here is how long their changes of kind and clears take.
#include "board/tile_handler.h"

namespace orchard {

struct SpecialHandlerDefaults : HandlerDefaults {
  static float TransformProcess(Tile&);
};

// Specials that leave with a 0.3 s clear.
struct SlowClearingSpecial : SpecialHandlerDefaults {
  static float OnClear(Tile&);
};

struct RowBreaker : SlowClearingSpecial {};
struct ColumnBreaker : SlowClearingSpecial {};
struct BombBreaker : SlowClearingSpecial {};
struct Rainbow : SlowClearingSpecial {};
struct Magnet : SlowClearingSpecial {};
struct XRainbow : SlowClearingSpecial {};
struct BombRainbow : SlowClearingSpecial {};
// Has no clear of its own: it goes with the common quick shrink.
struct XBreaker : SpecialHandlerDefaults {
  static float OnClear(Tile& tile);
};

}  // namespace orchard
