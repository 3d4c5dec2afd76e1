#pragma once
// Delayed calls and timed routines on the virtual clock. Everything due runs in
// due-time order; calls due at the same time run in the order they were made.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/callback.h"
#include "platform/clock.h"
#include "platform/due_queue.h"
#include "platform/owner_counts.h"

namespace orchard {

using TaskId = std::uint64_t;

// What a routine waits for before its next step.
class RoutineStep {
 public:
  static RoutineStep Seconds(float seconds) { return RoutineStep(Kind::Seconds, seconds, {}); }
  static RoutineStep Until(std::function<bool()> condition) {
    return RoutineStep(Kind::Until, 0.0f, std::move(condition));
  }
  static RoutineStep NextFrame() { return RoutineStep(Kind::NextFrame, 0.0f, {}); }
  static RoutineStep Done() { return RoutineStep(Kind::Done, 0.0f, {}); }

 private:
  friend class Scheduler;
  enum class Kind { Seconds, Until, NextFrame, Done };
  RoutineStep(Kind kind, float seconds, std::function<bool()> condition)
      : kind_(kind), seconds_(seconds), condition_(std::move(condition)) {}
  Kind kind_;
  float seconds_;
  std::function<bool()> condition_;
};

class Scheduler {
 public:
  // A routine body is called once at start and again after each wait; it returns the next wait.
  using RoutineBody = std::function<RoutineStep()>;

  explicit Scheduler(const Clock& clock);
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  TaskId After(float delay, Callback&& call, const void* owner = nullptr) {
    const TaskId id = NewCall(delay, owner);
    calls_[SlotOf(id)] = std::move(call);
    return id;
  }
  // A callable other than a Callback is made in the call's slot, not moved there.
  template <class F>
    requires(!std::is_same_v<std::decay_t<F>, Callback> && std::is_invocable_r_v<void, std::decay_t<F>&>)
  TaskId After(float delay, F&& call, const void* owner = nullptr) {
    const TaskId id = NewCall(delay, owner);
    calls_[SlotOf(id)].Emplace(std::forward<F>(call));
    return id;
  }
  // A named call of an owner, cancellable by that name.
  TaskId Invoke(const void* owner, std::string name, float delay, Callback call);
  bool IsInvoking(const void* owner, std::string_view name) const;
  void CancelInvoke(const void* owner, std::string_view name);

  // Runs the body's first step now (within this call).
  TaskId StartRoutine(RoutineBody body, const void* owner = nullptr);
  // A fixed list of actions separated by waits: {action, wait after it}.
  struct Step {
    std::function<void()> action;
    float waitAfter = 0.0f;
  };
  TaskId StartSequence(std::vector<Step> steps, const void* owner = nullptr);

  // Most ids cancelled have run already, and most owners have nothing left: both are told here.
  void Cancel(TaskId id) {
    if (IsLive(id)) CancelSlot(SlotOf(id));
  }
  // Every call and routine of an owner.
  void CancelAll(const void* owner) {
    if (owner == nullptr || ownerTasks_.Count(owner) != 0) CancelOwned(owner);
  }
  std::size_t PendingCount() const { return live_; }

  // Runs every call and routine step due at or before the clock's time, then
  // the routines whose wait condition holds.
  void RunDue() {
    ++frame_;
    // Many frames have nothing due: they cost this test, not a call.
    if (polled_.empty() && (queue_.Empty() || !(queue_.Front().time <= clock_.Now() + kTimeEpsilon))) return;
    RunPending();
  }
  // The earliest due time of a timed wait, if any.
  std::optional<double> NextDueTime() const {
    // Asked before every event-driven frame: the front is nearly always live.
    if (!queue_.Empty() && IsQueuedLive(queue_.Front().id)) return queue_.Front().time;
    return NextLiveDueTime();
  }
  // A timed wait is due at or before `time`.
  bool HasDueBy(double time) const {
    const std::optional<double> due = NextDueTime();
    return due && *due <= time;
  }
  // Some routine would go on at the next frame: it waits for the next frame, or
  // its condition holds already. Conditions are tests, so asking is harmless.
  bool HasWaitReadyNow() const { return !polled_.empty() && AnyWaitReadyNow(); }

 private:
  // What only routines need, apart so that the many plain calls stay small.
  struct Routine {
    std::function<bool()> condition;
    RoutineBody body;
    std::uint64_t pollFrame = 0;
  };
  // Tasks live in reused slots; an id is the slot and the slot's generation,
  // so an id stays dead once its task has run or been cancelled. A slot's
  // generation is odd while its task lives: one test tells an id's task lives.
  struct Task {
    std::unique_ptr<Routine> routine;  // none for a plain call, and while its body or condition runs
    const void* owner = nullptr;
    OwnerCounts::Handle ownerHandle = 0;
    std::uint32_t generation = 0;
    bool named = false;  // listed in names_
  };
  struct Named {
    TaskId id;
    std::string name;
  };
  // RunDue's work once anything is due or waits on a condition.
  void RunPending();
  // Every call and routine starts here: inline, with the table's growth apart.
  TaskId NewTask(const void* owner) {
    std::uint32_t slot;
    if (!free_.empty()) {
      slot = free_.back();
      free_.pop_back();
    } else {
      slot = AddSlot();
    }
    Task& task = tasks_[slot];
    const std::uint32_t generation = ++task.generation;
    task.owner = owner;
    if (owner != nullptr) task.ownerHandle = ownerTasks_.Add(owner);
    ++live_;
    return IdOf(slot, generation);
  }
  std::uint32_t AddSlot();
  static constexpr std::size_t kInitialSlots = 128;
  // A new delayed call, queued: its callable goes in its slot of calls_.
  TaskId NewCall(float delay, const void* owner) {
    const TaskId id = NewTask(owner);
    Enqueue(id, clock_.Now() + static_cast<double>(std::max(delay, 0.0f)));
    return id;
  }
  void CancelSlot(std::uint32_t slot);
  void CancelOwned(const void* owner);
  Task* Find(TaskId id);
  const Task* Find(TaskId id) const;
  // A task ends: what it may still hold goes, then its owner's count, id and
  // slot. A call that ran was moved out of its slot first: nothing to look for.
  void Release(std::uint32_t slot, bool mayHoldCall = true);
  // What a released task may still hold: a name, a call that never ran, a routine.
  void DropLeftovers(std::uint32_t slot);
  void Enqueue(TaskId id, double time) { queue_.Push(time, id); }
  void Resume(TaskId id);
  void Park(TaskId id, RoutineStep step);
  static constexpr std::uint32_t SlotOf(TaskId id) { return static_cast<std::uint32_t>(id & 0xffffffffu); }
  static constexpr std::uint32_t GenerationOf(TaskId id) { return static_cast<std::uint32_t>(id >> 32); }
  static constexpr TaskId IdOf(std::uint32_t slot, std::uint32_t generation) {
    return static_cast<TaskId>(generation) << 32 | slot;
  }
  bool IsLive(TaskId id) const {
    const std::uint32_t slot = SlotOf(id);
    return slot < tasks_.size() && tasks_[slot].generation == GenerationOf(id);
  }
  // The queue holds only ids this scheduler made, and the table never shrinks: no bounds to test.
  bool IsQueuedLive(TaskId id) const { return tasks_[SlotOf(id)].generation == GenerationOf(id); }
  static constexpr bool IsLiveGeneration(std::uint32_t generation) { return (generation & 1u) != 0; }
  // Drops queue entries of tasks that are gone, so the next due time is a real one.
  void DropDeadDue() const;
  std::optional<double> NextLiveDueTime() const;
  bool AnyWaitReadyNow() const;

  const Clock& clock_;
  std::vector<Task> tasks_;
  std::vector<Callback> calls_;  // by slot, beside tasks_: empty for a routine
  std::vector<std::uint32_t> free_;
  std::vector<Named> names_;  // the names of named calls, few at a time
  std::size_t live_ = 0;
  // Live tasks per owner: most owners that cancel everything have nothing left.
  OwnerCounts ownerTasks_;
  mutable DueQueue queue_;
  std::vector<TaskId> polled_;
  std::vector<TaskId> polling_;  // the waits being checked this frame
  std::uint64_t frame_ = 0;  // the number of the frame running, or of the last one
};

}  // namespace orchard
