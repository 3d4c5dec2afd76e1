#pragma once
// Delayed calls in due-time order, ties in the order they were queued. Nearly
// every call goes in at the back or a few places before it, and calls come
// out at the front: a sorted list consumed in place does both in a few steps,
// where a heap pays its depth twice.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace orchard {

class DueQueue {
 public:
  struct Entry {
    double time;
    std::uint64_t id;
  };

  DueQueue() = default;
  // The front points into the list: a copy would point into the original's.
  DueQueue(const DueQueue&) = delete;
  DueQueue& operator=(const DueQueue&) = delete;

  // Asked several times a frame: the front is kept as a pointer, so these are a compare or a load.
  bool Empty() const { return front_ == End(); }
  std::size_t Size() const { return static_cast<std::size_t>(End() - front_); }
  const Entry& Front() const { return *front_; }
  void PopFront() {
    if (++front_ == End()) Clear();
  }
  // Goes after every entry due at or before `time`.
  void Push(double time, std::uint64_t id) {
    std::size_t head = static_cast<std::size_t>(front_ - entries_.data());
    if (head >= kCompactAfter && head * 2 >= entries_.size()) {
      Compact();
      head = 0;
    }
    entries_.push_back({time, id});
    front_ = entries_.data() + head;
    Entry* at = entries_.data() + entries_.size() - 1;
    while (at > front_ && at[-1].time > time) {
      *at = at[-1];
      --at;
    }
    *at = {time, id};
  }

 private:
  // The consumed front is dropped once it is most of the list.
  static constexpr std::size_t kCompactAfter = 64;
  const Entry* End() const { return entries_.data() + entries_.size(); }
  void Clear() {
    entries_.clear();
    front_ = entries_.data();
  }
  void Compact() {
    entries_.erase(entries_.begin(), entries_.begin() + (front_ - entries_.data()));
    front_ = entries_.data();
  }

  std::vector<Entry> entries_;
  const Entry* front_ = nullptr;  // the entries before it have come out
};

}  // namespace orchard
