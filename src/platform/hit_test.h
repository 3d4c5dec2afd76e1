#pragma once
// The scene graph's hit test: boxes attached to nodes, each on a named layer,
// and the point probe the touch reader casts under the finger, filtered by a
// mask of layers.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "platform/box_index.h"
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
  // Add for a node known to have no box: a board's cells, added at once, skip the search.
  void AddNew(SceneNode& node, int layer);
  // Room for `count` boxes in all, before a board adds its cells.
  void Reserve(std::size_t count);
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
  static constexpr std::size_t kNoAncestry = SIZE_MAX;  // a node without a parent
  // What NodeTransform::Local reads of one node, bit for bit.
  struct Placement {
    const SceneNode* node = nullptr;
    std::uint64_t position = 0;  // x and y
    std::uint64_t scale = 0;     // x and y
    std::uint32_t rotation = 0;
    static Placement Of(const SceneNode& node);
    bool Matches(const SceneNode& node) const;
  };
  // The chain above boxes' nodes, from one parent up, as last seen. Boxes of
  // one board share their parents: each probe looks at a parent's chain once,
  // not once per box under it, and a box's map stands while its own node and
  // the version of the chain above it are those it was made from.
  struct Ancestry {
    static constexpr std::size_t kMaxDepth = 8;  // deeper chains are never kept
    std::array<Placement, kMaxDepth> chain{};
    std::size_t depth = 0;  // 0: too deep to keep
    std::uint64_t version = 0;    // new for each change seen, never reused
    std::uint64_t checkedAt = 0;  // the probe that last looked
    bool active = false;          // as that probe saw it
  };
  // A box's world-to-local map and what it was made from. Probes come every
  // touch frame and boxes seldom move, so the map is made again only when one
  // of those placements changed.
  struct Placed {
    static Placed Unplaced(const SceneNode& node) {
      Placed placed;
      placed.own.node = &node;
      return placed;
    }
    static constexpr std::uintptr_t kUnkept = 1;  // odd: no node's address
    Placement own;  // its node, even while not kept
    std::uintptr_t parent = kUnkept;  // the parent's address when placed (0: none)
    std::size_t ancestry = kNoAncestry;  // of `parent`, while kept
    std::uint64_t version = 0;  // of that ancestry when made
    bool invertible = false;
    NodeTransform toLocal;
    float halfWidth = 0.0f;  // of the box, in its node's units
    float halfHeight = 0.0f;
  };
  // The chain last looked at during one probe: boxes in a row mostly share it.
  struct ParentSeen {
    static constexpr std::uint64_t kHidden = UINT64_MAX;  // the version of an inactive chain
    const SceneNode* parent = nullptr;
    const Ancestry* above = nullptr;
    std::uint64_t version = kHidden;
  };
  // The ancestry entry of `parent`, made when it has none.
  std::size_t AncestryOf(const SceneNode& parent) const;
  void Refresh(Ancestry& ancestry, const SceneNode& parent) const;
  // The kept ancestry of `parent`, looked at once per probe.
  const Ancestry& Above(std::size_t ancestry, const SceneNode& parent, ParentSeen& seen) const;
  void Place(std::size_t box, std::size_t above) const;
  // Places a box not kept; false, leaving it so, while a parent up its chain is inactive.
  bool PlaceAnew(std::size_t box, ParentSeen& seen) const;
  static bool Contains(const Placed& placed, Vec3 offset, Vec3 world);
  // Walks down from `above` to `floor` past the boxes that, as last placed,
  // still stand where the index put them (or are hidden by an inactive
  // parent): none of them can be under a point outside its bucket. Returns
  // where it stopped: at `floor`, or above a box that moved.
  std::size_t SkipUnmoved(const Placed* placed, std::size_t above, std::size_t floor, ParentSeen& seen) const;
  // The full test of one box against the point, placing it again when it moved.
  bool Hits(std::size_t box, Vec3 world, LayerMask mask, ParentSeen& seen) const;

  std::vector<Collider2D> colliders_;
  mutable std::vector<Placed> placed_;  // one per collider
  mutable std::vector<BoxBounds> bounds_;  // one per collider: where its box, as placed, can be hit
  mutable std::vector<Ancestry> ancestries_;
  mutable std::vector<const SceneNode*> ancestryParents_;  // the parent of each ancestry
  mutable std::uint64_t probe_ = 0;
  mutable std::uint64_t versions_ = 0;  // versions handed out
  mutable BoxIndex index_;  // of bounds_, once it is fresh
  mutable bool indexStale_ = false;  // boxes came, went or were placed elsewhere
};

}  // namespace orchard
