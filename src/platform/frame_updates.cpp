#include "platform/frame_updates.h"

#include <algorithm>
#include <iterator>

namespace orchard {

void FrameUpdates::Add(const void* owner, Update update, Wake wake) {
  // Components added during a frame start next frame.
  (running_ ? joining_ : entries_).push_back({owner, std::move(update), std::move(wake)});
}

void FrameUpdates::Remove(const void* owner) {
  std::erase_if(joining_, [owner](const Entry& e) { return e.owner == owner; });
  if (!running_) {
    std::erase_if(entries_, [owner](const Entry& e) { return e.owner == owner; });
    return;
  }
  for (auto& entry : entries_) {
    if (entry.owner == owner) {
      entry.removed = true;
      removed_ = true;
    }
  }
}

void FrameUpdates::Settle() {
  if (removed_) {
    removed_ = false;
    std::erase_if(entries_, [](const Entry& e) { return e.removed; });
  }
  if (!joining_.empty()) {
    entries_.insert(entries_.end(), std::make_move_iterator(joining_.begin()), std::make_move_iterator(joining_.end()));
    joining_.clear();
  }
}

}  // namespace orchard
