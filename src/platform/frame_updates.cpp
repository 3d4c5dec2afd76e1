/*
 * Keeps the list of per-frame updates steady while a frame runs over it. Additions wait in
 * joining_ and removals are only marked; Settle applies both and clears changed_.
 */
#include "platform/frame_updates.h"

#include <algorithm>
#include <iterator>

namespace orchard {

void FrameUpdates::Add(const void* owner, Update update, Wake wake) {
  // Components added during a frame start next frame.
  if (running_) {
    joining_.push_back({owner, std::move(update), std::move(wake)});
    changed_ = true;
    return;
  }
  entries_.push_back({owner, std::move(update), std::move(wake)});
}

void FrameUpdates::Remove(const void* owner) {
  // A component added and removed within one frame is dropped here and never joins.
  std::erase_if(joining_, [owner](const Entry& e) { return e.owner == owner; });
  if (!running_) {
    std::erase_if(entries_, [owner](const Entry& e) { return e.owner == owner; });
    return;
  }
  // Erasing now would shift entries under the running frame.
  for (auto& entry : entries_) {
    if (entry.owner == owner) {
      entry.removed = true;
      changed_ = true;
    }
  }
}

void FrameUpdates::Settle() {
  changed_ = false;
  std::erase_if(entries_, [](const Entry& e) { return e.removed; });
  if (!joining_.empty()) {
    entries_.insert(entries_.end(), std::make_move_iterator(joining_.begin()), std::make_move_iterator(joining_.end()));
    joining_.clear();
  }
}

}  // namespace orchard
