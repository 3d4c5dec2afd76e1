/*
 * Builds pieces in blocks of raw memory and recycles them on two levels: idle pieces wait in
 * tileList for GetTile, while a destroyed piece leaves its room in freeRooms_ for the next one
 * built. tiles_ lists every living piece, so the destructor can end them all.
 */
#include "board/tile_pool.h"

#include <algorithm>
#include <new>

#include "level/game_constants.h"

namespace orchard {

TilePool::TilePool(Session& session) : session_(session) {}

TilePool::~TilePool() {
  // Pieces are built in place, so their destructors are run by hand; blocks_ then frees only
  // bytes.
  for (Tile* tile : tiles_) tile->~Tile();
}

void* TilePool::FreeRoom() {
  if (!freeRooms_.empty()) {
    void* room = freeRooms_.back();
    freeRooms_.pop_back();
    return room;
  }
  // Both counts start at 0, so the first piece makes the first block here.
  if (roomsUsed_ == lastBlockRooms_) AddBlock(kBlockRooms);
  return &blocks_.back()[roomsUsed_++];
}

void TilePool::ReserveRooms(std::size_t count) {
  if (freeRooms_.size() + (lastBlockRooms_ - roomsUsed_) >= count) return;
  // The last block's rooms are handed out first, lowest first, as they would have been.
  while (roomsUsed_ < lastBlockRooms_) freeRooms_.push_back(&blocks_.back()[--lastBlockRooms_]);
  // With 5 free rooms and a need for 200, the new block has 195.
  AddBlock(count - freeRooms_.size());
}

void TilePool::AddBlock(std::size_t rooms) {
  blocks_.emplace_back(new Room[rooms]);  // left uninitialised: each room is built on
  lastBlockRooms_ = rooms;
  roomsUsed_ = 0;
}

Tile& TilePool::NewTile() {
  Tile* tile = new (FreeRoom()) Tile(session_, *this, drawsPictures);
  tiles_.push_back(tile);
  return *tile;
}

void TilePool::Destroy(Tile& tile) {
  tiles_.erase(std::find(tiles_.begin(), tiles_.end(), &tile));
  tile.~Tile();
  // The address stays usable as raw room after the destructor, since its block is freed only with
  // the pool.
  freeRooms_.push_back(&tile);
}

void TilePool::InitPool() {
  constexpr auto kStock = static_cast<std::size_t>(GameConstants::TILE_POOLING_NUMBER);
  if (tileList.size() >= kStock) return;
  ReserveRooms(kStock);
  for (std::size_t i = 0; i < kStock; ++i) {
    Tile& tile = NewTile();
    // A new piece is blank already: it is only parked.
    tile.node.SetParent(&tilePooling);
    tile.idle_ = true;
    tileList.push_back(&tile);
  }
}

Tile& TilePool::GetTile() {
  if (tileList.empty()) return NewTile();
  Tile* tile = tileList.front();
  tileList.pop_front();
  tile->idle_ = false;
  return *tile;
}

void TilePool::AddTileToPool(Tile* tile) {
  if (tile == nullptr || &tile->pool() != this) return;
  if (tile->idle_) return;
  if (tileList.size() >= MAX_IDLE_TILES) {
    Destroy(*tile);
    return;
  }
  tile->ResetForReuse(tilePooling);
  tile->idle_ = true;
  tileList.push_back(tile);
}

}  // namespace orchard
