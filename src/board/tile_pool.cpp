#include "board/tile_pool.h"


#include "level/game_constants.h"

namespace orchard {

TilePool::TilePool(Session& session) : session_(session) {}

TilePool::~TilePool() = default;

Tile& TilePool::NewTile() {
  tiles_.push_back(std::unique_ptr<Tile>(new Tile(session_, *this)));
  return *tiles_.back();
}

void TilePool::InitPool() {
  constexpr auto kStock = static_cast<std::size_t>(GameConstants::TILE_POOLING_NUMBER);
  if (tileList.size() >= kStock) return;
  for (std::size_t i = 0; i < kStock; ++i) {
    Tile& tile = NewTile();
    tile.ResetForReuse(tilePooling);
    tile.idle_ = true;
    tileList.push_back(&tile);
  }
}

Tile& TilePool::GetTile() {
  if (tileList.empty()) return NewTile();
  Tile* tile = tileList.front();
  tileList.erase(tileList.begin());
  tile->idle_ = false;
  return *tile;
}

void TilePool::AddTileToPool(Tile* tile) {
  if (tile == nullptr || &tile->pool() != this) return;
  if (tile->idle_) return;
  if (tileList.size() >= MAX_IDLE_TILES) {
    std::erase_if(tiles_, [tile](const std::unique_ptr<Tile>& owned) { return owned.get() == tile; });
    return;
  }
  tile->ResetForReuse(tilePooling);
  tile->idle_ = true;
  tileList.push_back(tile);
}

}  // namespace orchard
