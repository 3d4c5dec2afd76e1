#include "platform/scene_node.h"

#include <algorithm>
#include <cmath>

#include "platform/tween_runner.h"

namespace orchard {
namespace {

constexpr float kDegreesToRadians = 3.14159265358979f / 180.0f;

// A child's local point as seen in its parent's space.
Vec3 ToParentSpace(const SceneNode& node, Vec3 local) {
  float c;
  float s;
  CosSin(node.localRotation * kDegreesToRadians, c, s);
  const Vec3 scaled{local.x * node.localScale.x, local.y * node.localScale.y, local.z * node.localScale.z};
  return Vec3{scaled.x * c - scaled.y * s, scaled.x * s + scaled.y * c, scaled.z} + node.localPosition;
}

Vec3 FromParentSpace(const SceneNode& node, Vec3 point) {
  const Vec3 offset = point - node.localPosition;
  float c;
  float s;
  CosSin(-node.localRotation * kDegreesToRadians, c, s);
  const Vec3 unrotated{offset.x * c - offset.y * s, offset.x * s + offset.y * c, offset.z};
  const auto divide = [](float value, float scale) { return std::fabs(scale) > 1e-9f ? value / scale : 0.0f; };
  return {divide(unrotated.x, node.localScale.x), divide(unrotated.y, node.localScale.y),
          divide(unrotated.z, node.localScale.z)};
}

// The point in `node`'s own space, undoing its ancestors from the root down.
Vec3 IntoSpaceOf(const SceneNode& node, Vec3 world) {
  if (node.parent() != nullptr) world = IntoSpaceOf(*node.parent(), world);
  return FromParentSpace(node, world);
}

}  // namespace

SceneNode::~SceneNode() {
  if (animator_ != nullptr) animator_->CancelAll(*this);
  SetParent(nullptr);
  for (SceneNode* child : children_) child->parent_ = nullptr;
}

void SceneNode::SetParent(SceneNode* parent, bool keepWorldPosition) {
  if (parent == parent_ || parent == this) return;
  const Vec3 world = keepWorldPosition ? WorldPosition() : Vec3{};
  if (parent_ != nullptr) {
    // A node is listed once. The piece pool hands out its oldest piece first,
    // which is the first of its children.
    auto& siblings = parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
  }
  parent_ = parent;
  if (parent_ != nullptr) {
    // Most parents hold a handful of parts: room for them at once spares the regrowth.
    constexpr std::size_t kFirstRoom = 4;
    auto& children = parent_->children_;
    if (children.capacity() == 0) children.reserve(kFirstRoom);
    children.push_back(this);
  }
  if (keepWorldPosition) SetWorldPosition(world);
}

Vec3 SceneNode::WorldPosition() const {
  Vec3 point = localPosition;
  for (const SceneNode* node = parent_; node != nullptr; node = node->parent_) point = ToParentSpace(*node, point);
  return point;
}

void SceneNode::SetWorldPosition(Vec3 world) {
  localPosition = parent_ != nullptr ? IntoSpaceOf(*parent_, world) : world;
}

Vec3 SceneNode::WorldScale() const {
  Vec3 scale = localScale;
  for (const SceneNode* node = parent_; node != nullptr; node = node->parent_) {
    scale = {scale.x * node->localScale.x, scale.y * node->localScale.y, scale.z * node->localScale.z};
  }
  return scale;
}

bool SceneNode::ActiveInHierarchy() const {
  for (const SceneNode* node = this; node != nullptr; node = node->parent_) {
    if (!node->active) return false;
  }
  return true;
}

}  // namespace orchard
