#pragma once
// Reads the first finger once a frame, finds what it touches through the
// scene graph's hit test, and reports it with its phase to the input control;
// a finger's end or cancel only to a control that takes them.
#include "platform/hit_test.h"
#include "platform/input.h"
#include "platform/vec3.h"

namespace orchard {

class IGameInputControl;
class IInput;
class SceneNode;
class Session;

class TouchInputHandler {
 public:
  explicit TouchInputHandler(Session& session) : session_(session) {}

  // Only objects on these layers can be touched.
  LayerMask touchInputMask = LayerMask::GetMask({"Grid"});
  IGameInputControl* inputReceiver = nullptr;
  // The platform's touches and the scene graph they are cast into.
  const IInput* input = nullptr;
  const HitTest* hitTest = nullptr;
  // Where the last touch was, in the world.
  Vec3 LastestTouchPosition;
  // What the last touch reported to the receiver hit.
  SceneNode* hit = nullptr;

  // Called by the game loop once a frame while it takes input. Inline for
  // the usual frame, on which no finger is down.
  void UpdateUserInput() {
    if (input != nullptr && input->touchCount() > 0) ReadTouch();
  }
  Vec3 GetLatestTouchPosition() const { return LastestTouchPosition; }

 private:
  // The first finger, with one down.
  void ReadTouch();

  Session& session_;
};

}  // namespace orchard
