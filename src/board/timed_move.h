#pragma once
// One timed move of a scene node, laid out in advance on the move's own clock
// (0 = now): every leg is a delayed tween or call, so each starts exactly on
// time whatever the frame rate. What it starts can be remembered on a piece.
#include <functional>

#include "board/move_action.h"
#include "platform/callback.h"
#include "platform/scene_node.h"
#include "platform/vec3.h"

namespace orchard {

class Session;

class TimedMove {
 public:
  // `owner` owns the timed calls (for cancelling them all); `remember`, when
  // given, collects every tween and call of the move.
  TimedMove(Session& session, SceneNode& node, const void* owner, MoveAction* remember = nullptr)
      : session_(session), node_(node), owner_(owner), remember_(remember) {}

  // Runs `call` at `time`, or at once when that is not in the future.
  void At(float time, Callback call);
  // A delayed call even at 0 s: it runs with the next due calls.
  void After(float time, Callback call);
  TweenId Slide(Vec3 to, float duration, float delay, Ease ease, std::function<void()> onArrival = {});
  // At `time` the node stops the running `leg` and appears at `position`.
  void Jump(float time, TweenId leg, Vec3 position);
  // Squashes to 0.9 x 1.1 of the normal size.
  void Squash(float delay);
  // A short overshoot past the centre and back, with a squash the other way,
  // for a move that started at `startOffset` from the centre.
  void Bounce(float delay, Vec3 startOffset);
  // From nothing to full size.
  void Grow(float delay, float duration);

 private:
  TweenId Remember(TweenId id) {
    if (remember_ != nullptr) remember_->AddTween(id);
    return id;
  }

  Session& session_;
  SceneNode& node_;
  const void* owner_;
  MoveAction* remember_;
};

}  // namespace orchard
