// The effect service: nodes under its root that go away after their lifetime.
#include "pieces/effect_controller.h"

#include <gtest/gtest.h>

#include "board/tile.h"
#include "special_board.h"

namespace orchard {
namespace {

// Creates effects through the service and steps the clock to see them stay under effectRoot for
// their lifetime and then vanish. The first test follows a star and a 0.5 s burst side by side;
// the second measures how close the star has come to its piece shortly before it ends.
TEST(EffectController, EffectsHangUnderTheRootUntilTheirLifetimeEnds) {
  SpecialBoard board({"R G"});
  EffectController& effects = board.effects;
  EXPECT_EQ(board.session().services.effectController, &effects);
  const SceneNode& burst = effects.CreateEffect("burst_red", Vec3{2, 1, 0}, 0.5f);
  EXPECT_EQ(burst.parent(), &effects.effectRoot);
  EXPECT_EQ(burst.WorldPosition(), (Vec3{2, 1, 0}));

  const Tile& target = board.PieceAt(1, 0);
  EXPECT_FLOAT_EQ(effects.CreateEffectStarEnd(Vec3{0, 5, 0}, target), EffectController::STAR_END_FLIGHT_TIME);
  // The checks at 0.34 and 0.36 s bracket the star's end; the last, at 0.51 s, lies past the
  // burst's.
  board.Step(0.34f);
  EXPECT_EQ(effects.effects().size(), 2u);
  board.Step(0.02f);
  EXPECT_EQ(board.EffectCount("star"), 0) << "the star ends at its piece";
  EXPECT_EQ(board.EffectCount("burst_red"), 1);
  board.Step(0.15f);
  EXPECT_TRUE(effects.effects().empty());
  EXPECT_TRUE(effects.effectRoot.children().empty());
}

TEST(EffectController, TheStarReachesItsPieceAsItEnds) {
  SpecialBoard board({"R G"});
  const Tile& target = board.PieceAt(1, 0);
  board.effects.CreateEffectStarEnd(Vec3{0, 5, 0}, target);
  board.Step(0.3f);
  // The star is the front effect because nothing else was created on this board.
  const SceneNode& star = *board.effects.effects().front();
  const Vec3 left = target.node.WorldPosition() - star.WorldPosition();
  EXPECT_LT(left.Magnitude(), 0.2f * (target.node.WorldPosition() - Vec3{0, 5, 0}).Magnitude());
}

}  // namespace
}  // namespace orchard
