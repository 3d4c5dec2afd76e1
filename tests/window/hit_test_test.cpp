// The point probe under the finger: boxes on nodes, named layers, masks.
#include <gtest/gtest.h>

#include "platform/hit_test.h"
#include "platform/node_transform.h"

namespace orchard {
namespace {

TEST(LayerMask, NamesTheGameLayersAndIgnoresOthers) {
  const int grid = LayerMask::NameToLayer("Grid");
  const int ui = LayerMask::NameToLayer("UI");
  const int ignore = LayerMask::NameToLayer("Ignore Raycast");
  EXPECT_GE(grid, 0);
  EXPECT_NE(grid, ui);
  EXPECT_NE(grid, ignore);
  EXPECT_EQ(LayerMask::NameToLayer("grid"), -1);
  const LayerMask mask = LayerMask::GetMask({"Grid", "Probe that does not exist"});
  EXPECT_TRUE(mask.Contains(grid));
  EXPECT_FALSE(mask.Contains(ui));
  EXPECT_EQ(mask, LayerMask::GetMask({"Grid"}));
}

// A board container moved, scaled and turned, with one cell inside it.
struct TurnedBoard {
  SceneNode board{"board"};
  SceneNode cell{"cell"};
  TurnedBoard() {
    board.localPosition = {10, 5, 0};
    board.localScale = {2, 2, 1};
    board.localRotation = 90;
    cell.SetParent(&board);
    cell.localPosition = {1, 0, 0};  // lands on (10, 7) in the world
  }
};

TEST(HitTest, FindsTheBoxUnderAPointThroughTheParentTransforms) {
  TurnedBoard scene;
  EXPECT_NEAR(NodeTransform::World(scene.cell).Apply({}).x, scene.cell.WorldPosition().x, 1e-5);
  EXPECT_NEAR(NodeTransform::World(scene.cell).Apply({}).y, scene.cell.WorldPosition().y, 1e-5);
  HitTest hits;
  const int grid = LayerMask::NameToLayer("Grid");
  hits.Add(scene.cell, grid);
  const LayerMask mask = LayerMask::GetMask({"Grid"});
  // The unit box is two world units wide after the board's scale.
  EXPECT_EQ(hits.OverlapPoint({10.0f, 7.0f, 0}, mask)->node, &scene.cell);
  EXPECT_EQ(hits.OverlapPoint({10.9f, 7.9f, 0}, mask)->node, &scene.cell);
  EXPECT_EQ(hits.OverlapPoint({11.2f, 7.0f, 0}, mask), nullptr);
  EXPECT_EQ(hits.OverlapPoint({10.0f, 7.0f, 0}, LayerMask::GetMask({"UI"})), nullptr);
  EXPECT_EQ(hits.OverlapPoint({10.0f, 7.0f, 0}, LayerMask::GetMask({"Ignore Raycast"})), nullptr);

  scene.board.active = false;
  EXPECT_EQ(hits.OverlapPoint({10.0f, 7.0f, 0}, mask), nullptr);
  scene.board.active = true;
  scene.board.localScale = {0, 0, 1};  // a box shrunk to nothing is never hit
  EXPECT_EQ(hits.OverlapPoint({10.0f, 5.0f, 0}, mask), nullptr);
}

TEST(HitTest, OverlapsGoToTheLastBoxAddedAndLayersCanChange) {
  SceneNode under{"under"};
  SceneNode over{"over"};
  HitTest hits;
  const int grid = LayerMask::NameToLayer("Grid");
  hits.Add(under, grid, {3, 3, 0});
  hits.Add(over, grid);
  const LayerMask mask = LayerMask::GetMask({"Grid"});
  EXPECT_EQ(hits.OverlapPoint({0.2f, 0.2f, 0}, mask)->node, &over);
  EXPECT_EQ(hits.OverlapPoint({1.2f, 0.2f, 0}, mask)->node, &under);

  EXPECT_TRUE(hits.SetLayer(over, LayerMask::NameToLayer("UI")));
  EXPECT_EQ(hits.OverlapPoint({0.2f, 0.2f, 0}, mask)->node, &under);
  hits.Add(under, grid, {0.5f, 0.5f, 0}, {1, 0, 0});  // adding again replaces the box
  EXPECT_EQ(hits.colliders().size(), 2u);
  EXPECT_EQ(hits.OverlapPoint({1.2f, 0.2f, 0}, mask)->node, &under);
  EXPECT_EQ(hits.OverlapPoint({0.2f, 0.2f, 0}, mask), nullptr);
  hits.Remove(under);
  EXPECT_EQ(hits.Find(under), nullptr);
  EXPECT_FALSE(hits.SetLayer(under, grid));
}

}  // namespace
}  // namespace orchard
