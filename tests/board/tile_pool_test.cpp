/*
 * Checks the pool that owns the pieces and keeps idle ones for reuse. NewTile makes a piece,
 * GetTile prefers an idle one, and AddTileToPool takes a piece back, wiping it or destroying it
 * once enough are idle. The tests follow pieces round that loop and look for anything left from an
 * earlier use: fields, links, running moves or a second entry in the idle list.
 */
#include "board/tile_pool.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <set>

#include "board/grid.h"
#include "board_fixture.h"

namespace orchard {
namespace {

using TileType = TileData::TileType;

// InitPool adds a whole hundred when fewer than a hundred are idle instead of topping up to that
// number, hence 199 after one piece is taken.
TEST(TilePool, StocksAHundredWhenLowAndHandsOutTheFirstIdlePiece) {
  BoardFixture board(1, 1);
  board.pool.InitPool();
  ASSERT_EQ(board.pool.tileList.size(), 100u);
  board.pool.InitPool();
  EXPECT_EQ(board.pool.tileList.size(), 100u) << "a stocked pool is left alone";
  Tile* first = board.pool.tileList.front();
  EXPECT_EQ(&board.pool.GetTile(), first);
  EXPECT_EQ(board.pool.tileList.size(), 99u);
  board.pool.InitPool();
  EXPECT_EQ(board.pool.tileList.size(), 199u) << "at 99 it stocks up again";
}

// The stock gets a block sized to what the last block has no room for; the
// rooms left there, then the new block's, then new blocks as ever.
TEST(TilePool, PiecesMadeAroundAStockingEachHaveARoomOfTheirOwn) {
  for (const int before : {0, 5, 31, 32, 40}) {
    SCOPED_TRACE(before);
    BoardFixture board(1, 1);
    // A set of addresses: two pieces given the same room would collapse into one entry and make
    // the count fall short.
    std::set<const Tile*> pieces;
    for (int i = 0; i < before; ++i) pieces.insert(&board.pool.NewTile());
    board.pool.InitPool();
    pieces.insert(board.pool.tileList.begin(), board.pool.tileList.end());
    // The stock, then 40 new pieces.
    for (int i = 0; i < 140; ++i) pieces.insert(&board.pool.GetTile());
    // The first 100 of the 140 calls hand out the stock, which is already in the set, so only the
    // last 40 add to it. With 31 made before, that is 31 + 100 + 40 = 171.
    EXPECT_EQ(pieces.size(), static_cast<std::size_t>(before + 100 + 40));
    EXPECT_EQ(board.pool.OwnedCount(), pieces.size());
    for (const Tile* piece : pieces) {
      const auto* first = reinterpret_cast<const std::byte*>(piece);
      // The set is ordered by address, so upper_bound gives the next piece in memory. Closer than
      // sizeof(Tile) would mean the two overlap.
      const auto next = pieces.upper_bound(piece);
      if (next != pieces.end()) {
        EXPECT_GE(reinterpret_cast<const std::byte*>(*next) - first, static_cast<std::ptrdiff_t>(sizeof(Tile)));
      }
      EXPECT_EQ(piece->tileData, TileData{});
      EXPECT_EQ(&piece->pool(), &board.pool);
    }
  }
}

TEST(TilePool, AnEmptyPoolMakesANewPiece) {
  BoardFixture board(1, 1);
  Tile& tile = board.pool.GetTile();
  EXPECT_EQ(board.pool.OwnedCount(), 1u);
  EXPECT_TRUE(board.pool.tileList.empty());
  EXPECT_EQ(&tile.pool(), &board.pool);
}

TEST(TilePool, APieceComesBackWithNothingOfItsLastUse) {
  BoardFixture board(2, 1);
  Tile& target = board.Place(1, 0, TileType::match_object);
  Tile& tile = board.Place(0, 0, TileType::row_breaker, TileData::TileColor::red, 2);
  tile.SetTileModifierType("ice_cage");
  tile.isRocket = true;
  tile.isMatch = true;
  tile.isSame = true;
  tile.combinedTarget = &target;
  tile.watermelon_Org = &target;
  tile.watermelon_I = {&target};
  tile.node.SetLocalPosition({0, 2, 0});
  tile.node.SetLocalScale({0.3f, 0.3f, 1});
  tile.node.localRotation = 45;
  tile.node.alpha = 0.2f;
  tile.mainRender->sprite = "row_breaker_red";
  // The move and the change of kind are both left unfinished, so returning the piece has to stop
  // them as well as reset its fields.
  board.At(0, 0).MoveTileToCenter(1.0f, Tile::MoveFinishType::GROW);
  tile.TransformInto(TileData(TileType::match_object, TileData::TileColor::green));

  // The cell lets go first, so it does not keep pointing at a piece that now lies idle in the
  // pool.
  board.At(0, 0).SetTile(nullptr, false);
  board.pool.AddTileToPool(&tile);
  EXPECT_EQ(tile.tileData, TileData{});
  EXPECT_FALSE(tile.isColored || tile.isDroppable || tile.isSwappable || tile.isHit || tile.isDestroyable ||
               tile.isSensitive || tile.isSpecialActivable);
  EXPECT_FALSE(tile.isMoving || tile.isTransforming || tile.isOnClearingProcess);
  EXPECT_FALSE(tile.isRocket || tile.isMatch || tile.isSame);
  EXPECT_EQ(tile.combinedTarget, nullptr);
  EXPECT_EQ(tile.watermelon_Org, nullptr);
  EXPECT_TRUE(tile.watermelon_I.empty());
  EXPECT_TRUE(tile.moveAction.Empty());
  EXPECT_EQ(tile.grid, nullptr);
  EXPECT_EQ(tile.node.parent(), &board.pool.tilePooling);
  EXPECT_EQ(tile.node.localPosition(), Vec3{});
  EXPECT_EQ(tile.node.localScale(), (Vec3{1, 1, 1}));
  EXPECT_EQ(tile.node.localRotation, 0.0f);
  EXPECT_EQ(tile.node.alpha, 1.0f);
  EXPECT_EQ(tile.mainRender->sprite, "");

  // What was running for its last use stays stopped.
  board.Step(1.5f);
  // The 1.5 seconds outlast both the one-second move and the change of kind, so either would have
  // shown its result by now.
  EXPECT_EQ(tile.node.localPosition(), Vec3{});
  EXPECT_EQ(tile.node.localScale(), (Vec3{1, 1, 1}));
  EXPECT_EQ(tile.tileData, TileData{}) << "the change of kind never lands";
  EXPECT_EQ(board.events.Count("landed"), 0);
  EXPECT_EQ(board.ClipCount("eat"), 0);
}

TEST(TilePool, TakesNoPieceTwice) {
  BoardFixture board(1, 1);
  Tile& twice = board.pool.NewTile();
  board.pool.AddTileToPool(&twice);
  // A second entry would let GetTile give the same piece to two users.
  board.pool.AddTileToPool(&twice);
  EXPECT_EQ(board.pool.tileList.size(), 1u);
  board.pool.AddTileToPool(nullptr);
  EXPECT_EQ(board.pool.tileList.size(), 1u);
  EXPECT_EQ(&board.pool.GetTile(), &twice);
  EXPECT_TRUE(board.pool.tileList.empty()) << "so it cannot be handed out twice";
}

TEST(TilePool, APieceBeyondTheIdleLimitIsDestroyed) {
  BoardFixture board(1, 1);
  std::vector<Tile*> made;
  // One more than the limit of 200. The last piece returned is destroyed, so the owned count drops
  // with it and the last pointer in made must not be followed afterwards.
  for (int i = 0; i < 201; ++i) made.push_back(&board.pool.NewTile());
  for (Tile* tile : made) board.pool.AddTileToPool(tile);
  EXPECT_EQ(board.pool.tileList.size(), 200u);
  EXPECT_EQ(board.pool.OwnedCount(), 200u);
}

TEST(TilePool, APieceDestroyedMidMoveLeavesNothingRunningAndItsRoomMakesABlankPiece) {
  BoardFixture board(1, 1);
  // Fills the idle list to its limit, so returning the next piece destroys it instead of keeping
  // it.
  for (int i = 0; i < 200; ++i) board.pool.AddTileToPool(&board.pool.NewTile());
  Tile& doomed = board.Place(0, 0, TileType::row_breaker, TileData::TileColor::red, 2);
  doomed.mainRender->sprite = "row_breaker_red";
  board.At(0, 0).MoveTileToCenter(1.0f, Tile::MoveFinishType::BOUNCE);
  board.At(0, 0).SetTile(nullptr, false);
  // Taken while the piece still exists. After the return only this address is compared, and doomed
  // is not read again.
  Tile* const room = &doomed;
  board.pool.AddTileToPool(&doomed);
  EXPECT_EQ(board.pool.OwnedCount(), 200u);

  board.Step(1.5f);
  EXPECT_EQ(board.events.Count("landed"), 0) << "its move died with it";

  Tile& fresh = board.pool.NewTile();
  EXPECT_EQ(&fresh, room);
  EXPECT_EQ(board.pool.OwnedCount(), 201u);
  EXPECT_EQ(fresh.tileData, TileData{});
  EXPECT_FALSE(fresh.isMoving || fresh.isHit || fresh.isSpecialActivable);
  EXPECT_TRUE(fresh.moveAction.Empty());
  EXPECT_EQ(fresh.grid, nullptr);
  // A new piece hangs nowhere, unlike a returned one, which sits under tilePooling.
  EXPECT_EQ(fresh.node.parent(), nullptr);
  EXPECT_EQ(fresh.mainRender->parent(), &fresh.node);
  EXPECT_EQ(fresh.mainRender->sprite, "");
  EXPECT_EQ(fresh.node.localScale(), (Vec3{1, 1, 1}));
  EXPECT_EQ(&fresh.pool(), &board.pool);
}

TEST(TilePool, APieceOfAnotherPoolIsNotTaken) {
  BoardFixture board(1, 1);
  // This pool owns the foreign piece and, being declared later, is destroyed before the fixture's
  // pool, which would be left with a dangling pointer had it accepted the piece.
  TilePool other(board.session);
  Tile& foreign = other.NewTile();
  board.pool.AddTileToPool(&foreign);
  EXPECT_TRUE(board.pool.tileList.empty());
}

}  // namespace
}  // namespace orchard
