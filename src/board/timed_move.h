#pragma once
// One timed move of a scene node, laid out in advance on the move's own clock
// (0 = now): every leg is a delayed tween or call, so each starts exactly on
// time whatever the frame rate. What it starts can be remembered on a piece.
#include <cstddef>
#include <utility>

#include "board/landing_batch.h"
#include "board/move_action.h"
#include "platform/callback.h"
#include "platform/scene_node.h"
#include "platform/session.h"
#include "platform/vec3.h"

namespace orchard {

class TimedMove {
 public:
  // `owner` owns the timed calls (for cancelling them all); `remember`, when
  // given, collects every tween and call of the move; `landings`, when
  // given with `remember`, is the landing the move may share.
  TimedMove(Session& session, SceneNode& node, const void* owner, MoveAction* remember = nullptr,
            LandingBatch* landings = nullptr)
      : session_(session), node_(node), owner_(owner), remember_(remember), landings_(landings) {}

  // Runs `call` at `time`, or at once when that is not in the future.
  // Templates, so that a call is made once, where it is kept.
  template <class Call>
  void At(float time, Call&& call) {
    if (time <= 0.0f) {
      call();
      return;
    }
    After(time, std::forward<Call>(call));
  }
  // A delayed call even at 0 s: it runs with the next due calls.
  template <class Call>
  void After(float time, Call&& call) {
    if (landings_ != nullptr) landings_->Passing(time);
    const TaskId id = session_.scheduler.After(time, std::forward<Call>(call), owner_);
    if (remember_ != nullptr) remember_->AddCall(id);
  }
  template <class Arrival = std::nullptr_t>
  TweenId Slide(Vec3 to, float duration, float delay, Ease ease, Arrival&& onArrival = nullptr) {
    return Remember(session_.tweens.MoveLocal(
        node_, to, duration, TweenOptions{.delay = delay, .ease = ease, .onComplete = std::forward<Arrival>(onArrival)}));
  }
  // At `time` the moving `mark` comes off.
  void Land(float time, bool& mark) {
    if (landings_ != nullptr && remember_ != nullptr) {
      landings_->Land(time, mark, *remember_);
    } else {
      After(time, [&mark] { mark = false; });
    }
  }
  // At `time` the node stops the running `leg` and appears at `position`.
  void Jump(float time, TweenId leg, Vec3 position);
  // For a node whose size nothing shows (a piece without pictures): the
  // moves then leave its size alone.
  void LeaveSize() { sized_ = false; }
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
  LandingBatch* landings_;
  bool sized_ = true;
};

}  // namespace orchard
