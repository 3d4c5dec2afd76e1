#pragma once
// Live task counts by owner address, for a scheduler asked "has this owner
// anything left?" far more often than owners come and go: open addressing
// on the address. Owners stay listed once seen; their count falls to zero.
// Adding hands back the owner's handle, so taking a task off needs no lookup.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace orchard {

class OwnerCounts {
 public:
  using Handle = std::uint32_t;

  Handle Add(const void* owner) {
    // Mostly the owner sits at its home slot already.
    if (!entries_.empty()) {
      const Entry& home = entries_[Home(owner)];
      if (home.owner == owner) {
        ++counts_[home.handle];
        return home.handle;
      }
    }
    return AddElsewhere(owner);
  }
  void Remove(Handle handle) { --counts_[handle]; }
  std::uint32_t Count(const void* owner) const {
    if (entries_.empty()) return 0;
    const Entry& home = entries_[Home(owner)];
    if (home.owner == owner) return counts_[home.handle];
    if (home.owner == nullptr) return 0;
    return CountElsewhere(owner);
  }

 private:
  struct Entry {
    const void* owner = nullptr;
    Handle handle = 0;
  };
  std::size_t Home(const void* owner) const {
    // Fibonacci hashing: the top bits of the product spread aligned addresses.
    const auto address = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(owner));
    return static_cast<std::size_t>((address * 0x9E3779B97F4A7C15ull) >> shift_);
  }
  // A game sees a few hundred owners: room for them from the start spares the regrowing.
  static constexpr std::size_t kInitialSlots = 1024;
  Handle AddElsewhere(const void* owner);
  std::uint32_t CountElsewhere(const void* owner) const;
  void Grow();

  std::vector<std::uint32_t> counts_;  // by handle, in the order owners were first seen
  std::vector<Entry> entries_;         // a power of two long, at most half full
  int shift_ = 64;
};

}  // namespace orchard
