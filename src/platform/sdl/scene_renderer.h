#pragma once
// Draws the scene graph as it stands: every active node with a sprite, with
// the position, scale, rotation and alpha it has in the world (alpha
// multiplies down the tree), in the order of its sorting layer, then its
// sorting order, then its place in the tree.
#include <string>
#include <vector>

#include "platform/camera.h"
#include "platform/node_transform.h"
#include "platform/scene_node.h"
#include "platform/sdl/sprite_atlas.h"

namespace orchard::sdl {

class SceneRenderer {
 public:
  SceneRenderer(SDL_Renderer* renderer, SpriteAtlas& atlas) : renderer_(renderer), atlas_(atlas) {}

  // Sorting layers from back to front; a layer not named here draws with the first.
  void SetSortingLayers(std::vector<std::string> layers) { layers_ = std::move(layers); }

  void Draw(const SceneNode& root, const Camera& camera);

  // The sprites `root` would draw, for painting them ahead of the first frame.
  static std::vector<std::string> SpriteNames(const SceneNode& root);

 private:
  struct Item {
    int layer;
    int order;
    std::size_t sequence;
    NodeTransform world;
    float alpha;
    const std::string* sprite;
  };
  void Collect(const SceneNode& node, const NodeTransform& parent, float parentAlpha);
  int LayerRank(const std::string& layer) const;

  SDL_Renderer* renderer_;
  SpriteAtlas& atlas_;
  std::vector<std::string> layers_;
  std::vector<Item> items_;
};

}  // namespace orchard::sdl
