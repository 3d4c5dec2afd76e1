#pragma once
// Components that want a call every frame, called in the order they joined.
#include <functional>
#include <optional>
#include <vector>

namespace orchard {

class FrameUpdates {
 public:
  using Update = std::function<void(float dt)>;
  // When the component next needs a frame for the game's logic to go on (the
  // clock's time, or earlier, for "now"); nullopt while it only waits on others.
  // Event-driven stepping jumps from one such moment to the next. Components
  // without one (presentation only) are not waited for.
  using Wake = std::function<std::optional<double>()>;

  void Add(const void* owner, Update update, Wake wake = nullptr);
  void Remove(const void* owner);
  // Runs twice a frame, event-driven: inline, with the rare list changes apart.
  void Run(float dt) {
    running_ = true;
    for (const Entry& entry : entries_) {
      if (!entry.removed && entry.update) entry.update(dt);
    }
    running_ = false;
    if (changed_) Settle();
  }
  bool Empty() const { return entries_.empty() && joining_.empty(); }
  // The earliest wake of the components that have one, `none` when no
  // component wants a frame: a plain number, asked before every event-driven
  // frame, where an optional would be handed about in memory.
  double EarliestWake(double none) const {
    double next = none;
    for (const Entry& entry : entries_) {
      if (entry.removed || !entry.wake) continue;
      const std::optional<double> wake = entry.wake();
      if (wake && *wake < next) next = *wake;
    }
    return next;
  }

 private:
  struct Entry {
    const void* owner;
    Update update;
    Wake wake;
    bool removed = false;
  };
  // Drops the entries that left during a frame and lets in those that joined.
  void Settle();

  // Nothing touches the list while it runs, so each update is called where it
  // is: components that join wait aside until the frame is over, and those
  // that leave are only marked.
  std::vector<Entry> entries_;
  std::vector<Entry> joining_;
  bool running_ = false;
  // Some entry left or joined while the list ran.
  bool changed_ = false;
};

}  // namespace orchard
