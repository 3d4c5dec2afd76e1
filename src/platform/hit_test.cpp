#include "platform/hit_test.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace orchard {
namespace {

constexpr std::array<std::string_view, 4> kLayerNames{"Default", "Ignore Raycast", "UI", "Grid"};

std::uint32_t Bits(float value) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

bool Contains(const Collider2D& collider, const NodeTransform& toLocal, Vec3 world) {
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
  placed_.emplace_back();
}

void HitTest::Remove(const SceneNode& node) {
  for (std::size_t i = colliders_.size(); i-- > 0;) {
    if (colliders_[i].node != &node) continue;
    const auto offset = static_cast<std::ptrdiff_t>(i);
    colliders_.erase(colliders_.begin() + offset);
    placed_.erase(placed_.begin() + offset);
  }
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
  for (std::size_t i = colliders_.size(); i-- > 0;) {
    const Collider2D& collider = colliders_[i];
    if (!mask.Contains(collider.layer)) continue;
    Placed& placed = placed_[i];
    const Chain chain = Check(placed, *collider.node);
    if (chain == Chain::Inactive) continue;
    if (chain == Chain::Changed) Place(placed, *collider.node);
    if (placed.invertible && Contains(collider, placed.toLocal, world)) return &collider;
  }
  return nullptr;
}

HitTest::Placement HitTest::PlacementOf(const SceneNode& node) {
  return {&node,
          {Bits(node.localPosition.x), Bits(node.localPosition.y), Bits(node.localScale.x), Bits(node.localScale.y),
           Bits(node.localRotation)}};
}

bool HitTest::Placement::Of(const SceneNode& other) const {
  const std::uint32_t changed = (bits[0] ^ Bits(other.localPosition.x)) | (bits[1] ^ Bits(other.localPosition.y)) |
                                (bits[2] ^ Bits(other.localScale.x)) | (bits[3] ^ Bits(other.localScale.y)) |
                                (bits[4] ^ Bits(other.localRotation));
  return node == &other && changed == 0;
}

HitTest::Chain HitTest::Check(const Placed& placed, const SceneNode& node) {
  bool current = true;
  std::size_t depth = 0;
  for (const SceneNode* at = &node; at != nullptr; at = at->parent(), ++depth) {
    if (!at->active) return Chain::Inactive;
    current = current && depth < placed.depth && placed.chain[depth].Of(*at);
  }
  return current && depth == placed.depth ? Chain::Current : Chain::Changed;
}

void HitTest::Place(Placed& placed, const SceneNode& node) {
  placed.invertible = NodeTransform::World(node).Invert(placed.toLocal);
  std::size_t depth = 0;
  const SceneNode* at = &node;
  for (; at != nullptr && depth < Placed::kMaxDepth; at = at->parent()) placed.chain[depth++] = PlacementOf(*at);
  placed.depth = at == nullptr ? depth : 0;
}

}  // namespace orchard
