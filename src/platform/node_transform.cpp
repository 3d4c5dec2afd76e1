/*
 * Builds 2D affine maps from nodes, then composes, inverts and measures them. World starts from
 * the node's own map and wraps each parent's around it, up to the root. The pair (a, b) is where
 * the local x axis lands and (c, d) the y axis, before the shift by tx and ty.
 */
#include "platform/node_transform.h"

#include <cmath>

namespace orchard {
namespace {

constexpr float kDegreesPerRadian = 57.2957795f;

}  // namespace

NodeTransform NodeTransform::Local(const SceneNode& node) {
  float cosine;
  float sine;
  CosSin(node.localRotation / kDegreesPerRadian, cosine, sine);
  const Vec3& scale = node.localScale();
  const Vec3& position = node.localPosition();
  // Scale acts before rotation: 90 degrees with scale (2, 3) gives about (0, 2, -3, 0).
  return {cosine * scale.x, sine * scale.x, -sine * scale.y, cosine * scale.y, position.x, position.y};
}

NodeTransform NodeTransform::World(const SceneNode& node) {
  NodeTransform world = Local(node);
  for (const SceneNode* parent = node.parent(); parent != nullptr; parent = parent->parent()) {
    world = Local(*parent).Then(world);
  }
  return world;
}

NodeTransform NodeTransform::Then(const NodeTransform& child) const {
  return {a * child.a + c * child.b,          b * child.a + d * child.b,          a * child.c + c * child.d,
          b * child.c + d * child.d,          a * child.tx + c * child.ty + tx,  b * child.tx + d * child.ty + ty};
}

bool NodeTransform::Invert(NodeTransform& inverse) const {
  const float determinant = a * d - b * c;
  // A scale of 0 on either axis flattens the plane and cannot be undone; inverse is then left as
  // it was.
  if (std::fabs(determinant) < 1e-12f) return false;
  const float scale = 1.0f / determinant;
  inverse = {d * scale, -b * scale, -c * scale, a * scale, 0.0f, 0.0f};
  inverse.tx = -(inverse.a * tx + inverse.c * ty);
  inverse.ty = -(inverse.b * tx + inverse.d * ty);
  return true;
}

// A length has no sign: a scale.x of -2 reads as 2, and RotationDegrees is half a turn off
// instead.
float NodeTransform::ScaleX() const { return std::hypot(a, b); }
float NodeTransform::ScaleY() const { return std::hypot(c, d); }
float NodeTransform::RotationDegrees() const { return std::atan2(b, a) * kDegreesPerRadian; }

}  // namespace orchard
