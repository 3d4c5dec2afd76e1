/*
 * Lays out the jump, squash, bounce and grow legs of a move as delayed calls and delayed tweens,
 * so nothing here runs frame by frame. Tween ids pass through Remember, which hands them to the
 * MoveAction if one was given. After LeaveSize the scale legs are skipped, while position legs
 * still run.
 */
#include "board/timed_move.h"

#include "level/game_constants.h"

namespace orchard {
namespace {

constexpr Vec3 kNormalScale{1.0f, 1.0f, 1.0f};

}  // namespace

void TimedMove::Jump(float time, TweenId leg, Vec3 position) {
  SceneNode& node = node_;
  // The call captures the node and the runner, not `this`, so only those two must still exist when
  // it runs.
  TweenRunner& tweens = session_.tweens;
  // Due calls run before tweens in a frame: the next leg starts from here.
  At(time, [&node, &tweens, leg, position] {
    // Cancelled first, since a leg still running would pull the node away from `position` again.
    tweens.Cancel(leg);
    node.SetLocalPosition(position);
  });
}

// The options go in as temporaries, made where the tween runner keeps them.
void TimedMove::Squash(float delay) {
  if (!sized_) return;
  const Vec3 squashed{1.0f - GameConstants::TILE_SCALE_DROP, 1.0f + GameConstants::TILE_SCALE_DROP, 1.0f};
  Remember(session_.tweens.Scale(node_, squashed, GameConstants::TIME_TILE_BOUNE, TweenOptions{.delay = delay}));
}

void TimedMove::Bounce(float delay, Vec3 startOffset) {
  const float leg = GameConstants::TIME_TILE_BOUNE;
  // A start offset of (0, 2) gives travel (0, 0.1), so the node heads for (0, -0.1), on the far
  // side of the centre.
  const Vec3 travel = Vec3{startOffset.x, startOffset.y, 0.0f}.Normalized() * GameConstants::TILE_BOUNCE;
  TweenRunner& tweens = session_.tweens;
  Remember(tweens.MoveLocal(node_, -travel, leg,
                            TweenOptions{.delay = delay, .loops = 2, .loopMode = LoopMode::PingPong}));
  if (!sized_) return;
  const Vec3 widened{1.0f + GameConstants::TILE_SCALE_BOUNCE, 1.0f - GameConstants::TILE_SCALE_BOUNCE, 1.0f};
  Remember(tweens.Scale(node_, widened, leg, TweenOptions{.delay = delay}));
  // Starts when the widening ends, so size and position both settle 0.2 s after `delay`.
  Remember(tweens.Scale(node_, kNormalScale, leg, TweenOptions{.delay = delay + leg}));
}

void TimedMove::Grow(float delay, float duration) {
  if (!sized_) return;
  SceneNode& node = node_;
  // Runs at once for a delay of 0, otherwise before that frame's tweens, so the growth starts from
  // zero size.
  At(delay, [&node] { node.SetLocalScale(Vec3{}); });
  Remember(session_.tweens.Scale(node_, kNormalScale, duration, TweenOptions{.delay = delay}));
}

}  // namespace orchard
