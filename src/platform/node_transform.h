#pragma once
// A node's placement in the world as a 2D affine map, composed down the
// parent chain the same way SceneNode::WorldPosition does. Drawing and the
// hit test both need points inside a node, not just its origin.
#include "platform/scene_node.h"
#include "platform/vec3.h"

namespace orchard {

struct NodeTransform {
  // world = (a * x + c * y + tx, b * x + d * y + ty)
  float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f;
  float tx = 0.0f, ty = 0.0f;

  // The node's own local-to-parent map: translate, rotate, scale.
  static NodeTransform Local(const SceneNode& node);
  static NodeTransform World(const SceneNode& node);

  NodeTransform Then(const NodeTransform& child) const;  // this * child
  // Inline: the hit test maps every probe into many boxes.
  Vec3 Apply(Vec3 local) const { return {a * local.x + c * local.y + tx, b * local.x + d * local.y + ty, local.z}; }
  // None when the map collapses a direction (a scale of 0).
  bool Invert(NodeTransform& inverse) const;

  // Lengths of the mapped unit axes and the rotation of the x axis.
  float ScaleX() const;
  float ScaleY() const;
  float RotationDegrees() const;
};

}  // namespace orchard
