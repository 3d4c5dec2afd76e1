#pragma once
// A minimal scene graph node: transform, visibility and drawing order. Nodes
// link to parents and children without owning them; whoever makes a node owns it.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>

#include "platform/vec3.h"

namespace orchard {

class SceneNode;
class TweenRunner;

// A node's children, first joined first, as a range over the sibling links.
class SceneNodeChildren {
 public:
  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = SceneNode*;
    using difference_type = std::ptrdiff_t;
    using pointer = SceneNode* const*;
    using reference = SceneNode*;
    Iterator() = default;
    explicit Iterator(SceneNode* node) : node_(node) {}
    SceneNode* operator*() const { return node_; }
    Iterator& operator++();
    Iterator operator++(int) {
      Iterator before = *this;
      ++*this;
      return before;
    }
    friend bool operator==(Iterator a, Iterator b) { return a.node_ == b.node_; }

   private:
    SceneNode* node_ = nullptr;
  };

  SceneNodeChildren(SceneNode* first, std::size_t count) : first_(first), count_(count) {}
  Iterator begin() const { return Iterator(first_); }
  Iterator end() const { return Iterator(); }
  bool empty() const { return count_ == 0; }
  std::size_t size() const { return count_; }
  SceneNode* front() const { return first_; }

 private:
  SceneNode* first_;
  std::size_t count_;
};

class SceneNode {
 public:
  explicit SceneNode(std::string name = {}) : name(std::move(name)) {}
  ~SceneNode();
  SceneNode(const SceneNode&) = delete;
  SceneNode& operator=(const SceneNode&) = delete;

  std::string name;
  float localRotation = 0.0f;  // degrees about the view axis
  float alpha = 1.0f;
  bool active = true;
  std::string sprite;
  std::string sortingLayer;
  int sortingOrder = 0;

  const Vec3& localPosition() const { return Fresh(position_); }
  void SetLocalPosition(Vec3 position) { Write(position_, position); }
  const Vec3& localScale() const { return Fresh(scale_); }
  void SetLocalScale(Vec3 scale) { Write(scale_, scale); }

  SceneNode* parent() const { return parent_; }
  SceneNodeChildren children() const { return {firstChild_, childCount_}; }
  // With keepWorldPosition the node stays where it is on screen.
  void SetParent(SceneNode* parent, bool keepWorldPosition = false);

  Vec3 WorldPosition() const;
  void SetWorldPosition(Vec3 world);
  // The local position that puts the node at `world`.
  Vec3 LocalPointOf(Vec3 world) const;
  Vec3 WorldScale() const;
  bool ActiveInHierarchy() const;

 private:
  friend class TweenRunner;
  friend class SceneNodeChildren::Iterator;
  static constexpr std::uint32_t kNoTween = UINT32_MAX;
  // A value tweens drive without writing it: the runner works it out when it
  // is read after a walk of the runner's, and only while tweens drive it.
  struct AnimatedVec3 {
    Vec3 value;
    std::uint32_t newest = kNoTween;  // the last made of the tweens on it, which link to the older
    std::uint64_t walk = 0;           // of the runner's, that `value` stands for
  };
  const Vec3& Fresh(AnimatedVec3& animated) const {
    if (animated.newest != kNoTween && animated.walk != *walks_) Refresh(animated);
    return animated.value;
  }
  // A write stands until the next walk in which a tween on the value runs.
  void Write(AnimatedVec3& animated, Vec3 value) {
    animated.value = value;
    if (animated.newest != kNoTween) animated.walk = *walks_;
  }
  [[gnu::noinline]] void Refresh(AnimatedVec3& animated) const;
  void Unlink();
  // Out of line, so that a plain move does not set up for the float work of
  // one that keeps the world position.
  [[gnu::noinline]] void Relink(SceneNode* parent);
  // Keeps the node where it is on screen; apart, as Relink is.
  [[gnu::noinline]] void RelinkKeepingPlace(SceneNode* parent);
  mutable AnimatedVec3 position_;
  mutable AnimatedVec3 scale_{.value = {1.0f, 1.0f, 1.0f}};
  SceneNode* parent_ = nullptr;
  // Children as a list through their sibling links: joining and leaving never
  // allocate or shift the others.
  SceneNode* firstChild_ = nullptr;
  SceneNode* lastChild_ = nullptr;
  SceneNode* previousSibling_ = nullptr;
  SceneNode* nextSibling_ = nullptr;
  std::size_t childCount_ = 0;
  TweenRunner* animator_ = nullptr;  // the runner that animates this node, if any
  const std::uint64_t* walks_ = nullptr;  // that runner's count of walks
  std::size_t animatedSlot_ = 0;     // where that runner lists it
  std::uint32_t animatedTweens_ = 0; // its live tweens there
};

inline SceneNodeChildren::Iterator& SceneNodeChildren::Iterator::operator++() {
  node_ = node_->nextSibling_;
  return *this;
}

}  // namespace orchard
