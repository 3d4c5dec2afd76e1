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
  void Run(float dt);
  bool Empty() const { return entries_.empty() && joining_.empty(); }
  std::optional<double> NextWakeTime() const;

 private:
  struct Entry {
    const void* owner;
    Update update;
    Wake wake;
    bool removed = false;
  };
  // Nothing touches the list while it runs, so each update is called where it
  // is: components that join wait aside until the frame is over, and those
  // that leave are only marked.
  std::vector<Entry> entries_;
  std::vector<Entry> joining_;
  bool running_ = false;
  bool removed_ = false;
};

}  // namespace orchard
