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

  bool Empty() const { return head_ == entries_.size(); }
  std::size_t Size() const { return entries_.size() - head_; }
  const Entry& Front() const { return entries_[head_]; }
  void PopFront() {
    if (++head_ == entries_.size()) Clear();
  }
  // Goes after every entry due at or before `time`.
  void Push(double time, std::uint64_t id) {
    if (head_ >= kCompactAfter && head_ * 2 >= entries_.size()) Compact();
    entries_.push_back({time, id});
    Entry* at = entries_.data() + entries_.size() - 1;
    const Entry* const front = entries_.data() + head_;
    while (at > front && at[-1].time > time) {
      *at = at[-1];
      --at;
    }
    *at = {time, id};
  }

 private:
  // The consumed front is dropped once it is most of the list.
  static constexpr std::size_t kCompactAfter = 64;
  void Clear() {
    entries_.clear();
    head_ = 0;
  }
  void Compact() {
    entries_.erase(entries_.begin(), entries_.begin() + static_cast<std::ptrdiff_t>(head_));
    head_ = 0;
  }

  std::vector<Entry> entries_;
  std::size_t head_ = 0;  // entries before it have come out
};

}  // namespace orchard
