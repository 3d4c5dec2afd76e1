/*
 * Draw works in two passes, because painting order differs from tree order: Collect flattens the
 * visible nodes into items_, then the sorted list is painted through the atlas. The items point at
 * the nodes' own sprite names, so the tree must not change during a Draw. The list is refilled on
 * each call.
 */
#include "platform/sdl/scene_renderer.h"

#include <algorithm>
#include <cmath>

namespace orchard::sdl {
namespace {

// Keeps the first occurrence of each name, and an inactive node hides its whole subtree. Unlike
// Collect it ignores alpha, so sprites that are still fully transparent are listed too.
void CollectNames(const SceneNode& node, std::vector<std::string>& names) {
  if (!node.active) return;
  if (!node.sprite.empty() && std::find(names.begin(), names.end(), node.sprite) == names.end()) {
    names.push_back(node.sprite);
  }
  for (const SceneNode* child : node.children()) CollectNames(*child, names);
}

}  // namespace

std::vector<std::string> SceneRenderer::SpriteNames(const SceneNode& root) {
  std::vector<std::string> names;
  CollectNames(root, names);
  return names;
}

int SceneRenderer::LayerRank(const std::string& layer) const {
  const auto found = std::find(layers_.begin(), layers_.end(), layer);
  return found == layers_.end() ? 0 : static_cast<int>(found - layers_.begin());
}

void SceneRenderer::Collect(const SceneNode& node, const NodeTransform& parent, float parentAlpha) {
  if (!node.active) return;
  const NodeTransform world = parent.Then(NodeTransform::Local(node));
  // Clamped at each node before multiplying: 0.5 under a parent at 0.5 gives 0.25, and a value
  // above 1 can't brighten a faded parent's children.
  const float alpha = parentAlpha * std::clamp(node.alpha, 0.0f, 1.0f);
  if (!node.sprite.empty() && alpha > 0.0f) {
    items_.push_back({LayerRank(node.sortingLayer), node.sortingOrder, items_.size(), world, alpha, &node.sprite});
  }
  for (const SceneNode* child : node.children()) Collect(*child, world, alpha);
}

void SceneRenderer::Draw(const SceneNode& root, const Camera& camera) {
  items_.clear();
  NodeTransform above;
  float alpha = 1.0f;
  // A root inside a larger tree still takes on its ancestors' transform and alpha, and one
  // inactive ancestor means nothing is drawn.
  if (root.parent() != nullptr) {
    above = NodeTransform::World(*root.parent());
    for (const SceneNode* node = root.parent(); node != nullptr; node = node->parent()) {
      if (!node->active) return;
      alpha *= std::clamp(node->alpha, 0.0f, 1.0f);
    }
  }
  Collect(root, above, alpha);
  // Stability settles ties: equal items keep the order Collect pushed them in, a parent before its
  // children.
  std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
    return a.layer != b.layer ? a.layer < b.layer : a.order < b.order;
  });
  const float unit = camera.pixelsPerUnit;
  for (const Item& item : items_) {
    const SpriteAtlas::Entry& entry = atlas_.Get(*item.sprite);
    if (entry.texture == nullptr) continue;
    const Vec3 centre = camera.WorldToScreen(item.world.Apply(Vec3{}));
    const float width = entry.extent * unit * item.world.ScaleX();
    const float height = entry.extent * unit * item.world.ScaleY();
    if (width < 0.5f || height < 0.5f) continue;
    const SDL_FRect target{centre.x - width / 2, centre.y - height / 2, width, height};
    // The alpha stays set on the texture after a copy, so it must be set again for each item.
    SDL_SetTextureAlphaMod(entry.texture, static_cast<Uint8>(std::lround(item.alpha * 255.0f)));
    // World angles turn anticlockwise; the screen's y axis points down.
    const double angle = -static_cast<double>(item.world.RotationDegrees());
    if (std::fabs(angle) < 0.01) {
      SDL_RenderCopyF(renderer_, entry.texture, &entry.source, &target);
    } else {
      SDL_RenderCopyExF(renderer_, entry.texture, &entry.source, &target, angle, nullptr, SDL_FLIP_NONE);
    }
  }
}

}  // namespace orchard::sdl
