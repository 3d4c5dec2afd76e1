/*
 * Handles the slower paths of a hash table from owner address to live count, reached when an owner
 * is not at its home slot. Probing steps to the next slot with wraparound and ends only because
 * empty slots remain, which growing before the table passes half full ensures.
 */
#include "platform/owner_counts.h"

namespace orchard {

OwnerCounts::OwnerCounts() : owners_{{nullptr, 0}} { Grow(); }

std::uint32_t OwnerCounts::CountElsewhere(const void* owner) const {
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t i = Home(owner);; i = (i + 1) & mask) {
    const Handle handle = slots_[i];
    if (owners_[handle].owner == owner) return owners_[handle].count;
    if (handle == kNoOwner) return 0;
  }
}

OwnerCounts::Handle OwnerCounts::AddElsewhere(const void* owner) {
  // The first entry stands for no owner and takes no slot.
  if (owners_.size() * 2 > slots_.size()) Grow();
  const std::size_t mask = slots_.size() - 1;
  std::size_t i = Home(owner);
  while (slots_[i] != kNoOwner && owners_[slots_[i]].owner != owner) i = (i + 1) & mask;
  if (slots_[i] == kNoOwner) {
    slots_[i] = static_cast<Handle>(owners_.size());
    owners_.push_back({owner, 0});
  }
  ++owners_[slots_[i]].count;
  return slots_[i];
}

void OwnerCounts::Grow() {
  slots_.assign(slots_.empty() ? kInitialSlots : slots_.size() * 2, kNoOwner);
  owners_.reserve(slots_.size() / 2);
  shift_ = 64;
  // Leaves as many top bits as index the table: 1024 slots give a shift of 54, so homes run from 0
  // to 1023.
  for (std::size_t size = slots_.size(); size > 1; size >>= 1) --shift_;
  const std::size_t mask = slots_.size() - 1;
  // Only slots are refilled; handles already given out stay valid.
  for (Handle handle = 1; handle < owners_.size(); ++handle) {
    std::size_t i = Home(owners_[handle].owner);
    while (slots_[i] != kNoOwner) i = (i + 1) & mask;
    slots_[i] = handle;
  }
}

}  // namespace orchard
