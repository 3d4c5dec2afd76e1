#pragma once
// Live task counts by owner address, for a scheduler asked "has this owner
// anything left?" far more often than owners come and go: open addressing
// on the address. Owners stay listed once seen; their count falls to zero.
// Adding hands back the owner's handle, so taking a task off needs no lookup.
// Owners are never null.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace orchard {

class OwnerCounts {
 public:
  using Handle = std::uint32_t;

  OwnerCounts();

  Handle Add(const void* owner) {
    // Mostly the owner sits at its home slot already.
    const Handle home = slots_[Home(owner)];
    if (owners_[home].owner == owner) {
      ++owners_[home].count;
      return home;
    }
    return AddElsewhere(owner);
  }
  void Remove(Handle handle) { --owners_[handle].count; }
  std::uint32_t Count(const void* owner) const {
    const Handle home = slots_[Home(owner)];
    if (owners_[home].owner == owner) return owners_[home].count;
    if (home == kNoOwner) return 0;
    return CountElsewhere(owner);
  }

 private:
  struct Owner {
    const void* owner;
    std::uint32_t count;
  };
  // An empty slot names the first entry, which stands for no owner: no address matches it.
  static constexpr Handle kNoOwner = 0;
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

  // Slots hold handles, so the table stays small: a power of two long, at most half taken.
  std::vector<Handle> slots_;
  std::vector<Owner> owners_;  // by handle, in the order owners were first seen
  int shift_ = 64;
};

}  // namespace orchard
