/*
 * Fits the interface to the screen's aspect: InterfaceScale turns the aspect into one factor, and
 * Apply spreads it over the nodes, scaling some whole and others in height alone.
 */
#include "turn/interface_panels.h"

#include <cmath>

namespace orchard {
namespace {

constexpr float kDesignAspect = 0.5625f;  // 9:16
constexpr float kScalePerAspect = -1.2f;

void ScalePlaceHeight(SceneNode& node, float s) {
  Vec3 place = node.localPosition();
  place.y *= s;
  node.SetLocalPosition(place);
}

void ScaleHeightAndPlace(SceneNode& node, float s) {
  Vec3 scale = node.localScale();
  scale.y *= s;
  node.SetLocalScale(scale);
  ScalePlaceHeight(node, s);
}

}  // namespace

// An aspect of 0.46 gives (0.46 - 0.5625) * -1.2 + 1 = 1.123, rounded to 1.12.
float InterfacePanels::InterfaceScale(float aspect) {
  const float s = (aspect - kDesignAspect) * kScalePerAspect + 1.0f;
  return std::nearbyint(s * 100.0f) / 100.0f;
}

void InterfacePanels::Apply(float s, int level) {
  for (SceneNode* panel : {&winPanle, &losePanel, &pausePanel, &coinPanel, &bg2}) panel->SetLocalScale({s, s, s});
  // Unlike the panels, these multiply what they already hold, so Apply must run once per layout:
  // twice at 1.12 would give 1.2544.
  for (SceneNode* counter : {&_moves, &_goal, &boss_health, &_score}) {
    counter->SetLocalScale(counter->localScale() * s);
    ScalePlaceHeight(*counter, s);
  }
  ScaleHeightAndPlace(top, s);
  ScaleHeightAndPlace(bottom, s);
  SceneNode* tutorial = level == 1 ? &lv1 : level == 4 ? &lv3 : nullptr;
  if (tutorial == nullptr) return;
  for (SceneNode* part : tutorial->children()) ScaleHeightAndPlace(*part, s);
}

}  // namespace orchard
