/*
 * Checks the easing curves as plain functions, then the tween runner through a Session and real
 * nodes. A tween takes its start value when its delay ends, writes to its node as the session
 * steps, and calls onComplete once at the end unless it is cancelled or its node dies first. Ids
 * outlive their tweens, so several tests use an old id after the place behind it has been given to
 * another tween. Expected values are fractions of a linear path, as no test names an ease.
 */
#include "platform/tween_runner.h"

#include <gtest/gtest.h>

#include "platform/session.h"

namespace orchard {
namespace {

TEST(Easing, EveryCurveStartsAtZeroAndEndsAtOne) {
  for (Ease ease : {Ease::Linear, Ease::OutSine, Ease::InBack, Ease::OutBack, Ease::InOutBack, Ease::OutBounce,
                    Ease::InBounce, Ease::OutCubic}) {
    EXPECT_FLOAT_EQ(Evaluate(ease, 0.0f), 0.0f) << static_cast<int>(ease);
    EXPECT_NEAR(Evaluate(ease, 1.0f), 1.0f, 1e-6f) << static_cast<int>(ease);
    // Looks just inside the ends, because a curve could return the right value at exactly 0 and 1
    // and still jump beside them.
    EXPECT_NEAR(Evaluate(ease, 0.9999f), 1.0f, 2e-3f) << "continuous at the end: " << static_cast<int>(ease);
    EXPECT_NEAR(Evaluate(ease, 0.0001f), 0.0f, 2e-3f) << "continuous at the start: " << static_cast<int>(ease);
  }
}

TEST(Easing, CurvesHaveTheirShape) {
  EXPECT_FLOAT_EQ(Evaluate(Ease::Linear, 0.25f), 0.25f);
  EXPECT_NEAR(Evaluate(Ease::OutSine, 0.5f), 0.70710678f, 1e-6f);
  // One minus the cube of the remaining half: 1 - 0.125 = 0.875.
  EXPECT_NEAR(Evaluate(Ease::OutCubic, 0.5f), 0.875f, 1e-6f);
  EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0.0f) << "backs up before it goes";
  EXPECT_GT(Evaluate(Ease::OutBack, 0.8f), 1.0f) << "overshoots before it settles";
  EXPECT_LT(Evaluate(Ease::InOutBack, 0.1f), 0.0f);
  EXPECT_GT(Evaluate(Ease::InOutBack, 0.9f), 1.0f);
  EXPECT_NEAR(Evaluate(Ease::InOutBack, 0.5f), 0.5f, 1e-6f);
  EXPECT_NEAR(Evaluate(Ease::OutBounce, 1.0f / 2.75f), 1.0f, 1e-5f) << "first bounce touches the ground";
  for (float t = 0.05f; t < 1.0f; t += 0.05f) {
    // The In curve is the Out curve turned about its centre, so the two must agree at mirrored
    // times.
    EXPECT_NEAR(Evaluate(Ease::InBounce, t), 1.0f - Evaluate(Ease::OutBounce, 1.0f - t), 1e-6f);
    EXPECT_GE(Evaluate(Ease::OutBounce, t), 0.0f);
    EXPECT_LE(Evaluate(Ease::OutBounce, t), 1.0f);
  }
}

TEST(Tweens, MoveFollowsTheCurveAndCompletesOnce) {
  Session session;
  SceneNode node;
  node.SetLocalPosition({1, 0, 0});
  int completions = 0;
  session.tweens.MoveLocal(node, {3, 2, 0}, 0.4f, {.onComplete = [&] { ++completions; }});
  session.Step(0.1f);
  // A quarter of the way from (1, 0) to (3, 2): x is 1 + 0.25 * 2 and y is 0.25 * 2.
  EXPECT_NEAR(node.localPosition().x, 1.5f, 1e-5f);
  EXPECT_NEAR(node.localPosition().y, 0.5f, 1e-5f);
  session.Run(1.0f, 0.1f);
  // Compared without a tolerance: the last write must be the target itself, not a value
  // interpolated close to it.
  EXPECT_EQ(node.localPosition(), (Vec3{3, 2, 0})) << "ends exactly on the target";
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(session.tweens.ActiveCount(), 0u);
}

TEST(Tweens, DelayStartsFromTheValueAtTheEndOfTheDelay) {
  Session session;
  SceneNode node;
  session.tweens.Scale(node, {2, 2, 2}, 0.2f, {.delay = 0.3f});
  session.Step(0.1f);
  EXPECT_FLOAT_EQ(node.localScale().x, 1.0f);
  // The start value has not been taken yet, so the tween runs from 0 and not from the scale of 1
  // it was made with.
  node.SetLocalScale({0, 0, 0});  // changed while the tween waits
  // Brings the clock to 0.3, where the delay ends and the start value is taken.
  session.Step(0.2f);
  session.Step(0.1f);
  EXPECT_NEAR(node.localScale().x, 1.0f, 1e-5f) << "halfway from 0 to 2";
  ASSERT_TRUE(session.tweens.NextEventTime().has_value());
  // The tween is running now, so the next event is its end: 0.3 of delay plus 0.2 of duration.
  EXPECT_NEAR(*session.tweens.NextEventTime(), 0.5, 1e-6);
}

TEST(Tweens, PingPongGoesOutAndBack) {
  Session session;
  SceneNode node;
  bool done = false;
  // The duration is that of one leg, so two loops last 0.2 in all and the completion waits for the
  // way back.
  session.tweens.MoveLocal(node, {0, 1, 0}, 0.1f, {.loops = 2, .onComplete = [&] { done = true; }});
  session.Step(0.1f);
  EXPECT_NEAR(node.localPosition().y, 1.0f, 1e-4f);
  EXPECT_FALSE(done);
  session.Step(0.05f);
  EXPECT_NEAR(node.localPosition().y, 0.5f, 1e-4f);
  session.Step(0.05f);
  EXPECT_TRUE(done);
  EXPECT_EQ(node.localPosition().y, 0.0f) << "an even number of legs ends where it began";
}

TEST(Tweens, EndlessLoopsRunUntilCancelled) {
  Session session;
  SceneNode node;
  const TweenId id = session.tweens.Rotate(node, 90.0f, 0.5f, {.loops = -1, .loopMode = LoopMode::Restart});
  // 10.25 seconds are twenty full turns of 0.5 and half of another, hence 45 degrees. The
  // tolerance is wider here because 205 steps add up their rounding.
  session.Run(10.25f, 0.05f);
  EXPECT_TRUE(session.tweens.IsActive(id));
  EXPECT_NEAR(node.localRotation, 45.0f, 1e-2f);
  session.tweens.Cancel(id);
  session.Step(0.1f);
  EXPECT_FALSE(session.tweens.IsActive(id));
  EXPECT_NEAR(node.localRotation, 45.0f, 1e-2f) << "a cancelled tween stays where it was";
}

TEST(Tweens, CancelledTweensDoNotComplete) {
  Session session;
  SceneNode node;
  int completions = 0;
  const TweenId a = session.tweens.Fade(node, 0.0f, 0.2f, {.onComplete = [&] { ++completions; }});
  // Adds ten instead of one, so the total shows which completion ran: 10 for the wait alone, 11
  // for both.
  session.tweens.Wait(0.2f, [&] { completions += 10; });
  session.tweens.Cancel(a);
  session.Run(0.5f, 0.1f);
  EXPECT_EQ(completions, 10);
  EXPECT_FLOAT_EQ(node.alpha, 1.0f);
}

TEST(Tweens, CompletionsFireEarliestEndFirst) {
  Session session;
  std::string order;
  session.tweens.Wait(0.3f, [&] { order += "late "; });
  session.tweens.Wait(0.1f, [&] { order += "early "; });
  session.tweens.Wait(0.1f, [&] { order += "early2 "; });
  // One long step passes the ends of all three, so the order must come from their end times, and
  // for equal ends from the order they were made in.
  session.Step(0.5f);
  EXPECT_EQ(order, "early early2 late ");
}

TEST(Tweens, DestroyedNodeTakesItsTweensAlong) {
  Session session;
  int completions = 0;
  {
    // Dies with its tween unfinished. A runner that still held the node would write through a
    // dangling pointer in the steps below.
    SceneNode node;
    session.tweens.MoveLocal(node, {5, 0, 0}, 1.0f, {.onComplete = [&] { ++completions; }});
  }
  session.Run(2.0f, 0.1f);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(session.tweens.ActiveCount(), 0u);
}

TEST(Tweens, NodeMayOutliveTheRunner) {
  SceneNode node;
  {
    // Declared after the node and in an inner scope, so the runner is destroyed first while its
    // tween is still unfinished.
    Session session;
    session.tweens.MoveLocal(node, {5, 0, 0}, 1.0f);
  }
  node.SetLocalPosition({1, 1, 1});  // its destructor must not reach the dead runner (ASan checks)
  SUCCEED();
}

TEST(Tweens, WorldMoveLandsOnTheWorldTarget) {
  Session session;
  SceneNode board;
  board.SetLocalPosition({10, 0, 0});
  board.SetLocalScale({2, 2, 1});
  SceneNode piece;
  piece.SetParent(&board);
  // The target is in world space: with the board at 10 and a scale of 2, the local target is (14 -
  // 10) / 2 = 2 and 6 / 2 = 3.
  session.tweens.Move(piece, {14, 6, 0}, 0.2f);
  session.Run(0.3f, 0.1f);
  EXPECT_NEAR(piece.WorldPosition().x, 14.0f, 1e-4f);
  EXPECT_NEAR(piece.WorldPosition().y, 6.0f, 1e-4f);
  EXPECT_NEAR(piece.localPosition().x, 2.0f, 1e-4f);
}

TEST(Tweens, NextEventTimeFollowsCancels) {
  Session session;
  SceneNode node;
  const TweenId soon = session.tweens.Scale(node, {2, 2, 2}, 0.2f);
  session.tweens.Scale(node, {3, 3, 3}, 0.5f);
  const TweenId delayed = session.tweens.Fade(node, 0.0f, 1.0f, {.delay = 0.1f});
  session.tweens.Fade(node, 0.5f, 1.0f, {.delay = 0.3f});
  // The pending events are a start at 0.1, an end at 0.2, a start at 0.3 and an end at 0.5. A
  // missing answer turns into -1, which fails the check without reading an empty optional.
  EXPECT_NEAR(session.tweens.NextEventTime().value_or(-1.0), 0.1, 1e-6) << "the first start";
  // No step is taken in this test, so a cancel has to show in the next event time at once.
  session.tweens.Cancel(delayed);
  EXPECT_NEAR(session.tweens.NextEventTime().value_or(-1.0), 0.2, 1e-6) << "the first end";
  session.tweens.Cancel(soon);
  EXPECT_NEAR(session.tweens.NextEventTime().value_or(-1.0), 0.3, 1e-6) << "the later start";
  session.tweens.CancelAll(node);
  EXPECT_FALSE(session.tweens.NextEventTime().has_value());
  EXPECT_EQ(session.tweens.ActiveCount(), 0u);
}

TEST(Tweens, AnEndedTweenStaysEndedWhenItsPlaceIsReused) {
  Session session;
  SceneNode node;
  const TweenId first = session.tweens.MoveLocal(node, {1, 0, 0}, 0.1f);
  session.Step(0.2f);
  EXPECT_FALSE(session.tweens.IsActive(first));
  const TweenId second = session.tweens.MoveLocal(node, {2, 0, 0}, 0.1f);
  // Ids must differ even when the runner hands out the same place again, or the cancel below would
  // end the second tween.
  EXPECT_NE(first, second);
  session.tweens.Cancel(first);
  EXPECT_TRUE(session.tweens.IsActive(second)) << "cancelling an ended id touches nothing";
  session.Step(0.2f);
  EXPECT_EQ(node.localPosition().x, 2.0f);
}

TEST(Tweens, ACancelledTweensPlaceIsReusedWithoutReviving) {
  Session session;
  SceneNode node;
  int completions = 0;
  const TweenId cancelled = session.tweens.Scale(node, {3, 3, 3}, 0.5f, {.onComplete = [&] { ++completions; }});
  session.tweens.Cancel(cancelled);
  session.Step(0.1f);  // lets go of the cancelled tween's place
  const TweenId next = session.tweens.Scale(node, {2, 2, 2}, 0.2f);
  EXPECT_NE(next, cancelled);
  EXPECT_FALSE(session.tweens.IsActive(cancelled));
  // The second cancel of the same id, made after its place became free for reuse.
  session.tweens.Cancel(cancelled);
  EXPECT_TRUE(session.tweens.IsActive(next)) << "cancelling the old id again touches nothing";
  session.Run(0.5f, 0.1f);
  EXPECT_EQ(node.localScale(), (Vec3{2, 2, 2}));
  EXPECT_EQ(completions, 0) << "the cancelled tween's completion went with it";
}

TEST(Tweens, ATweenStartsFromWhatEarlierTweensWroteInTheSameFrame) {
  Session session;
  SceneNode node;
  session.tweens.MoveLocal(node, {4, 0, 0}, 0.2f);
  // Made later, with a delay ending at the same frame: starts where the first one is then.
  session.tweens.MoveLocal(node, {0, 0, 0}, 0.2f, {.delay = 0.1f});
  // The first tween writes 2 in this frame and the second starts from it. Had the start been read
  // before that write, the second would run from 0 to 0 and the final value would be 0.
  session.Step(0.1f);
  session.Step(0.1f);
  EXPECT_NEAR(node.localPosition().x, 1.0f, 1e-5f) << "halfway back from 2; the first one wrote 4 just before";
}

}  // namespace
}  // namespace orchard
