#pragma once
// The scene graph's hit test: boxes attached to nodes, each on a named layer,
// and the point probe the touch reader casts under the finger, filtered by a
// mask of layers.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "platform/node_transform.h"
#include "platform/scene_node.h"
#include "platform/vec3.h"

namespace orchard {

class LayerMask {
 public:
  // The layers the game names: "Default", "Ignore Raycast", "UI", "Grid".
  // An unknown name is -1.
  static int NameToLayer(std::string_view name);
  // Unknown names add nothing.
  static LayerMask GetMask(std::initializer_list<std::string_view> names);

  LayerMask() = default;
  explicit LayerMask(std::uint32_t value) : value_(value) {}
  bool Contains(int layer) const { return layer >= 0 && layer < 32 && (value_ >> layer & 1u) != 0; }
  std::uint32_t value() const { return value_; }
  bool operator==(const LayerMask&) const = default;

 private:
  std::uint32_t value_ = 0;
};

struct Collider2D {
  SceneNode* node = nullptr;
  int layer = 0;
  // A box of this size in the node's local units, centred on the node plus offset.
  Vec3 size{1.0f, 1.0f, 0.0f};
  Vec3 offset;
};

class HitTest {
 public:
  // A node has at most one box: adding it again replaces the box.
  void Add(SceneNode& node, int layer, Vec3 size = {1.0f, 1.0f, 0.0f}, Vec3 offset = {});
  void Remove(const SceneNode& node);
  // Moves a node's box to another layer; false when the node has none.
  bool SetLayer(const SceneNode& node, int layer);
  const Collider2D* Find(const SceneNode& node) const;

  // The box under a world point on one of the mask's layers, or none. Nodes
  // inactive in the hierarchy are not hit; where boxes overlap, the one added
  // last wins.
  const Collider2D* OverlapPoint(Vec3 world, LayerMask mask) const;

  const std::vector<Collider2D>& colliders() const { return colliders_; }

 private:
  // What NodeTransform::Local reads of one node, bit for bit.
  struct Placement {
    const SceneNode* node = nullptr;
    std::array<std::uint32_t, 5> bits{};
    bool Of(const SceneNode& other) const;
  };
  // A box's world-to-local map and the placements down its node chain it was
  // made from. Probes come every touch frame and boxes seldom move, so the map
  // is made again only when one of those placements changed.
  struct Placed {
    static constexpr std::size_t kMaxDepth = 4;  // deeper chains are placed anew each probe
    std::array<Placement, kMaxDepth> chain{};
    std::size_t depth = 0;  // 0: nothing kept
    bool invertible = false;
    NodeTransform toLocal;
  };
  enum class Chain { Inactive, Current, Changed };
  static Placement PlacementOf(const SceneNode& node);
  // Inactive when a node up the chain is; else whether `placed` was made from the chain as it stands.
  static Chain Check(const Placed& placed, const SceneNode& node);
  static void Place(Placed& placed, const SceneNode& node);

  std::vector<Collider2D> colliders_;
  mutable std::vector<Placed> placed_;  // one per collider
};

}  // namespace orchard
