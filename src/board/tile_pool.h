#pragma once
// The pieces of a level. Every piece belongs to the pool that made it; idle
// pieces wait in `tileList`, blank, under `tilePooling`. The pool outlives the
// board: a cell that goes stops its piece's animations.
#include <cstddef>
#include <deque>
#include <memory>
#include <vector>

#include "board/tile.h"
#include "platform/scene_node.h"

namespace orchard {

class Session;

class TilePool {
 public:
  // More idle pieces than this are destroyed rather than kept.
  static constexpr std::size_t MAX_IDLE_TILES = 200;

  explicit TilePool(Session& session);
  ~TilePool();
  TilePool(const TilePool&) = delete;
  TilePool& operator=(const TilePool&) = delete;

  SceneNode tilePooling{"tilePooling"};
  // Off, pieces are made without the pictures only a window shows. Before the first piece.
  bool drawsPictures = true;
  // Handed out from the front, taken back at the end.
  std::deque<Tile*> tileList;

  // A fresh piece of this pool that is not idle (the starting pieces are made so).
  Tile& NewTile();
  // Stocks up when the pool runs low.
  void InitPool();
  // An idle piece, or a new one when none is idle. The caller gives it its kind.
  Tile& GetTile();
  // Takes a piece back, blank; a piece already idle is not taken twice.
  void AddTileToPool(Tile* tile);

  // Pieces in existence, idle or in use.
  std::size_t OwnedCount() const { return tiles_.size(); }

 private:
  // Room for one piece. Pieces are made in blocks of these (a level makes
  // a hundred and more at its start); a destroyed piece's room is reused.
  struct alignas(Tile) Room {
    std::byte bytes[sizeof(Tile)];
  };
  static constexpr std::size_t kBlockRooms = 32;

  void* FreeRoom();
  // Rooms for `count` more pieces; a block made for them has no more than they need.
  void ReserveRooms(std::size_t count);
  void AddBlock(std::size_t rooms);
  void Destroy(Tile& tile);

  Session& session_;
  std::vector<std::unique_ptr<Room[]>> blocks_;
  std::size_t roomsUsed_ = 0;  // in the last block
  std::size_t lastBlockRooms_ = 0;
  std::vector<void*> freeRooms_;
  // The pieces in existence, in the order they were made.
  std::vector<Tile*> tiles_;
};

}  // namespace orchard
