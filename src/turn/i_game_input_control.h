#pragma once
#include "platform/vec3.h"
#include "turn/game_enum.h"

namespace orchard {

class SceneNode;

// Takes the touches on the board and turns them into swaps.
class IGameInputControl {
 public:
  virtual ~IGameInputControl() = default;
  // A touch at the world position `pos` on the scene object `obj`.
  virtual void UpdateInput(Vec3 pos, SceneNode* obj, GameEnum::InputState inState) = 0;
  // Whether a touch's end or cancel can change anything here. When it cannot,
  // the touch reader neither looks up what lies under the lifted finger nor
  // reports it.
  virtual bool TakesEnds() const { return true; }
  // Forgets the selected cell.
  virtual void DisposeInput() = 0;
};

}  // namespace orchard
