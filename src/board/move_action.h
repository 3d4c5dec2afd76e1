#pragma once
// The running move of a piece: the tweens and timed calls it is made of, so a
// new move can stop the old one as a whole.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "board/landing_batch.h"
#include "platform/scheduler.h"
#include "platform/tween_runner.h"

namespace orchard {

class MoveAction {
 public:
  void AddTween(TweenId id) { tweens_.Add(id); }
  void AddCall(TaskId id) { calls_.Add(id); }
  // Its place in a landing shared with other pieces.
  void AddLanding(LandingHold landing, std::uint32_t entry) {
    if (landing_.hold) moreLandings_.push_back(std::move(landing_));
    landing_.hold = std::move(landing);
    landing_.entry = entry;
  }
  bool Empty() const { return tweens_.Empty() && calls_.Empty() && !landing_.hold; }

  // Stops what is still running and forgets it.
  void Cancel(TweenRunner& tweens, Scheduler& scheduler) {
    tweens_.ForEach([&tweens](TweenId id) { tweens.Cancel(id); });
    CancelCalls(scheduler);
  }
  // The same, for an owner that stops its node's tweens as a whole: the
  // move's tweens are only forgotten.
  void CancelCalls(Scheduler& scheduler) {
    calls_.ForEach([&scheduler](TaskId id) { scheduler.Cancel(id); });
    if (landing_.hold) landing_.Leave(scheduler);
    if (!moreLandings_.empty()) LeaveAll(moreLandings_, scheduler);
    Forget();
  }
  // Lets it run on, no longer cancellable through this handle. A landing
  // still due stays the piece's: CancelForgotten stops it, as cancelling
  // every call of the piece would.
  void Forget() {
    tweens_.Clear();
    calls_.Clear();
    if (landing_.hold) ForgetLandings();
  }
  void CancelForgotten(Scheduler& scheduler) {
    if (!forgotten_.empty()) LeaveAll(forgotten_, scheduler);
  }

 private:
  void ForgetLandings();

  struct Landing {
    LandingHold hold;
    std::uint32_t entry = 0;
    bool Pending() const { return hold->Pending(entry); }
    void Leave(Scheduler& scheduler) {
      hold->Leave(entry, scheduler);
      hold.Reset();
    }
  };
  static void LeaveAll(std::vector<Landing>& landings, Scheduler& scheduler) {
    for (Landing& landing : landings) landing.Leave(scheduler);
    landings.clear();
  }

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
  // A move lands once; a second landing before the next move (none so far)
  // and the landings forgotten while due go to the heap.
  Landing landing_;
  std::vector<Landing> moreLandings_;
  std::vector<Landing> forgotten_;
};

}  // namespace orchard
