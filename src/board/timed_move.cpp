#include "board/timed_move.h"

#include "level/game_constants.h"
#include "platform/session.h"

namespace orchard {
namespace {

constexpr Vec3 kNormalScale{1.0f, 1.0f, 1.0f};

}  // namespace

void TimedMove::At(float time, Callback call) {
  if (time <= 0.0f) {
    call();
    return;
  }
  After(time, std::move(call));
}

void TimedMove::After(float time, Callback call) {
  const TaskId id = session_.scheduler.After(time, std::move(call), owner_);
  if (remember_ != nullptr) remember_->AddCall(id);
}

TweenId TimedMove::Slide(Vec3 to, float duration, float delay, Ease ease, std::function<void()> onArrival) {
  TweenOptions options;
  options.delay = delay;
  options.ease = ease;
  options.onComplete = std::move(onArrival);
  return Remember(session_.tweens.MoveLocal(node_, to, duration, std::move(options)));
}

void TimedMove::Jump(float time, TweenId leg, Vec3 position) {
  SceneNode& node = node_;
  TweenRunner& tweens = session_.tweens;
  // Due calls run before tweens in a frame: the next leg starts from here.
  At(time, [&node, &tweens, leg, position] {
    tweens.Cancel(leg);
    node.localPosition = position;
  });
}

void TimedMove::Squash(float delay) {
  TweenOptions options;
  options.delay = delay;
  const Vec3 squashed{1.0f - GameConstants::TILE_SCALE_DROP, 1.0f + GameConstants::TILE_SCALE_DROP, 1.0f};
  Remember(session_.tweens.Scale(node_, squashed, GameConstants::TIME_TILE_BOUNE, std::move(options)));
}

void TimedMove::Bounce(float delay, Vec3 startOffset) {
  const float leg = GameConstants::TIME_TILE_BOUNE;
  const Vec3 travel = Vec3{startOffset.x, startOffset.y, 0.0f}.Normalized() * GameConstants::TILE_BOUNCE;

  TweenOptions outAndBack;
  outAndBack.delay = delay;
  outAndBack.loops = 2;
  outAndBack.loopMode = LoopMode::PingPong;
  Remember(session_.tweens.MoveLocal(node_, -travel, leg, std::move(outAndBack)));

  TweenOptions widen;
  widen.delay = delay;
  const Vec3 widened{1.0f + GameConstants::TILE_SCALE_BOUNCE, 1.0f - GameConstants::TILE_SCALE_BOUNCE, 1.0f};
  Remember(session_.tweens.Scale(node_, widened, leg, std::move(widen)));
  TweenOptions settle;
  settle.delay = delay + leg;
  Remember(session_.tweens.Scale(node_, kNormalScale, leg, std::move(settle)));
}

void TimedMove::Grow(float delay, float duration) {
  SceneNode& node = node_;
  At(delay, [&node] { node.localScale = Vec3{}; });
  TweenOptions options;
  options.delay = delay;
  Remember(session_.tweens.Scale(node_, kNormalScale, duration, std::move(options)));
}

}  // namespace orchard
