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
  // Forgets the selected cell.
  virtual void DisposeInput() = 0;
};

}  // namespace orchard
