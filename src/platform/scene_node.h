#pragma once
// A minimal scene graph node: transform, visibility and drawing order. Nodes
// link to parents and children without owning them; whoever makes a node owns it.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/vec3.h"

namespace orchard {

class TweenRunner;

class SceneNode {
 public:
  explicit SceneNode(std::string name = {}) : name(std::move(name)) {}
  ~SceneNode();
  SceneNode(const SceneNode&) = delete;
  SceneNode& operator=(const SceneNode&) = delete;

  std::string name;
  Vec3 localPosition;
  Vec3 localScale{1.0f, 1.0f, 1.0f};
  float localRotation = 0.0f;  // degrees about the view axis
  float alpha = 1.0f;
  bool active = true;
  std::string sprite;
  std::string sortingLayer;
  int sortingOrder = 0;

  SceneNode* parent() const { return parent_; }
  const std::vector<SceneNode*>& children() const { return children_; }
  // With keepWorldPosition the node stays where it is on screen.
  void SetParent(SceneNode* parent, bool keepWorldPosition = false);

  Vec3 WorldPosition() const;
  void SetWorldPosition(Vec3 world);
  Vec3 WorldScale() const;
  bool ActiveInHierarchy() const;

 private:
  friend class TweenRunner;
  SceneNode* parent_ = nullptr;
  std::vector<SceneNode*> children_;
  TweenRunner* animator_ = nullptr;  // the runner that animates this node, if any
  std::size_t animatedSlot_ = 0;     // where that runner lists it
  std::uint32_t animatedTweens_ = 0; // its live tweens there
};

}  // namespace orchard
