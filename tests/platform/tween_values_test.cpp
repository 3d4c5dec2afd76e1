// What a moved or scaled node shows between and across walks. The runner
// works those values out when they are read; they must be what writing every
// running tween on every walk, in the order made, would have left.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/scene_node.h"
#include "platform/tween_runner.h"

namespace orchard {
namespace {

// Linear tweens along x, walked by hand.
struct Rig {
  // The order of the members matters: the runner is built on the clock, so the clock comes first,
  // and the node comes last so that it is destroyed while the runner still exists.
  Clock clock;
  TweenRunner tweens{clock};
  SceneNode node;

  TweenId Move(float to, float duration, float delay = 0.0f) {
    return tweens.MoveLocal(node, {to, 0, 0}, duration, {.delay = delay});
  }
  // Moves the clock before walking, so the walk sees the new time.
  void Update(float dt) {
    clock.Advance(dt);
    tweens.Update();
  }
  // Brings values up to the new time without an Update, for the cases that tell the two calls
  // apart.
  void Apply(float dt) {
    clock.Advance(dt);
    tweens.ApplyValues();
  }
  void Place(float x) { node.SetLocalPosition({x, 0, 0}); }
  // Reading is part of what is tested: a case that skips a read between walks checks that the
  // value is still right when it is asked for later.
  float x() const { return node.localPosition().x; }
};

struct Interleaving {
  std::string name;
  std::function<std::vector<float>(Rig&)> play;  // what it reads along the way
  std::vector<float> expected;
};

TEST(TweenValues, ReadsMatchWritingEveryTweenOnEveryWalk) {
  const std::vector<Interleaving> cases = {
      {"the newer of two running tweens wins, the older shows once it is cancelled",
       [](Rig& r) {
         // After 0.1 of 0.4 the tweens stand at 1 and -1. The cancel leaves -1 in place, and only
         // the next walk lets the older one show its 2.
         r.Move(4, 0.4f);
         const TweenId newer = r.Move(-4, 0.4f);
         r.Update(0.1f);
         const float both = r.x();
         r.tweens.Cancel(newer);
         const float cancelled = r.x();
         r.Update(0.1f);
         return std::vector<float>{both, cancelled, r.x()};
       },
       {-1, -1, 2}},
      {"a tween made between walks writes nothing until the next walk",
       [](Rig& r) {
         // Puts the clock at 0.1 before the tween is made, so its start time is not zero. A
         // quarter of the way from 3 to 7 is then 4.
         r.Update(0.1f);
         r.Place(3);
         r.Move(7, 0.4f);
         const float made = r.x();
         r.Update(0.1f);
         return std::vector<float>{made, r.x()};
       },
       {3, 4}},
      {"a direct write stands until a walk in which a tween on it runs",
       [](Rig& r) {
         // The walk after the write gives 2, half of the path from 0 to 4: a running tween keeps
         // the start it took and ignores the 10.
         r.Move(4, 0.4f);
         r.Update(0.1f);
         r.Place(10);
         const float placed = r.x();
         r.Update(0.1f);
         return std::vector<float>{placed, r.x()};
       },
       {10, 2}},
      {"a write over a tween that has yet to begin stands, and the tween starts from it",
       [](Rig& r) {
         r.Move(4, 0.2f, 0.2f);
         r.Update(0.1f);
         r.Place(2);
         // The delay ends here and the start is taken as 2, so halfway to 4 reads 3.
         r.Update(0.1f);
         const float begun = r.x();
         r.Update(0.1f);
         return std::vector<float>{begun, r.x()};
       },
       {2, 3}},
      {"a cancel between unread walks stops where the last walk left it",
       [](Rig& r) {
         const TweenId id = r.Move(4, 0.4f);
         r.Update(0.1f);
         r.Update(0.1f);
         // Two walks have passed without a read, so the cancel itself must settle the value at 2
         // before the tween is gone.
         r.tweens.Cancel(id);
         r.Update(0.1f);
         return std::vector<float>{r.x()};
       },
       {2}},
      {"an ended tween's end stands, and a later write over it too",
       [](Rig& r) {
         r.Move(4, 0.2f);
         r.Update(0.3f);
         const float ended = r.x();
         r.Place(7);
         r.Update(0.1f);
         return std::vector<float>{ended, r.x()};
       },
       {4, 7}},
      {"an older tween that ends under a newer one leaves the newer's value",
       [](Rig& r) {
         r.Move(4, 0.2f);
         r.Move(-8, 0.4f);
         // At 0.3 the older tween has already ended at 4, but the newer one is three quarters
         // along and its -6 must win.
         r.Update(0.3f);
         const float over = r.x();
         r.Update(0.2f);
         return std::vector<float>{over, r.x()};
       },
       {-6, -8}},
      {"a start reads what an older tween wrote in the same walk",
       [](Rig& r) {
         r.Move(4, 0.4f);
         // Starts at 0.1 from the 1 the older tween has just written, so at 0.2 it is halfway back
         // to 0.
         r.Move(0, 0.2f, 0.1f);
         r.Update(0.1f);
         r.Update(0.1f);
         return std::vector<float>{r.x()};
       },
       {0.5f}},
      {"a start reads a newer tween's value from the walk before",
       [](Rig& r) {
         const TweenId delayed = r.Move(10, 0.2f, 0.1f);
         const TweenId newer = r.Move(4, 0.4f);
         r.Update(0.05f);  // the newer one writes 0.5
         r.Update(0.05f);  // the delayed one starts from there, then the newer one writes 1
         const float started = r.x();
         r.tweens.Cancel(newer);
         // The clock is at 0.25, three quarters through a tween from 0.5 to 10: 0.5 + 0.75 * 9.5 =
         // 7.625. It ends at 0.3, so it is still active.
         r.Update(0.15f);
         return std::vector<float>{started, r.x(), r.tweens.IsActive(delayed) ? 1.0f : 0.0f};
       },
       {1, 7.625f, 1}},
      {"values applied at a moment, a write, then the update at that moment",
       [](Rig& r) {
         r.Move(4, 0.4f);
         r.Apply(0.1f);
         const float applied = r.x();
         r.Place(10);
         const float placed = r.x();
         // The clock has not moved since the values were applied, yet this walk must still put the
         // tween's 1 over the direct write.
         r.tweens.Update();
         return std::vector<float>{applied, placed, r.x()};
       },
       {1, 10, 1}},
      {"a tween made after values are applied is applied at the next moment",
       [](Rig& r) {
         r.Apply(0.1f);
         // Made at 0.1, after that moment's values went out, so it first shows at 0.2, a quarter
         // of the way to 4.
         r.Move(4, 0.4f);
         const float made = r.x();
         r.Apply(0.1f);
         return std::vector<float>{made, r.x()};
       },
       {0, 1}},
  };
  for (const Interleaving& c : cases) {
    // A new rig per case, so clock, tweens and node start from the same state whatever ran before.
    Rig rig;
    const std::vector<float> seen = c.play(rig);
    // Stops on a wrong count, since the loop below indexes both lists by the same position.
    ASSERT_EQ(seen.size(), c.expected.size()) << c.name;
    for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(seen[i], c.expected[i], 1e-4f) << c.name << ", read " << i;
  }
}

TEST(TweenValues, PositionAndScaleOfOneNodeAreDrivenApart) {
  Rig rig;
  rig.Move(4, 0.4f);
  rig.tweens.Scale(rig.node, {3, 3, 3}, 0.2f);
  rig.Update(0.1f);
  rig.node.SetLocalScale({5, 5, 5});
  EXPECT_NEAR(rig.x(), 1.0f, 1e-4f);
  EXPECT_EQ(rig.node.localScale(), (Vec3{5, 5, 5})) << "the write stands over the scale only";
  // Reaches 0.3: the move is at three quarters, while the scale tween ended at 0.2 and leaves its
  // target over the direct write.
  rig.Update(0.2f);
  EXPECT_NEAR(rig.x(), 3.0f, 1e-4f);
  EXPECT_EQ(rig.node.localScale(), (Vec3{3, 3, 3}));
}

TEST(TweenValues, AWorldMoveStartingInAWalkSeesItsParentAsTheWalkHasWrittenIt) {
  Rig rig;
  SceneNode piece;
  piece.SetParent(&rig.node);
  // Made before the piece's move: by the time the move starts, this walk has moved the parent to 2.
  rig.Move(4, 0.4f);
  rig.tweens.Move(piece, {10, 0, 0}, 0.2f, {.delay = 0.2f});
  rig.Update(0.2f);
  // The parent goes on to 4, but the local target was fixed when the move began, so the piece
  // still ends at 8 locally.
  rig.Update(0.2f);
  EXPECT_NEAR(piece.localPosition().x, 8.0f, 1e-4f) << "10 in the world, from a parent at 2";
}

}  // namespace
}  // namespace orchard
