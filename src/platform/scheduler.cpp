#include "platform/scheduler.h"

#include <algorithm>
#include <memory>

namespace orchard {
namespace {

constexpr std::uint32_t SlotOf(TaskId id) { return static_cast<std::uint32_t>(id & 0xffffffffu); }
constexpr std::uint32_t GenerationOf(TaskId id) { return static_cast<std::uint32_t>(id >> 32); }

}  // namespace

TaskId Scheduler::NewTask(const void* owner) {
  std::uint32_t slot;
  if (!free_.empty()) {
    slot = free_.back();
    free_.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(tasks_.size());
    tasks_.emplace_back();
  }
  Task& task = tasks_[slot];
  ++task.generation;
  task.live = true;
  task.owner = owner;
  if (owner != nullptr) ownerTasks_.Add(owner);
  ++live_;
  return static_cast<TaskId>(task.generation) << 32 | slot;
}

Scheduler::Task* Scheduler::Find(TaskId id) {
  const std::uint32_t slot = SlotOf(id);
  if (slot >= tasks_.size()) return nullptr;
  Task& task = tasks_[slot];
  return task.live && task.generation == GenerationOf(id) ? &task : nullptr;
}

const Scheduler::Task* Scheduler::Find(TaskId id) const { return const_cast<Scheduler*>(this)->Find(id); }

void Scheduler::Release(Task& task) {
  if (task.owner != nullptr) ownerTasks_.Remove(task.owner);
  task.live = false;
  task.owner = nullptr;
  task.name.clear();
  task.call = nullptr;
  task.routine = nullptr;
  task.condition = nullptr;
  --live_;
  free_.push_back(static_cast<std::uint32_t>(&task - tasks_.data()));
}

void Scheduler::Enqueue(TaskId id, double time) { queue_.push(Due{time, sequence_++, id}); }

TaskId Scheduler::After(float delay, std::function<void()> call, const void* owner) {
  const TaskId id = NewTask(owner);
  Find(id)->call = std::move(call);
  Enqueue(id, clock_.Now() + static_cast<double>(std::max(delay, 0.0f)));
  return id;
}

TaskId Scheduler::Invoke(const void* owner, std::string name, float delay, std::function<void()> call) {
  const TaskId id = After(delay, std::move(call), owner);
  Find(id)->name = std::move(name);
  return id;
}

bool Scheduler::IsInvoking(const void* owner, std::string_view name) const {
  return std::any_of(tasks_.begin(), tasks_.end(), [&](const Task& task) {
    return task.live && task.owner == owner && task.call && task.name == name;
  });
}

void Scheduler::CancelInvoke(const void* owner, std::string_view name) {
  for (Task& task : tasks_) {
    if (task.live && task.owner == owner && task.name == name) Release(task);
  }
}

TaskId Scheduler::StartRoutine(RoutineBody body, const void* owner) {
  const TaskId id = NewTask(owner);
  Find(id)->routine = std::move(body);
  Resume(id);
  return id;
}

TaskId Scheduler::StartSequence(std::vector<Step> steps, const void* owner) {
  auto shared = std::make_shared<std::vector<Step>>(std::move(steps));
  std::size_t next = 0;
  return StartRoutine(
      [shared, next]() mutable {
        if (next >= shared->size()) return RoutineStep::Done();
        Step& step = (*shared)[next++];
        if (step.action) step.action();
        return next >= shared->size() && step.waitAfter <= 0.0f ? RoutineStep::Done()
                                                                : RoutineStep::Seconds(step.waitAfter);
      },
      owner);
}

void Scheduler::Cancel(TaskId id) {
  if (Task* task = Find(id)) Release(*task);
}

void Scheduler::CancelAll(const void* owner) {
  if (owner != nullptr && ownerTasks_.Count(owner) == 0) return;
  for (Task& task : tasks_) {
    if (task.live && task.owner == owner) Release(task);
  }
}

void Scheduler::Resume(TaskId id) {
  Task* task = Find(id);
  if (task == nullptr) return;
  // The body runs outside the table, which may grow while it starts tasks; it
  // keeps its state because it is moved, never copied.
  RoutineBody body = std::move(task->routine);
  RoutineStep step = body();
  task = Find(id);
  if (task == nullptr) return;  // the routine stopped itself
  task->routine = std::move(body);
  Park(id, std::move(step));
}

void Scheduler::Park(TaskId id, RoutineStep step) {
  Task& task = *Find(id);
  switch (step.kind_) {
    case RoutineStep::Kind::Done:
      Release(task);
      return;
    case RoutineStep::Kind::Seconds:
      Enqueue(id, clock_.Now() + static_cast<double>(std::max(step.seconds_, 0.0f)));
      return;
    case RoutineStep::Kind::Until:
      task.condition = std::move(step.condition_);
      task.pollFrame = frame_;
      polled_.push_back(id);
      return;
    case RoutineStep::Kind::NextFrame:
      task.condition = nullptr;
      task.pollFrame = frame_ + 1;
      polled_.push_back(id);
      return;
  }
}

void Scheduler::RunDue() {
  ++frame_;
  const double now = clock_.Now() + kTimeEpsilon;
  while (!queue_.empty() && queue_.top().time <= now) {
    const TaskId id = queue_.top().id;
    queue_.pop();
    Task* task = Find(id);
    if (task == nullptr) continue;  // cancelled
    if (task->routine) {
      Resume(id);
    } else {
      auto call = std::move(task->call);
      Release(*task);
      call();
    }
  }
  // Condition waits are checked once a frame, in the order they began.
  polling_.clear();
  polling_.swap(polled_);
  for (const TaskId id : polling_) {
    Task* task = Find(id);
    if (task == nullptr) continue;
    bool ready = task->pollFrame <= frame_;
    if (task->condition) {
      // Held apart while it runs, like a routine's body.
      std::function<bool()> condition = std::move(task->condition);
      ready = condition();
      task = Find(id);
      if (task == nullptr) continue;  // the condition cancelled it
      if (!ready) task->condition = std::move(condition);
    }
    if (ready) {
      Resume(id);
    } else {
      polled_.push_back(id);
    }
  }
}

bool Scheduler::HasWaitReadyNow() const {
  for (const TaskId id : polled_) {
    const Task* task = Find(id);
    if (task != nullptr && (!task->condition || task->condition())) return true;
  }
  return false;
}

void Scheduler::DropDeadDue() const {
  while (!queue_.empty() && Find(queue_.top().id) == nullptr) queue_.pop();
}

std::optional<double> Scheduler::NextDueTime() const {
  DropDeadDue();
  if (queue_.empty()) return std::nullopt;
  return queue_.top().time;
}

}  // namespace orchard
