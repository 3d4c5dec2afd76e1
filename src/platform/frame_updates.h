#pragma once
// Components that want a call every frame, called in the order they joined.
#include <functional>
#include <vector>

namespace orchard {

class FrameUpdates {
 public:
  using Update = std::function<void(float dt)>;

  void Add(const void* owner, Update update) { entries_.push_back({owner, std::move(update)}); }
  void Remove(const void* owner);
  void Run(float dt);
  bool Empty() const { return entries_.empty(); }

 private:
  struct Entry {
    const void* owner;
    Update update;
  };
  std::vector<Entry> entries_;
  bool running_ = false;
  bool removed_ = false;
};

}  // namespace orchard
