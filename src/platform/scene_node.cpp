#include "platform/scene_node.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "platform/tween_runner.h"

namespace orchard {
namespace {

constexpr float kDegreesToRadians = 3.14159265358979f / 180.0f;

// A child's local point as seen in its parent's space.
Vec3 ToParentSpace(const SceneNode& node, Vec3 local) {
  float c;
  float s;
  CosSin(node.localRotation * kDegreesToRadians, c, s);
  const Vec3& scale = node.localScale();
  const Vec3 scaled{local.x * scale.x, local.y * scale.y, local.z * scale.z};
  return Vec3{scaled.x * c - scaled.y * s, scaled.x * s + scaled.y * c, scaled.z} + node.localPosition();
}

Vec3 FromParentSpace(const SceneNode& node, Vec3 point) {
  const Vec3 offset = point - node.localPosition();
  float c;
  float s;
  CosSin(-node.localRotation * kDegreesToRadians, c, s);
  const Vec3 unrotated{offset.x * c - offset.y * s, offset.x * s + offset.y * c, offset.z};
  const auto divide = [](float value, float scale) { return std::fabs(scale) > 1e-9f ? value / scale : 0.0f; };
  const Vec3& scale = node.localScale();
  return {divide(unrotated.x, scale.x), divide(unrotated.y, scale.y), divide(unrotated.z, scale.z)};
}

// The point in `node`'s own space, undoing its ancestors from the root down.
Vec3 IntoSpaceOf(const SceneNode& node, Vec3 world) {
  if (node.parent() != nullptr) world = IntoSpaceOf(*node.parent(), world);
  return FromParentSpace(node, world);
}

// Nodes that neither turn nor scale, a rotation of (signed) zero and a scale
// of exactly one, move a point by their position alone: with a cosine and
// scales of one multiplying exactly, their sine terms add only signed zeros,
// which leave a point with no -0 in it as it is. A sum with no -0 in it gives
// none either, so along a chain of them a point without a -0 takes just the
// sums of the positions, as long as it stays finite.
bool IsPlain(float rotation, const Vec3& scale) {
  constexpr std::uint64_t kOnes = 0x3f8000003f800000u;  // 1.0f twice
  constexpr std::uint32_t kOne = 0x3f800000u;
  std::uint64_t xy;
  std::uint32_t z;
  std::uint32_t turn;
  std::memcpy(&xy, &scale.x, sizeof xy);
  std::memcpy(&z, &scale.z, sizeof z);
  std::memcpy(&turn, &rotation, sizeof turn);
  return ((xy ^ kOnes) | (z ^ kOne) | (turn << 1)) == 0;
}

bool HasNegativeZero(const Vec3& point) {
  constexpr std::uint32_t kNegativeZero = 0x80000000u;
  std::uint32_t bits[3];
  std::memcpy(bits, &point, sizeof point);
  return bits[0] == kNegativeZero || bits[1] == kNegativeZero || bits[2] == kNegativeZero;
}

bool IsPlain(const SceneNode& node) { return IsPlain(node.localRotation, node.localScale()); }

// Where a point moved from one parent to another lands, when every node on both
// chains is plain (false otherwise): the positions of the old chain added,
// nearest first, then those of the new chain taken off from the top down. Two
// cells of one board share the chain above them: the new one is walked only
// up to where it meets the old one at the same height, whose nodes are known
// plain already.
bool PlainMove(Vec3 point, const SceneNode* from, const SceneNode* to, Vec3& moved) {
  constexpr std::size_t kMaxLength = 8;
  const SceneNode* fromChain[kMaxLength];
  std::size_t fromLength = 0;
  for (const SceneNode* node = from; node != nullptr; node = node->parent()) {
    if (fromLength == kMaxLength || !IsPlain(*node)) return false;
    fromChain[fromLength++] = node;
    point = point + node->localPosition();
  }
  const SceneNode* toChain[kMaxLength];
  std::size_t toLength = 0;
  std::size_t shared = fromLength;  // where the new chain joins the old one
  for (const SceneNode* node = to; node != nullptr; node = node->parent()) {
    if (toLength < fromLength && node == fromChain[toLength]) {
      shared = toLength;
      break;
    }
    if (toLength == kMaxLength || !IsPlain(*node)) return false;
    toChain[toLength++] = node;
  }
  for (std::size_t i = fromLength; i-- > shared;) point = point - fromChain[i]->localPosition();
  for (std::size_t i = toLength; i-- > 0;) point = point - toChain[i]->localPosition();
  moved = point;
  return true;
}

}  // namespace

SceneNode::~SceneNode() {
  if (animator_ != nullptr) animator_->CancelAll(*this);
  SetParent(nullptr);
  for (SceneNode* child = firstChild_; child != nullptr;) {
    SceneNode* next = child->nextSibling_;
    child->parent_ = nullptr;
    child->previousSibling_ = nullptr;
    child->nextSibling_ = nullptr;
    child = next;
  }
}

void SceneNode::Unlink() {
  (previousSibling_ != nullptr ? previousSibling_->nextSibling_ : parent_->firstChild_) = nextSibling_;
  (nextSibling_ != nullptr ? nextSibling_->previousSibling_ : parent_->lastChild_) = previousSibling_;
  previousSibling_ = nullptr;
  nextSibling_ = nullptr;
  --parent_->childCount_;
}

void SceneNode::Relink(SceneNode* parent) {
  if (parent_ != nullptr) Unlink();
  parent_ = parent;
  if (parent_ != nullptr) {
    // Joins at the end: children stay in the order they joined.
    previousSibling_ = parent_->lastChild_;
    (previousSibling_ != nullptr ? previousSibling_->nextSibling_ : parent_->firstChild_) = this;
    parent_->lastChild_ = this;
    ++parent_->childCount_;
  }
}

void SceneNode::SetParent(SceneNode* parent, bool keepWorldPosition) {
  if (parent == parent_ || parent == this) return;
  if (keepWorldPosition) {
    RelinkKeepingPlace(parent);
  } else {
    Relink(parent);
  }
}

void SceneNode::RelinkKeepingPlace(SceneNode* parent) {
  // Most moves keep a piece's place between cells, along chains of plain nodes.
  const Vec3& local = localPosition();
  Vec3 moved;
  if (!HasNegativeZero(local) && PlainMove(local, parent_, parent, moved) && std::isfinite(moved.x) &&
      std::isfinite(moved.y) && std::isfinite(moved.z)) {
    Relink(parent);
    SetLocalPosition(moved);
    return;
  }
  const Vec3 world = WorldPosition();
  Relink(parent);
  SetWorldPosition(world);
}

Vec3 SceneNode::WorldPosition() const {
  Vec3 point = localPosition();
  for (const SceneNode* node = parent_; node != nullptr; node = node->parent_) point = ToParentSpace(*node, point);
  return point;
}

void SceneNode::SetWorldPosition(Vec3 world) { SetLocalPosition(LocalPointOf(world)); }

Vec3 SceneNode::LocalPointOf(Vec3 world) const { return parent_ != nullptr ? IntoSpaceOf(*parent_, world) : world; }

void SceneNode::Refresh(AnimatedVec3& animated) const { animator_->Resolve(animated); }

Vec3 SceneNode::WorldScale() const {
  Vec3 scale = localScale();
  for (const SceneNode* node = parent_; node != nullptr; node = node->parent_) {
    const Vec3& above = node->localScale();
    scale = {scale.x * above.x, scale.y * above.y, scale.z * above.z};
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
