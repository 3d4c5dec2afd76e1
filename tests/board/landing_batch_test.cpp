// Landings shared by the pieces that land at one moment.
#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <vector>

#include "board/landing_batch.h"
#include "board/move_action.h"
#include "platform/session.h"

namespace orchard {
namespace {

struct Piece {
  bool isMoving = true;
  MoveAction move;
};

class LandingBatchTest : public ::testing::Test {
 protected:
  void Land(float time, Piece& piece) { batch.Land(time, piece.isMoving, piece.move); }
  void Leave(Piece& piece) { piece.move.Cancel(session.tweens, session.scheduler); }

  Session session;
  LandingBatch batch{session.scheduler};
  // More than one shared call holds.
  std::deque<Piece> pieces = std::deque<Piece>(SharedLanding::kRoom + 8);
};

TEST_F(LandingBatchTest, PiecesLandingAtOneMomentShareOneCallAndLandThen) {
  for (Piece& piece : pieces) Land(0.2f, piece);
  Piece& later = pieces.emplace_back();
  Land(0.3f, later);
  EXPECT_EQ(session.scheduler.PendingCount(), 3u);

  session.Step(0.19f);
  for (const Piece& piece : pieces) EXPECT_TRUE(piece.isMoving);
  session.Step(0.02f);
  for (std::size_t i = 0; i + 1 < pieces.size(); ++i) EXPECT_FALSE(pieces[i].isMoving) << i;
  EXPECT_TRUE(later.isMoving);
  session.Step(0.1f);
  EXPECT_FALSE(later.isMoving);
  EXPECT_EQ(session.scheduler.PendingCount(), 0u);
}

TEST_F(LandingBatchTest, AnotherCallForTheMomentKeepsItsPlaceBetweenTheLandings) {
  Piece& first = pieces[0];
  Piece& second = pieces[1];
  Land(0.2f, first);
  // Told of a call for another moment, the landing stays open.
  batch.Passing(0.1f);
  Land(0.2f, pieces[2]);
  EXPECT_EQ(session.scheduler.PendingCount(), 1u);
  std::array<bool, 2> seen{};
  batch.Passing(0.2f);
  session.scheduler.After(0.2f, [&] { seen = {first.isMoving, second.isMoving}; });
  Land(0.2f, second);
  session.Step(0.25f);
  EXPECT_FALSE(seen[0]) << "the first landing comes before the call";
  EXPECT_TRUE(seen[1]) << "the second after it, as it was made after it";
  EXPECT_FALSE(second.isMoving);
}

TEST_F(LandingBatchTest, APieceThatLeavesKeepsItsMarkAndTheLastToLeaveTakesTheCall) {
  Piece& stays = pieces[0];
  Piece& leaves = pieces[1];
  Land(0.2f, stays);
  Land(0.2f, leaves);
  Leave(leaves);
  session.Step(0.25f);
  EXPECT_FALSE(stays.isMoving);
  EXPECT_TRUE(leaves.isMoving);

  // Nobody left to land: no moment is due any more.
  Land(0.5f, pieces[2]);
  Land(0.5f, pieces[3]);
  Leave(pieces[2]);
  Leave(pieces[3]);
  EXPECT_FALSE(session.scheduler.NextDueTime().has_value());
  // The next piece for that moment gets a call of its own.
  Land(0.5f, pieces[4]);
  session.Step(0.55f);
  EXPECT_FALSE(pieces[4].isMoving);
  EXPECT_TRUE(pieces[2].isMoving);
}

TEST_F(LandingBatchTest, AForgottenLandingRunsOnUntilCancelledAsForgotten) {
  Piece& forgets = pieces[0];
  Piece& cancels = pieces[1];
  Land(0.2f, forgets);
  Land(0.2f, cancels);
  forgets.move.Forget();
  cancels.move.Forget();
  EXPECT_TRUE(forgets.move.Empty());
  Leave(cancels);  // forgotten: no longer stopped through the move
  cancels.move.CancelForgotten(session.scheduler);
  session.Step(0.25f);
  EXPECT_FALSE(forgets.isMoving);
  EXPECT_TRUE(cancels.isMoving);
}

}  // namespace
}  // namespace orchard
