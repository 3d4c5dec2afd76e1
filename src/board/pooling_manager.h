#pragma once
// The level scene's spare pieces. Pieces cycle between the board and the pool:
// a spawn takes one, a clear gives it back. The pool stocks up to 100 idle
// pieces at the start of a level and never keeps more than 200.
#include "board/tile_pool.h"

namespace orchard {

class Session;

class PoolingManager {
 public:
  explicit PoolingManager(Session& session) : tilePool(session) {}

  TilePool tilePool;

  void InitPool() { tilePool.InitPool(); }
  Tile& GetTile() { return tilePool.GetTile(); }
  void AddTileToPool(Tile* tile) { tilePool.AddTileToPool(tile); }
};

}  // namespace orchard
