#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <limits>

#include "platform/scene_node.h"

namespace orchard {
namespace {

std::array<std::uint32_t, 3> Bits(Vec3 v) {
  std::array<std::uint32_t, 3> bits;
  std::memcpy(bits.data(), &v, sizeof v);
  return bits;
}

// Where a piece's holder, its cell and the board stand, each in the next one's space.
struct Placing {
  Vec3 holder;
  Vec3 cell;
  Vec3 board;
};

// The holder under its cell under the board, as the game nests them; the board
// is the chain's own unless it is shared with another cell's.
struct CellChain {
  SceneNode ownBoard{"board"};
  SceneNode& board;
  SceneNode cell{"cell"};
  SceneNode holder{"holder"};

  CellChain(const Placing& placing, float rotation, SceneNode* sharedBoard = nullptr)
      : board(sharedBoard != nullptr ? *sharedBoard : ownBoard) {
    cell.SetParent(&board);
    holder.SetParent(&cell);
    board.SetLocalPosition(placing.board);
    cell.SetLocalPosition(placing.cell);
    holder.SetLocalPosition(placing.holder);
    for (SceneNode* node : {&board, &cell, &holder}) node->localRotation = rotation;
  }
};

struct Move {
  const char* what;
  Vec3 local;
  Placing from;
  Placing to;
};

// Where a piece goes: a cell on another board, a cell on its own board, or
// its board itself. One board stands where the move's old chain puts it.
enum class Target { CellElsewhere, CellOnOneBoard, Board };

Vec3 KeptPlace(const Move& move, float rotation, Target target) {
  CellChain from(move.from, rotation);
  CellChain to(move.to, rotation, target == Target::CellElsewhere ? nullptr : &from.board);
  from.board.SetLocalPosition(move.from.board);
  SceneNode piece("piece");
  piece.SetParent(&from.holder);
  piece.SetLocalPosition(move.local);
  piece.SetParent(target == Target::Board ? &from.board : &to.holder, true);
  return piece.localPosition();
}

// Unturned nodes take a shorter way than turned ones. A turn of the smallest
// denormal rounds to a signed zero, as no turn does, but takes the full float
// steps: both must give the same bits, signed zeros and rounding included.
TEST(SceneNodeMoves, AMoveBetweenUnturnedCellsGivesTheBitsOfTheFullSteps) {
  constexpr float kInf = std::numeric_limits<float>::infinity();
  constexpr float n0 = -0.0f;
  const Move moves[] = {
      {"at rest, one cell down", {0, 0, 0},
       {{0, 0, 0}, {0.5f, 1.5f, 0}, {0, 0, 0}}, {{0, 0, 0}, {0.5f, 0.5f, 0}, {0, 0, 0}}},
      {"rounding at every node", {0, 0, 0.25f},
       {{0.5f, 0.5f, 0.1f}, {3.7f, 3.7f, n0}, {-2.9f, -2.9f, 3.7f}}, {{0.1f, 0, 3.7f}, {1, 0.1f, 0.1f}, {n0, n0, 1}}},
      {"a place that sums to zero", {1, -2, 0}, {{0, 0, 0}, {-1, 2, 0}, {0, 0, 0}}, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
      {"a negative zero in the piece", {3.7f, n0, 0.1f},
       {{-2.9f, n0, 1}, {1, n0, 0}, {n0, n0, n0}}, {{1, 0, 0.1f}, {1, 0, n0}, {0, 0, -2.9f}}},
      {"negative zeros all through", {n0, n0, n0},
       {{n0, n0, -2.9f}, {0, n0, 0.25f}, {n0, n0, 0.5f}}, {{0.5f, 0, 0.25f}, {0.1f, 0, 3.7f}, {n0, 0, n0}}},
      {"far off the board", {3e38f, 0, 0}, {{0, 0, 0}, {3e38f, 0, 0}, {0, 0, 0}}, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
      {"infinitely far", {kInf, 1, 0}, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, {{0, 0, 0}, {1, 0, 0}, {0, 0, 0}}},
  };
  constexpr float kSmallestTurn = std::numeric_limits<float>::denorm_min();
  for (const Move& move : moves) {
    for (const Target target : {Target::CellElsewhere, Target::CellOnOneBoard, Target::Board}) {
      for (const float sign : {1.0f, -1.0f}) {
        const Vec3 unturned = KeptPlace(move, sign * 0.0f, target);
        const Vec3 turned = KeptPlace(move, sign * kSmallestTurn, target);
        EXPECT_EQ(Bits(unturned), Bits(turned))
            << move.what << ", to target " << static_cast<int>(target) << (sign < 0 ? ", turned by -0" : "");
      }
    }
  }
}

TEST(SceneNodeMoves, AMoveKeepsThePlaceOnScreenThroughScaledAndTurnedNodes) {
  CellChain from({{0, 0, 0}, {1, 2, 0}, {0, 0, 0}}, 0.0f);
  CellChain to({{0, 0, 0}, {-1, 0, 0}, {0, 0, 0}}, 0.0f);
  to.cell.SetLocalScale({2, 2, 1});
  to.board.localRotation = 90.0f;
  SceneNode piece("piece");
  piece.SetParent(&from.holder);
  piece.SetLocalPosition({0.5f, 0, 0});
  const Vec3 before = piece.WorldPosition();
  piece.SetParent(&to.holder, true);
  const Vec3 after = piece.WorldPosition();
  EXPECT_NEAR(after.x, before.x, 1e-5f);
  EXPECT_NEAR(after.y, before.y, 1e-5f);
  // Turned back a quarter, off the cell, halved.
  EXPECT_NEAR(piece.localPosition().x, 1.5f, 1e-5f);
  EXPECT_NEAR(piece.localPosition().y, -0.75f, 1e-5f);
}

}  // namespace
}  // namespace orchard
