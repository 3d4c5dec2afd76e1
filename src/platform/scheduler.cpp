#include "platform/scheduler.h"

#include <algorithm>
#include <memory>

namespace orchard {

TaskId Scheduler::NewTask(Task task) {
  const TaskId id = next_id_++;
  tasks_.emplace(id, std::move(task));
  return id;
}

void Scheduler::Enqueue(TaskId id, double time) { queue_.push(Due{time, sequence_++, id}); }

TaskId Scheduler::After(float delay, std::function<void()> call, const void* owner) {
  Task task;
  task.owner = owner;
  task.call = std::move(call);
  const TaskId id = NewTask(std::move(task));
  Enqueue(id, clock_.Now() + static_cast<double>(std::max(delay, 0.0f)));
  return id;
}

TaskId Scheduler::Invoke(const void* owner, std::string name, float delay, std::function<void()> call) {
  const TaskId id = After(delay, std::move(call), owner);
  tasks_[id].name = std::move(name);
  return id;
}

bool Scheduler::IsInvoking(const void* owner, std::string_view name) const {
  return std::any_of(tasks_.begin(), tasks_.end(), [&](const auto& entry) {
    return entry.second.owner == owner && entry.second.call && entry.second.name == name;
  });
}

void Scheduler::CancelInvoke(const void* owner, std::string_view name) {
  std::erase_if(tasks_, [&](const auto& entry) { return entry.second.owner == owner && entry.second.name == name; });
}

TaskId Scheduler::StartRoutine(RoutineBody body, const void* owner) {
  Task task;
  task.owner = owner;
  task.routine = std::make_shared<RoutineBody>(std::move(body));
  const TaskId id = NewTask(std::move(task));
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

void Scheduler::Cancel(TaskId id) { tasks_.erase(id); }

void Scheduler::CancelAll(const void* owner) {
  std::erase_if(tasks_, [&](const auto& entry) { return entry.second.owner == owner; });
}

void Scheduler::Resume(TaskId id) {
  auto it = tasks_.find(id);
  if (it == tasks_.end()) return;
  // The body may start or cancel tasks, which can rehash the map: hold it apart.
  const std::shared_ptr<RoutineBody> body = it->second.routine;
  RoutineStep step = (*body)();
  if (tasks_.count(id) == 0) return;  // the routine stopped itself
  Park(id, std::move(step));
}

void Scheduler::Park(TaskId id, RoutineStep step) {
  Task& task = tasks_.at(id);
  switch (step.kind_) {
    case RoutineStep::Kind::Done:
      tasks_.erase(id);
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
    auto it = tasks_.find(id);
    if (it == tasks_.end()) continue;  // cancelled
    if (it->second.routine) {
      Resume(id);
    } else {
      auto call = std::move(it->second.call);
      tasks_.erase(it);
      call();
    }
  }
  // Condition waits are checked once a frame, in the order they began.
  std::vector<TaskId> waiting;
  waiting.swap(polled_);
  for (std::size_t i = 0; i < waiting.size(); ++i) {
    const TaskId id = waiting[i];
    auto it = tasks_.find(id);
    if (it == tasks_.end()) continue;
    const bool ready = it->second.condition ? it->second.condition() : it->second.pollFrame <= frame_;
    if (ready && tasks_.count(id) != 0) {
      tasks_.at(id).condition = nullptr;
      Resume(id);
    } else if (tasks_.count(id) != 0) {
      polled_.push_back(id);
    }
  }
}

bool Scheduler::HasWaitReadyNow() const {
  for (const TaskId id : polled_) {
    const auto it = tasks_.find(id);
    if (it == tasks_.end()) continue;
    if (!it->second.condition || it->second.condition()) return true;
  }
  return false;
}

std::optional<double> Scheduler::NextDueTime() const {
  // Cancelled entries stay queued until popped; skipping them here would need a
  // mutable queue, and an early wake-up does no harm.
  if (queue_.empty()) return std::nullopt;
  return queue_.top().time;
}

}  // namespace orchard
