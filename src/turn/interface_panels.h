#pragma once
// The interface around the board that the game loop fits to the screen when
// the level starts: taller screens than 9:16 get larger panels and bars.
#include "platform/scene_node.h"

namespace orchard {

struct InterfacePanels {
  // 1 at 9:16, larger on taller screens: 1 - 1.2 * (aspect - 0.5625), to 2 decimals.
  static float InterfaceScale(float aspect);

  SceneNode winPanle{"winPanle"};
  SceneNode losePanel{"losePanel"};
  SceneNode pausePanel{"pausePanel"};
  SceneNode coinPanel{"coinPanel"};
  SceneNode bg2{"bg2"};
  SceneNode top{"top"};
  SceneNode bottom{"bottom"};
  SceneNode _moves{"_moves"};
  SceneNode _goal{"_goal"};
  SceneNode boss_health{"boss_health"};
  SceneNode lv1{"lv1"};  // level 1's tutorial panel
  SceneNode lv3{"lv3"};  // level 4's
  SceneNode _score{"_score"};

  // The panels take the scale `s`; the counters grow by it and move up or down
  // with it; the bars (and the tutorial panel's parts on levels 1 and 4) grow
  // by it in height and move with it. A node's height is its vertical scale.
  void Apply(float s, int level);
};

}  // namespace orchard
