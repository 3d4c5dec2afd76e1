#pragma once
// The running move of a piece: the tweens and timed calls it is made of, so a
// new move can stop the old one as a whole.
#include <array>
#include <cstddef>
#include <vector>

#include "platform/scheduler.h"
#include "platform/tween_runner.h"

namespace orchard {

class MoveAction {
 public:
  void AddTween(TweenId id) { tweens_.Add(id); }
  void AddCall(TaskId id) { calls_.Add(id); }
  bool Empty() const { return tweens_.Empty() && calls_.Empty(); }

  // Stops what is still running and forgets it.
  void Cancel(TweenRunner& tweens, Scheduler& scheduler) {
    tweens_.ForEach([&tweens](TweenId id) { tweens.Cancel(id); });
    calls_.ForEach([&scheduler](TaskId id) { scheduler.Cancel(id); });
    Forget();
  }
  // Lets it run on, no longer cancellable through this handle.
  void Forget() {
    tweens_.Clear();
    calls_.Clear();
  }

 private:
  // Ids in the order they came. A move has a handful of legs: they are kept
  // in place (pieces move all the time), any more go to the heap.
  template <class Id>
  class Ids {
   public:
    void Add(Id id) {
      if (count_ < kInPlace) {
        inPlace_[count_++] = id;
      } else {
        more_.push_back(id);
      }
    }
    bool Empty() const { return count_ == 0; }
    template <class Visit>
    void ForEach(Visit visit) const {
      for (std::size_t i = 0; i < count_; ++i) visit(inPlace_[i]);
      for (const Id id : more_) visit(id);
    }
    void Clear() {
      count_ = 0;
      more_.clear();
    }

   private:
    static constexpr std::size_t kInPlace = 8;
    std::array<Id, kInPlace> inPlace_{};
    std::size_t count_ = 0;
    std::vector<Id> more_;
  };
  Ids<TweenId> tweens_;
  Ids<TaskId> calls_;
};

}  // namespace orchard
