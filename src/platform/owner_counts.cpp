#include "platform/owner_counts.h"

namespace orchard {

std::size_t OwnerCounts::Home(const void* owner) const {
  // Fibonacci hashing: the top bits of the product spread aligned addresses.
  const auto address = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(owner));
  return static_cast<std::size_t>((address * 0x9E3779B97F4A7C15ull) >> shift_);
}

std::uint32_t OwnerCounts::Count(const void* owner) const {
  if (entries_.empty()) return 0;
  const std::size_t mask = entries_.size() - 1;
  for (std::size_t i = Home(owner);; i = (i + 1) & mask) {
    const Entry& entry = entries_[i];
    if (entry.owner == owner) return entry.count;
    if (entry.owner == nullptr) return 0;
  }
}

OwnerCounts::Entry& OwnerCounts::Slot(const void* owner) {
  if ((used_ + 1) * 2 > entries_.size()) Grow();
  const std::size_t mask = entries_.size() - 1;
  for (std::size_t i = Home(owner);; i = (i + 1) & mask) {
    Entry& entry = entries_[i];
    if (entry.owner == owner) return entry;
    if (entry.owner == nullptr) {
      entry.owner = owner;
      ++used_;
      return entry;
    }
  }
}

void OwnerCounts::Grow() {
  std::vector<Entry> old;
  old.swap(entries_);
  entries_.resize(old.empty() ? 64 : old.size() * 2);
  shift_ = 64;
  for (std::size_t size = entries_.size(); size > 1; size >>= 1) --shift_;
  const std::size_t mask = entries_.size() - 1;
  for (const Entry& entry : old) {
    if (entry.owner == nullptr) continue;
    std::size_t i = Home(entry.owner);
    while (entries_[i].owner != nullptr) i = (i + 1) & mask;
    entries_[i] = entry;
  }
}

}  // namespace orchard
