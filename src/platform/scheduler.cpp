/*
 * Keeps each call or routine in a numbered slot and refers to it elsewhere by id. Timed waits go
 * through the due queue, condition and next-frame waits through a polled list; RunPending drains
 * the first before checking the second. Cancelling ends the task in its slot, and ids left in
 * either place are recognised as dead when reached. Callbacks, routine bodies and conditions may
 * add or cancel tasks while they run, so tasks are looked up again by id afterwards.
 */
#include "platform/scheduler.h"

#include <algorithm>
#include <memory>

namespace orchard {

Scheduler::Scheduler(const Clock& clock) : clock_(clock) {
  // A game keeps a hundred or so calls waiting at its busiest: room for them spares the regrowing.
  tasks_.reserve(kInitialSlots);
  calls_.reserve(kInitialSlots);
}

std::uint32_t Scheduler::AddSlot() {
  tasks_.emplace_back();
  // Both tables grow together, since one slot number indexes both.
  calls_.emplace_back();
  return static_cast<std::uint32_t>(tasks_.size() - 1);
}

Scheduler::Task* Scheduler::Find(TaskId id) { return IsLive(id) ? &tasks_[SlotOf(id)] : nullptr; }

const Scheduler::Task* Scheduler::Find(TaskId id) const { return const_cast<Scheduler*>(this)->Find(id); }

inline void Scheduler::Release(std::uint32_t slot, bool mayHoldCall) {
  Task& task = tasks_[slot];
  if (task.owner != nullptr) ownerTasks_.Remove(task.ownerHandle);
  // Turns the generation even, say 1 to 2, so ids holding 1 go dead; the slot's next task gets 3.
  ++task.generation;
  // Mostly nothing is left.
  if (task.named || task.routine || (mayHoldCall && calls_[slot])) DropLeftovers(slot);
  --live_;
  free_.push_back(slot);
}

void Scheduler::DropLeftovers(std::uint32_t slot) {
  Task& task = tasks_[slot];
  if (task.named) {
    const TaskId id = IdOf(slot, task.generation - 1);  // the task's, marked dead since
    const auto named = std::find_if(names_.begin(), names_.end(), [id](const Named& entry) { return entry.id == id; });
    if (named != names_.end()) names_.erase(named);
    task.named = false;
  }
  calls_[slot] = nullptr;
  tasks_[slot].routine.reset();
}

TaskId Scheduler::Invoke(const void* owner, std::string name, float delay, Callback call) {
  const TaskId id = After(delay, std::move(call), owner);
  tasks_[SlotOf(id)].named = true;
  names_.push_back({id, std::move(name)});
  return id;
}

bool Scheduler::IsInvoking(const void* owner, std::string_view name) const {
  return std::any_of(names_.begin(), names_.end(), [&](const Named& entry) {
    const Task* task = Find(entry.id);
    return task != nullptr && task->owner == owner && entry.name == name;
  });
}

void Scheduler::CancelInvoke(const void* owner, std::string_view name) {
  // Releasing a call takes its name off the list: walk it from the back.
  for (std::size_t i = names_.size(); i-- > 0;) {
    if (i >= names_.size()) continue;
    Task* task = Find(names_[i].id);
    if (task != nullptr && task->owner == owner && names_[i].name == name) Release(SlotOf(names_[i].id));
  }
}

TaskId Scheduler::StartRoutine(RoutineBody body, const void* owner) {
  const TaskId id = NewTask(owner);
  tasks_[SlotOf(id)].routine = std::make_unique<Routine>(Routine{nullptr, std::move(body), 0});
  // The first step may finish the routine, in which case the id returned is already dead.
  Resume(id);
  return id;
}

TaskId Scheduler::StartSequence(std::vector<Step> steps, const void* owner) {
  // Shared, so copying the body does not copy the steps.
  auto shared = std::make_shared<std::vector<Step>>(std::move(steps));
  std::size_t next = 0;
  return StartRoutine(
      [shared, next]() mutable {
        if (next >= shared->size()) return RoutineStep::Done();
        Step& step = (*shared)[next++];
        if (step.action) step.action();
        // A last step with a wait keeps the task live until that wait ends; without one it
        // finishes at once.
        return next >= shared->size() && step.waitAfter <= 0.0f ? RoutineStep::Done()
                                                                : RoutineStep::Seconds(step.waitAfter);
      },
      owner);
}

void Scheduler::CancelSlot(std::uint32_t slot) { Release(slot); }

void Scheduler::CancelOwned(const void* owner) {
  // A null owner matches the tasks made without one.
  for (std::uint32_t slot = 0; slot < tasks_.size(); ++slot) {
    if (IsLiveGeneration(tasks_[slot].generation) && tasks_[slot].owner == owner) Release(slot);
  }
}

void Scheduler::Resume(TaskId id) {
  Task* task = Find(id);
  if (task == nullptr) return;
  // The routine runs outside the table, which may grow while it starts tasks.
  std::unique_ptr<Routine> routine = std::move(task->routine);
  // With the routine held here, a body that cancels its own task does not destroy itself while
  // running.
  RoutineStep step = routine->body();
  task = Find(id);
  if (task == nullptr) return;  // the routine stopped itself
  task->routine = std::move(routine);
  Park(id, std::move(step));
}

void Scheduler::Park(TaskId id, RoutineStep step) {
  // The id must be live and its routine back in place, as Resume ensures.
  Task& task = *Find(id);
  Routine& routine = *task.routine;
  switch (step.kind_) {
    case RoutineStep::Kind::Done:
      Release(SlotOf(id));
      return;
    case RoutineStep::Kind::Seconds:
      Enqueue(id, clock_.Now() + static_cast<double>(std::max(step.seconds_, 0.0f)));
      return;
    case RoutineStep::Kind::Until:
      routine.condition = std::move(step.condition_);
      routine.pollFrame = frame_;
      polled_.push_back(id);
      return;
    case RoutineStep::Kind::NextFrame:
      routine.condition = nullptr;
      // A wait begun by a due call in frame 5 gets 6, so the polling later in frame 5 passes it
      // over.
      routine.pollFrame = frame_ + 1;
      polled_.push_back(id);
      return;
  }
}

void Scheduler::RunPending() {
  const double now = clock_.Now() + kTimeEpsilon;
  while (!queue_.Empty() && queue_.Front().time <= now) {
    const TaskId id = queue_.Front().id;
    queue_.PopFront();
    if (!IsQueuedLive(id)) continue;  // cancelled
    const std::uint32_t slot = SlotOf(id);
    if (tasks_[slot].routine) {
      Resume(id);
    } else {
      Callback call = std::move(calls_[slot]);
      // Released before it runs: the call sees its own id as dead, and tasks it starts may reuse
      // the slot.
      Release(slot, false);
      call();
    }
  }
  // Condition waits are checked once a frame, in the order they began.
  if (polled_.empty()) return;
  polling_.clear();
  // Waits begun during this pass land in the emptied polled_ and are first checked next frame.
  polling_.swap(polled_);
  for (const TaskId id : polling_) {
    Task* task = Find(id);
    if (task == nullptr) continue;
    bool ready = task->routine->pollFrame <= frame_;
    if (task->routine->condition) {
      // Held apart while it runs, like a routine's body.
      std::function<bool()> condition = std::move(task->routine->condition);
      ready = condition();
      task = Find(id);
      if (task == nullptr) continue;  // the condition cancelled it
      // Put back only if still waiting; a condition that held is dropped, and Park sets up the
      // next wait.
      if (!ready) task->routine->condition = std::move(condition);
    }
    if (ready) {
      Resume(id);
    } else {
      polled_.push_back(id);
    }
  }
}

bool Scheduler::AnyWaitReadyNow() const {
  for (const TaskId id : polled_) {
    const Task* task = Find(id);
    if (task == nullptr) continue;
    const Routine* routine = task->routine.get();
    // No condition means a next-frame wait, which counts as ready.
    if (routine == nullptr || !routine->condition || routine->condition()) return true;
  }
  return false;
}

// Clears only the front; dead entries deeper down stay until they reach it.
void Scheduler::DropDeadDue() const {
  while (!queue_.Empty() && !IsQueuedLive(queue_.Front().id)) queue_.PopFront();
}

std::optional<double> Scheduler::NextLiveDueTime() const {
  DropDeadDue();
  if (queue_.Empty()) return std::nullopt;
  return queue_.Front().time;
}

}  // namespace orchard
