#include "platform/frame_updates.h"

#include <algorithm>

namespace orchard {

void FrameUpdates::Remove(const void* owner) {
  for (auto& entry : entries_) {
    if (entry.owner == owner) entry.update = nullptr;
  }
  if (running_) {
    removed_ = true;
  } else {
    std::erase_if(entries_, [](const Entry& e) { return !e.update; });
  }
}

std::optional<double> FrameUpdates::NextWakeTime() const {
  std::optional<double> next;
  for (const auto& entry : entries_) {
    if (!entry.update || !entry.wake) continue;
    const std::optional<double> wake = entry.wake();
    if (wake && (!next || *wake < *next)) next = wake;
  }
  return next;
}

void FrameUpdates::Run(float dt) {
  running_ = true;
  // Components added during this frame start next frame.
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (entries_[i].update) {
      auto update = entries_[i].update;  // the call may add entries
      update(dt);
    }
  }
  running_ = false;
  if (removed_) {
    removed_ = false;
    std::erase_if(entries_, [](const Entry& e) { return !e.update; });
  }
}

}  // namespace orchard
