#include "platform/hit_test.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/node_transform.h"

namespace orchard {
namespace {

constexpr std::array<std::string_view, 4> kLayerNames{"Default", "Ignore Raycast", "UI", "Grid"};

bool Contains(const Collider2D& collider, Vec3 world) {
  NodeTransform toLocal;
  if (!NodeTransform::World(*collider.node).Invert(toLocal)) return false;
  const Vec3 local = toLocal.Apply(world) - collider.offset;
  return std::fabs(local.x) <= collider.size.x * 0.5f && std::fabs(local.y) <= collider.size.y * 0.5f;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
  const auto found = std::find(kLayerNames.begin(), kLayerNames.end(), name);
  return found == kLayerNames.end() ? -1 : static_cast<int>(found - kLayerNames.begin());
}

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  std::uint32_t value = 0;
  for (std::string_view name : names) {
    const int layer = NameToLayer(name);
    if (layer >= 0) value |= 1u << layer;
  }
  return LayerMask(value);
}

void HitTest::Add(SceneNode& node, int layer, Vec3 size, Vec3 offset) {
  Remove(node);
  colliders_.push_back({&node, layer, size, offset});
}

void HitTest::Remove(const SceneNode& node) {
  std::erase_if(colliders_, [&node](const Collider2D& collider) { return collider.node == &node; });
}

bool HitTest::SetLayer(const SceneNode& node, int layer) {
  for (Collider2D& collider : colliders_) {
    if (collider.node == &node) {
      collider.layer = layer;
      return true;
    }
  }
  return false;
}

const Collider2D* HitTest::Find(const SceneNode& node) const {
  for (const Collider2D& collider : colliders_) {
    if (collider.node == &node) return &collider;
  }
  return nullptr;
}

const Collider2D* HitTest::OverlapPoint(Vec3 world, LayerMask mask) const {
  for (auto it = colliders_.rbegin(); it != colliders_.rend(); ++it) {
    if (mask.Contains(it->layer) && it->node->ActiveInHierarchy() && Contains(*it, world)) return &*it;
  }
  return nullptr;
}

}  // namespace orchard
