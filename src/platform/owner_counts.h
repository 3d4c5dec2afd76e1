#pragma once
// Live task counts by owner address, for a scheduler asked "has this owner
// anything left?" far more often than owners come and go: open addressing
// on the address. Owners stay listed once seen; their count falls to zero.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace orchard {

class OwnerCounts {
 public:
  void Add(const void* owner) { ++Slot(owner).count; }
  void Remove(const void* owner) { --Slot(owner).count; }
  std::uint32_t Count(const void* owner) const;

 private:
  struct Entry {
    const void* owner = nullptr;
    std::uint32_t count = 0;
  };
  // The entry of `owner`, made when it has none.
  Entry& Slot(const void* owner);
  std::size_t Home(const void* owner) const;
  void Grow();

  std::vector<Entry> entries_;  // a power of two long, at most half full
  std::size_t used_ = 0;
  int shift_ = 64;
};

}  // namespace orchard
