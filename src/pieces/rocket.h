#pragma once
// The rocket a 2x2 square sends: it flies from the square's centre piece to a
// distant piece, which becomes a breaker when it lands. The game loop is held
// while it flies.
#include "board/tile_data.h"

namespace orchard {

class Tile;

struct Rocket {
  // Seconds per unit of distance flown.
  static constexpr float FLIGHT_TIME_PER_UNIT = 0.4f;
  // What TransformProcess reports; nothing waits on it.
  static constexpr float TRANSFORM_TIME = 0.95f;

  // Flies from `source` to `dest` and turns `dest` into `tileType` in its own colour.
  static float TransformProcess(Tile* source, Tile* dest, TileData::TileType tileType);
};

}  // namespace orchard
