#pragma once
// A bar drawn filled from one end up to `fillAmount`, which stays within [0, 1].
#include <algorithm>

#include "platform/scene_node.h"

namespace orchard {

struct FillDisplay {
  SceneNode node;
  float fillAmount = 0.0f;

  void SetFill(float amount) { fillAmount = std::clamp(amount, 0.0f, 1.0f); }
};

}  // namespace orchard
