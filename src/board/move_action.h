#pragma once
// The running move of a piece: the tweens and timed calls it is made of, so a
// new move can stop the old one as a whole.
#include <vector>

#include "platform/scheduler.h"
#include "platform/tween_runner.h"

namespace orchard {

class MoveAction {
 public:
  void AddTween(TweenId id) { tweens_.push_back(id); }
  void AddCall(TaskId id) { calls_.push_back(id); }
  bool Empty() const { return tweens_.empty() && calls_.empty(); }

  // Stops what is still running and forgets it.
  void Cancel(TweenRunner& tweens, Scheduler& scheduler) {
    for (const TweenId id : tweens_) tweens.Cancel(id);
    for (const TaskId id : calls_) scheduler.Cancel(id);
    Forget();
  }
  // Lets it run on, no longer cancellable through this handle.
  void Forget() {
    tweens_.clear();
    calls_.clear();
  }

 private:
  std::vector<TweenId> tweens_;
  std::vector<TaskId> calls_;
};

}  // namespace orchard
