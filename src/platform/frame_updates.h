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

  void Add(const void* owner, Update update, Wake wake = nullptr) {
    entries_.push_back({owner, std::move(update), std::move(wake)});
  }
  void Remove(const void* owner);
  void Run(float dt);
  bool Empty() const { return entries_.empty(); }
  std::optional<double> NextWakeTime() const;

 private:
  struct Entry {
    const void* owner;
    Update update;
    Wake wake;
  };
  std::vector<Entry> entries_;
  bool running_ = false;
  bool removed_ = false;
};

}  // namespace orchard
