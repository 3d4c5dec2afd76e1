#include "platform/hit_test.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace orchard {
namespace {

constexpr std::array<std::string_view, 4> kLayerNames{"Default", "Ignore Raycast", "UI", "Grid"};

}  // namespace

bool HitTest::Contains(const Placed& placed, Vec3 offset, Vec3 world) {
  const Vec3 local = placed.toLocal.Apply(world) - offset;
  return std::fabs(local.x) <= placed.halfWidth && std::fabs(local.y) <= placed.halfHeight;
}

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

void HitTest::AddNew(SceneNode& node, int layer) {
  colliders_.push_back({&node, layer});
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
  ++probe_;
  // Neighbouring boxes mostly share a parent: the last one's ancestry is at hand.
  const SceneNode* lastParent = nullptr;
  const Ancestry* lastAbove = nullptr;
  for (std::size_t i = colliders_.size(); i-- > 0;) {
    const Collider2D& collider = colliders_[i];
    if (!mask.Contains(collider.layer)) continue;
    const SceneNode& node = *collider.node;
    if (!node.active) continue;
    Placed& placed = placed_[i];
    const SceneNode* parent = node.parent();
    if (placed.kept && placed.parent == parent) {
      // The common case: a box placed before under the same parent.
      bool current = placed.own.Matches(node);
      if (parent != nullptr) {
        if (parent != lastParent) {
          Ancestry& above = ancestries_[placed.ancestry];
          if (above.checkedAt != probe_) Refresh(above, *parent);
          lastParent = parent;
          lastAbove = &above;
        }
        if (!lastAbove->active) continue;
        current = current && placed.version == lastAbove->version;
      }
      if (!current) Place(placed, collider, placed.ancestry);
    } else {
      std::size_t above = kNoAncestry;
      if (parent != nullptr) {
        above = AncestryOf(*parent);
        lastParent = nullptr;  // the list may have grown or started again
        Ancestry& ancestry = ancestries_[above];
        if (ancestry.checkedAt != probe_) Refresh(ancestry, *parent);
        if (!ancestry.active) continue;
      }
      Place(placed, collider, above);
    }
    if (placed.invertible && Contains(placed, collider.offset, world)) return &collider;
  }
  return nullptr;
}

HitTest::Placement HitTest::Placement::Of(const SceneNode& node) {
  Placement placement;
  placement.node = &node;
  std::memcpy(&placement.position, &node.localPosition, sizeof placement.position);
  std::memcpy(&placement.scale, &node.localScale, sizeof placement.scale);
  std::memcpy(&placement.rotation, &node.localRotation, sizeof placement.rotation);
  return placement;
}

bool HitTest::Placement::Matches(const SceneNode& other) const {
  const Placement now = Of(other);
  return ((position ^ now.position) | (scale ^ now.scale) | (rotation ^ now.rotation)) == 0 && node == &other;
}

std::size_t HitTest::AncestryOf(const SceneNode& parent) const {
  const auto found = std::find(ancestryParents_.begin(), ancestryParents_.end(), &parent);
  if (found != ancestryParents_.end()) return static_cast<std::size_t>(found - ancestryParents_.begin());
  // Parents come and go with the scene: once most listed ones could be gone,
  // start the list again, and every box looks for its parent anew.
  if (ancestries_.size() > 2 * colliders_.size() + 8) {
    ancestries_.clear();
    ancestryParents_.clear();
    for (Placed& placed : placed_) placed.kept = false;
  }
  ancestries_.emplace_back();
  ancestryParents_.push_back(&parent);
  return ancestries_.size() - 1;
}

void HitTest::Refresh(Ancestry& ancestry, const SceneNode& parent) const {
  ancestry.checkedAt = probe_;
  ancestry.active = true;
  bool current = true;
  std::size_t depth = 0;
  for (const SceneNode* at = &parent; at != nullptr; at = at->parent(), ++depth) {
    if (!at->active) {
      ancestry.active = false;
      return;
    }
    current = current && depth < ancestry.depth && ancestry.chain[depth].Matches(*at);
  }
  if (current && depth == ancestry.depth) return;
  ancestry.version = ++versions_;
  ancestry.depth = 0;
  if (depth > Ancestry::kMaxDepth) return;
  depth = 0;
  for (const SceneNode* at = &parent; at != nullptr; at = at->parent()) ancestry.chain[depth++] = Placement::Of(*at);
  ancestry.depth = depth;
}

void HitTest::Place(Placed& placed, const Collider2D& collider, std::size_t above) const {
  const SceneNode& node = *collider.node;
  placed.invertible = NodeTransform::World(node).Invert(placed.toLocal);
  placed.halfWidth = collider.size.x * 0.5f;
  placed.halfHeight = collider.size.y * 0.5f;
  placed.own = Placement::Of(node);
  placed.parent = node.parent();
  placed.ancestry = above;
  // Version 0 is never handed out: a chain too deep to keep never matches.
  placed.version = above != kNoAncestry && ancestries_[above].depth != 0 ? ancestries_[above].version : 0;
  placed.kept = true;
}

}  // namespace orchard
