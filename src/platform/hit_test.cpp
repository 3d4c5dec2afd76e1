#include "platform/hit_test.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>

namespace orchard {
namespace {

constexpr std::array<std::string_view, 4> kLayerNames{"Default", "Ignore Raycast", "UI", "Grid"};

// Every world point the float test |toLocal(p) - offset| <= half can pass, in
// a rectangle. The test rounds: a point a little outside the exact box, or far
// out where floats are coarse, may pass. The bounds work out in double the
// exact parallelogram widened by the most the test's rounding can take in (with
// a wide margin); maps so lopsided or far out that this cannot be bounded reach
// everywhere.
BoxBounds WorldBounds(const NodeTransform& toLocal, Vec3 offset, double halfWidth, double halfHeight) {
  if (!(halfWidth >= 0.0 && halfHeight >= 0.0)) return BoxBounds::Nowhere();  // no |v| is below a negative half
  // The error of a*x + c*y + t in floats, and of taking the offset off, is
  // below 4 float epsilons of |a*x| + |c*y| + |t| + |offset|: take 1e-6.
  constexpr double kRounding = 1e-6;
  const double a = toLocal.a, b = toLocal.b, c = toLocal.c, d = toLocal.d;
  const double tx = toLocal.tx, ty = toLocal.ty;
  const double determinant = a * d - b * c;
  if (!std::isfinite(determinant) || determinant == 0.0 || !std::isfinite(tx) || !std::isfinite(ty)) {
    return BoxBounds::Everywhere();
  }
  // The local-to-world map, exact enough in double.
  const double ia = d / determinant, ib = -b / determinant, ic = -c / determinant, id = a / determinant;
  const double localX = offset.x - tx, localY = offset.y - ty;
  const double centreX = ia * localX + ic * localY, centreY = ib * localX + id * localY;
  const double rowX = std::fabs(a) + std::fabs(c), rowY = std::fabs(b) + std::fabs(d);
  const double spread = std::max(std::fabs(ia) + std::fabs(ic), std::fabs(ib) + std::fabs(id));
  const double rows = std::max(rowX, rowY);
  // A point the test passes lies within `reach` of the centre: its local
  // distance from the offset is at most the half size plus the rounding, and
  // the rounding grows with the point's distance only while this stays small.
  if (!(kRounding * rows * spread <= 0.25)) return BoxBounds::Everywhere();
  const double far = std::max(std::fabs(centreX), std::fabs(centreY));
  const double local = 2.0 * (std::max(halfWidth, halfHeight) + kRounding * (rows * far + std::max(std::fabs(tx), std::fabs(ty)) +
                                                                             std::max(std::fabs(offset.x), std::fabs(offset.y))));
  const double reach = far + spread * local;
  const double slackX = kRounding * (rowX * reach + std::fabs(tx) + std::fabs(offset.x) + halfWidth);
  const double slackY = kRounding * (rowY * reach + std::fabs(ty) + std::fabs(offset.y) + halfHeight);
  const double wideX = halfWidth + slackX, wideY = halfHeight + slackY;
  // And a hair for the double sums themselves.
  const double hair = 1e-9 * (reach + 1.0);
  const double extentX = std::fabs(ia) * wideX + std::fabs(ic) * wideY + hair;
  const double extentY = std::fabs(ib) * wideX + std::fabs(id) * wideY + hair;
  const BoxBounds bounds{centreX - extentX, centreY - extentY, centreX + extentX, centreY + extentY};
  return bounds.IsFinite() ? bounds : BoxBounds::Everywhere();
}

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
  placed_.push_back(Placed::Unplaced(node));
  bounds_.push_back(BoxBounds::Nowhere());  // not placed yet: every probe that passes it looks
  indexStale_ = true;
}

void HitTest::AddNew(SceneNode& node, int layer) {
  colliders_.push_back({&node, layer});
  placed_.push_back(Placed::Unplaced(node));
  bounds_.push_back(BoxBounds::Nowhere());
  indexStale_ = true;
}

void HitTest::Reserve(std::size_t count) {
  colliders_.reserve(count);
  placed_.reserve(count);
  bounds_.reserve(count);
}

void HitTest::Remove(const SceneNode& node) {
  for (std::size_t i = colliders_.size(); i-- > 0;) {
    if (colliders_[i].node != &node) continue;
    const auto offset = static_cast<std::ptrdiff_t>(i);
    colliders_.erase(colliders_.begin() + offset);
    placed_.erase(placed_.begin() + offset);
    bounds_.erase(bounds_.begin() + offset);
    indexStale_ = true;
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
  ParentSeen seen;
  if (indexStale_) {
    // Boxes new to the index are placed at once: one index for all of them.
    for (std::size_t i = 0; i < placed_.size(); ++i) {
      if (placed_[i].parent == Placed::kUnkept) PlaceAnew(i, seen);
    }
    index_.Build(bounds_);
    indexStale_ = false;
  }
  // Only the boxes in the point's bucket can hold it, unless they moved since
  // they were placed: every box before the one hit is still looked at for that.
  const BoxSet candidates = index_.Candidates(world);
  const Placed* const placed = placed_.data();
  std::size_t above = colliders_.size();  // the boxes from here up are done with
  for (;;) {
    const std::size_t candidate = candidates.HighestBelow(above);
    above = SkipUnmoved(placed, above, candidate == BoxSet::kNone ? 0 : candidate + 1, seen);
    if (above == 0) return nullptr;
    const std::size_t box = --above;  // the candidate, or a box above it that moved
    if (Hits(box, world, mask, seen)) return &colliders_[box];
  }
}

std::size_t HitTest::SkipUnmoved(const Placed* placed, std::size_t above, std::size_t floor, ParentSeen& seen) const {
  // What was seen of the last parent, in registers: boxes are passed by the dozen every probe.
  const SceneNode* seenParent = seen.parent;
  std::uint64_t seenVersion = seen.version;
  for (; above > floor; --above) {
    const Placed& box = placed[above - 1];
    const SceneNode& node = *box.own.node;
    const SceneNode* parent = node.parent();
    const Placement now = Placement::Of(node);
    const std::uintptr_t moved = (reinterpret_cast<std::uintptr_t>(parent) ^ box.parent) |
                                 (now.position ^ box.own.position) | (now.scale ^ box.own.scale) |
                                 (now.rotation ^ box.own.rotation);
    if (moved != 0) break;
    if (parent == nullptr) continue;
    if (parent != seenParent) {
      Above(box.ancestry, *parent, seen);
      seenParent = seen.parent;
      seenVersion = seen.version;
    }
    // An inactive chain hides the box wherever it is.
    if (box.version != seenVersion && seenVersion != ParentSeen::kHidden) break;
  }
  return above;
}

const HitTest::Ancestry& HitTest::Above(std::size_t ancestry, const SceneNode& parent, ParentSeen& seen) const {
  if (&parent != seen.parent) {
    Ancestry& above = ancestries_[ancestry];
    if (above.checkedAt != probe_) Refresh(above, parent);
    seen = {&parent, &above, above.active ? above.version : ParentSeen::kHidden};
  }
  return *seen.above;
}

bool HitTest::Hits(std::size_t box, Vec3 world, LayerMask mask, ParentSeen& seen) const {
  const Collider2D& collider = colliders_[box];
  if (!mask.Contains(collider.layer)) return false;
  const SceneNode& node = *collider.node;
  if (!node.active) return false;
  Placed& placed = placed_[box];
  const SceneNode* parent = node.parent();
  if (placed.parent == reinterpret_cast<std::uintptr_t>(parent)) {
    // The common case: a box placed before under the same parent.
    bool current = placed.own.Matches(node);
    if (parent != nullptr) {
      const Ancestry& above = Above(placed.ancestry, *parent, seen);
      if (!above.active) return false;
      current = current && placed.version == above.version;
    }
    if (!current) Place(box, placed.ancestry);
  } else if (!PlaceAnew(box, seen)) {
    return false;
  }
  return placed.invertible && Contains(placed, collider.offset, world);
}

bool HitTest::PlaceAnew(std::size_t box, ParentSeen& seen) const {
  const SceneNode* parent = colliders_[box].node->parent();
  std::size_t above = kNoAncestry;
  if (parent != nullptr) {
    above = AncestryOf(*parent);
    seen = {};  // the list may have grown or started again
    Ancestry& ancestry = ancestries_[above];
    if (ancestry.checkedAt != probe_) Refresh(ancestry, *parent);
    if (!ancestry.active) return false;
  }
  Place(box, above);
  return true;
}

HitTest::Placement HitTest::Placement::Of(const SceneNode& node) {
  Placement placement;
  placement.node = &node;
  std::memcpy(&placement.position, &node.localPosition(), sizeof placement.position);
  std::memcpy(&placement.scale, &node.localScale(), sizeof placement.scale);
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
    for (Placed& placed : placed_) placed.parent = Placed::kUnkept;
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

void HitTest::Place(std::size_t box, std::size_t above) const {
  const Collider2D& collider = colliders_[box];
  const SceneNode& node = *collider.node;
  Placed& placed = placed_[box];
  placed.invertible = NodeTransform::World(node).Invert(placed.toLocal);
  placed.halfWidth = collider.size.x * 0.5f;
  placed.halfHeight = collider.size.y * 0.5f;
  placed.own = Placement::Of(node);
  placed.parent = reinterpret_cast<std::uintptr_t>(node.parent());
  placed.ancestry = above;
  // Version 0 is never handed out: a chain too deep to keep never matches.
  placed.version = above != kNoAncestry && ancestries_[above].depth != 0 ? ancestries_[above].version : 0;
  const BoxBounds bounds = placed.invertible
                               ? WorldBounds(placed.toLocal, collider.offset, placed.halfWidth, placed.halfHeight)
                               : BoxBounds::Nowhere();
  if (bounds != bounds_[box]) {
    bounds_[box] = bounds;
    indexStale_ = true;
  }
}

}  // namespace orchard
