#pragma once
// The special pieces: their blasts (each kind's Activate, with its own
// arguments), clear animations and pictures. A change of kind into a special
// takes 0.2 s; a special is drawn as the picture of its kind and colour.
#include <string_view>

#include "board/tile_handler.h"

namespace orchard {

class Grid;

struct SpecialHandlerDefaults : HandlerDefaults {
  static float TransformProcess(Tile&);
  static void UpdateGraphic(Tile& tile, std::string_view color);
};

// Specials that report their colour to the orders and shrink away in 0.3 s.
struct ReportingSpecial : SpecialHandlerDefaults {
  static float OnClear(Tile& tile);
};

// The breakers that also leave a burst of their colour.
struct BurstingSpecial : SpecialHandlerDefaults {
  static float OnClear(Tile& tile);
};

struct RowBreaker : BurstingSpecial {
  // The row through `grid`; `showEffect` draws the beam, `scale` cells wide.
  static void Activate(Grid& grid, bool showEffect, int scale);
};
struct ColumnBreaker : BurstingSpecial {
  static void Activate(Grid& grid, bool showEffect, int scale);
};
struct BombBreaker : BurstingSpecial {
  // Every cell at most two steps away, diagonal steps counting two.
  static void Activate(Grid& grid);
};
// Fire only in combinations, which handle them.
struct Rainbow : ReportingSpecial {};
struct Magnet : ReportingSpecial {};
struct XRainbow : ReportingSpecial {
  // The four diagonal neighbours.
  static void Activate(Grid& grid);
};
struct BombRainbow : ReportingSpecial {
  // The four side neighbours.
  static void Activate(Grid& grid);
};
// Has no clear of its own: it goes with the common quick shrink, unreported.
struct XBreaker : SpecialHandlerDefaults {
  static float OnClear(Tile& tile);
  // Both diagonals through `grid`.
  static void Activate(Grid& grid);
};

}  // namespace orchard
