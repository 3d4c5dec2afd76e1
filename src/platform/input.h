#pragma once
// What the player's fingers and keys did this frame, as the game reads it:
// touches with their phase and position, and the keys pressed. The window
// feeds an InputQueue from mouse, finger and key events; tests feed it directly.
#include <cstdint>
#include <deque>
#include <vector>

#include "platform/vec3.h"

namespace orchard {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec3 position;        // world
  Vec3 screenPosition;  // window pixels, y down
};

// The keys the game and the window react to.
enum class Key { F11, F12, N, R, Escape };

class IInput {
 public:
  virtual ~IInput() = default;
  // Fingers on the screen this frame, those lifted this frame included; the
  // first one is the finger that went down first.
  virtual int touchCount() const = 0;
  virtual const Touch& GetTouch(int index) const = 0;
  virtual bool GetKeyDown(Key key) const = 0;
};

// Platform events in, one frame's touches out. Every phase change shows for a
// whole frame: a press and a release that come within one frame are seen on
// two frames, and moves are merged only while nothing else happens to the finger.
class InputQueue final : public IInput {
 public:
  void Press(int fingerId, Vec3 position, Vec3 screenPosition);
  void Move(int fingerId, Vec3 position, Vec3 screenPosition);
  void Release(int fingerId, Vec3 position, Vec3 screenPosition);
  // The window lost the fingers (focus lost, window closed).
  void CancelAll();
  void PressKey(Key key);

  // Drops the fingers lifted last frame and publishes the waiting events.
  // Inline for the usual frame, with no finger down and nothing waiting.
  void NextFrame() {
    keysDown_ = 0;
    if (!touches_.empty() || !events_.empty()) Advance();
  }

  int touchCount() const override { return static_cast<int>(touches_.size()); }
  const Touch& GetTouch(int index) const override { return touches_.at(static_cast<std::size_t>(index)); }
  // Inline: the game loop asks every frame, and keys are seldom down.
  bool GetKeyDown(Key key) const override { return (keysDown_ >> static_cast<unsigned>(key) & 1u) != 0; }
  // Something is waiting for a later frame.
  bool Pending() const { return !events_.empty(); }

 private:
  enum class EventKind { Press, Move, Release, Cancel, Key };
  struct Event {
    EventKind kind;
    int fingerId = 0;
    Vec3 position;
    Vec3 screenPosition;
    Key key = Key::Escape;
  };
  void Advance();
  // False when the event must wait for the next frame.
  bool Apply(const Event& event);
  Touch* Find(int fingerId);

  std::deque<Event> events_;
  std::vector<Touch> touches_;
  std::uint32_t keysDown_ = 0;  // one bit per key pressed this frame
};

}  // namespace orchard
