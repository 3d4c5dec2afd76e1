/*
 * Turns queued platform events into one frame's touches, with a finger's phase doubling as the
 * record of whether something already happened to it this frame. The event methods only append;
 * Advance ages the touches, then applies events from the front until Apply refuses one. Order is
 * strict: a refused event holds back everything behind it, other fingers and keys included.
 */
#include "platform/input.h"

#include <algorithm>

namespace orchard {

void InputQueue::Press(int fingerId, Vec3 position, Vec3 screenPosition) {
  events_.push_back({EventKind::Press, fingerId, position, screenPosition});
}

void InputQueue::Move(int fingerId, Vec3 position, Vec3 screenPosition) {
  events_.push_back({EventKind::Move, fingerId, position, screenPosition});
}

void InputQueue::Release(int fingerId, Vec3 position, Vec3 screenPosition) {
  events_.push_back({EventKind::Release, fingerId, position, screenPosition});
}

void InputQueue::CancelAll() { events_.push_back({EventKind::Cancel}); }

void InputQueue::PressKey(Key key) {
  Event event{EventKind::Key};
  event.key = key;
  events_.push_back(event);
}

Touch* InputQueue::Find(int fingerId) {
  for (Touch& touch : touches_) {
    if (touch.fingerId == fingerId) return &touch;
  }
  return nullptr;
}

void InputQueue::Advance() {
  // Lifted fingers go before the phases are reset; the other way round they would turn Stationary
  // and stay down.
  std::erase_if(touches_, [](const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
  });
  for (Touch& touch : touches_) touch.phase = TouchPhase::Stationary;
  while (!events_.empty() && Apply(events_.front())) events_.pop_front();
}

bool InputQueue::Apply(const Event& event) {
  if (event.kind == EventKind::Key) {
    keysDown_ |= 1u << static_cast<unsigned>(event.key);
    return true;
  }
  if (event.kind == EventKind::Cancel) {
    const bool settled = std::all_of(touches_.begin(), touches_.end(),
                                     [](const Touch& touch) { return touch.phase == TouchPhase::Stationary; });
    // Waits until no finger has changed phase this frame, so a fresh Began is still seen; with no
    // fingers down it is used up at once.
    if (!settled) return false;
    for (Touch& touch : touches_) touch.phase = TouchPhase::Canceled;
    return true;
  }
  Touch* touch = Find(event.fingerId);
  if (event.kind == EventKind::Press) {
    // A second press of a finger already down means nothing; one just lifted waits.
    if (touch != nullptr) return touch->phase == TouchPhase::Stationary;
    touches_.push_back({event.fingerId, TouchPhase::Began, event.position, event.screenPosition});
    return true;
  }
  if (touch == nullptr) return true;  // a finger we never saw go down
  if (event.kind == EventKind::Move) {
    // Press, Move, Move, Release queued together show as Began, then Moved at the second move's
    // position, then Ended, over three frames.
    if (touch->phase != TouchPhase::Stationary && touch->phase != TouchPhase::Moved) return false;
    touch->phase = TouchPhase::Moved;
  } else {
    if (touch->phase != TouchPhase::Stationary) return false;
    touch->phase = TouchPhase::Ended;
  }
  touch->position = event.position;
  touch->screenPosition = event.screenPosition;
  return true;
}

}  // namespace orchard
