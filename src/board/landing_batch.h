#pragma once
// Pieces that land at the same moment lose their moving mark in one delayed
// call instead of one call each. Calls due at one moment run in the order
// they were made, so a piece may join the call of the last landing only while
// nothing else has been queued for that moment since; the batch is told of
// every other call its caller makes.
#include <array>
#include <cstdint>
#include <utility>

#include "platform/scheduler.h"

namespace orchard {

class MoveAction;

// One shared landing call and the marks it clears. Its holders are the call
// while it is due, the open batch and every move that landed there, so that
// a piece can leave it until it has run.
class SharedLanding {
 public:
  static constexpr std::uint32_t kRoom = 12;

  bool Full() const { return count_ == kRoom; }
  std::uint32_t Add(bool& mark) {
    marks_[count_] = &mark;
    ++waiting_;
    return count_++;
  }
  // A piece leaves before the landing; the call goes once nobody is left,
  // as it would have had every piece its own.
  void Leave(std::uint32_t entry, Scheduler& scheduler) {
    if (ran_ || marks_[entry] == nullptr) return;
    marks_[entry] = nullptr;
    if (--waiting_ == 0) {
      scheduler.Cancel(task_);
      DropCall();
    }
  }
  void Run() {
    ran_ = true;
    for (std::uint32_t i = 0; i < count_; ++i) {
      if (marks_[i] != nullptr) *marks_[i] = false;
    }
    DropCall();
  }
  // Still due, with someone to land.
  bool Pending() const { return !ran_ && waiting_ > 0; }
  bool Pending(std::uint32_t entry) const { return !ran_ && marks_[entry] != nullptr; }

 private:
  friend class LandingHold;
  friend class LandingBatch;
  void DropCall() {
    if (--holds_ == 0) delete this;
  }

  std::array<bool*, kRoom> marks_{};
  std::uint32_t count_ = 0;
  std::uint32_t waiting_ = 0;
  std::uint32_t holds_ = 1;  // the call's
  bool ran_ = false;
  TaskId task_ = 0;
};

// A move's hold on a shared landing.
class LandingHold {
 public:
  LandingHold() = default;
  explicit LandingHold(SharedLanding* landing) : landing_(landing) { ++landing_->holds_; }
  LandingHold(LandingHold&& other) noexcept : landing_(std::exchange(other.landing_, nullptr)) {}
  LandingHold& operator=(LandingHold&& other) noexcept {
    std::swap(landing_, other.landing_);
    return *this;
  }
  LandingHold(const LandingHold&) = delete;
  LandingHold& operator=(const LandingHold&) = delete;
  ~LandingHold() { Reset(); }

  void Reset() {
    if (landing_ != nullptr && --landing_->holds_ == 0) delete landing_;
    landing_ = nullptr;
  }
  SharedLanding* operator->() const { return landing_; }
  explicit operator bool() const { return landing_ != nullptr; }

 private:
  SharedLanding* landing_ = nullptr;
};

// The open landing of one refill or drop step.
class LandingBatch {
 public:
  explicit LandingBatch(Scheduler& scheduler) : scheduler_(scheduler) {}

  // The mark comes off at `time`, in the open landing when that is due then.
  void Land(float time, bool& mark, MoveAction& move);
  // Another call the caller queues for `time`: a landing due then takes no one else.
  void Passing(float time) {
    if (open_ && DueAt(time) == openTime_) Close();
  }
  // Calls it was not told of: the next landing starts anew.
  void Close() { open_.Reset(); }

 private:
  // As the scheduler counts: what is not in the future is due now.
  static float DueAt(float time) { return time > 0.0f ? time : 0.0f; }

  Scheduler& scheduler_;
  LandingHold open_;
  float openTime_ = 0.0f;
};

}  // namespace orchard
