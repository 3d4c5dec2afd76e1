#include "platform/owner_counts.h"

namespace orchard {

std::uint32_t OwnerCounts::CountElsewhere(const void* owner) const {
  const std::size_t mask = entries_.size() - 1;
  for (std::size_t i = Home(owner);; i = (i + 1) & mask) {
    const Entry& entry = entries_[i];
    if (entry.owner == owner) return counts_[entry.handle];
    if (entry.owner == nullptr) return 0;
  }
}

OwnerCounts::Handle OwnerCounts::AddElsewhere(const void* owner) {
  if ((counts_.size() + 1) * 2 > entries_.size()) Grow();
  const std::size_t mask = entries_.size() - 1;
  std::size_t i = Home(owner);
  while (entries_[i].owner != owner && entries_[i].owner != nullptr) i = (i + 1) & mask;
  Entry& entry = entries_[i];
  if (entry.owner == nullptr) {
    entry = {owner, static_cast<Handle>(counts_.size())};
    counts_.push_back(0);
  }
  ++counts_[entry.handle];
  return entry.handle;
}

void OwnerCounts::Grow() {
  std::vector<Entry> old;
  old.swap(entries_);
  entries_.resize(old.empty() ? kInitialSlots : old.size() * 2);
  counts_.reserve(entries_.size() / 2);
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
