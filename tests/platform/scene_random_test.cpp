/*
 * Checks the scene tree and the random source with hand-worked poses, child orders and draw
 * counts. The node tests move children between parents and destroy either side first, so the links
 * must stay right in both directions. The random tests use fixed seeds, which makes their
 * statistical bounds repeatable from run to run.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <vector>

#include "platform/random.h"
#include "platform/scene_node.h"

namespace orchard {
namespace {

TEST(SceneNode, ParentingComposesTransformsAndDetachesOnDestruction) {
  SceneNode root("root");
  root.SetLocalPosition({1, 2, 0});
  root.localRotation = 90.0f;
  auto child = std::make_unique<SceneNode>("child");
  child->SetParent(&root);
  child->SetLocalPosition({1, 0, 0});
  // The parent's quarter turn carries the child's (1, 0) to (0, 1), and adding the root's (1, 2)
  // gives (1, 3).
  const Vec3 world = child->WorldPosition();
  EXPECT_NEAR(world.x, 1.0f, 1e-5f);
  EXPECT_NEAR(world.y, 3.0f, 1e-5f);

  SceneNode other("other");
  other.SetLocalPosition({-5, 0, 0});
  // The true argument keeps the world pose, so the local position is worked out again: from a
  // parent at (-5, 0), a world place of (1, 3) needs (6, 3).
  child->SetParent(&other, true);
  EXPECT_NEAR(child->WorldPosition().x, 1.0f, 1e-5f) << "kept its place on screen";
  EXPECT_NEAR(child->WorldPosition().y, 3.0f, 1e-5f);
  EXPECT_TRUE(root.children().empty());
  ASSERT_EQ(other.children().size(), 1u);

  other.active = false;
  EXPECT_FALSE(child->ActiveInHierarchy());
  EXPECT_TRUE(child->active);
  child.reset();
  EXPECT_TRUE(other.children().empty());
}

TEST(SceneNode, ChildrenOutlivingTheirParentBecomeRoots) {
  SceneNode child;
  {
    SceneNode parent;
    child.SetParent(&parent);
  }
  EXPECT_EQ(child.parent(), nullptr);
}

TEST(SceneNode, ChildrenKeepTheOrderTheyJoinedAsOthersLeave) {
  SceneNode parent;
  SceneNode other;
  std::array<SceneNode, 4> kids;
  for (SceneNode& kid : kids) kid.SetParent(&parent);
  const auto order = [](const SceneNode& node) {
    std::vector<const SceneNode*> seen;
    for (const SceneNode* child : node.children()) seen.push_back(child);
    return seen;
  };
  // Kid 1 leaves from the middle and comes back at the end, so the parent's order goes 0 1 2 3,
  // then 0 2 3, 0 2 and 0 2 1.
  kids[1].SetParent(&other);
  kids[3].SetParent(&other);
  kids[1].SetParent(&parent);
  EXPECT_EQ(order(parent), (std::vector<const SceneNode*>{&kids[0], &kids[2], &kids[1]}));
  EXPECT_EQ(order(other), (std::vector<const SceneNode*>{&kids[3]}));
  EXPECT_EQ(parent.children().size(), 3u);
  EXPECT_EQ(parent.children().front(), &kids[0]);
  kids[0].SetParent(nullptr);
  kids[1].SetParent(nullptr);
  EXPECT_EQ(order(parent), (std::vector<const SceneNode*>{&kids[2]}));
  {
    SceneNode gone;
    kids[0].SetParent(&gone);
    kids[1].SetParent(&gone);
  }
  kids[1].SetParent(&other);  // a child of a destroyed parent joins anew
  EXPECT_EQ(order(other), (std::vector<const SceneNode*>{&kids[3], &kids[1]}));
  EXPECT_EQ(kids[0].parent(), nullptr);
}

TEST(Random, SameSeedSameDrawsAndRangesHold) {
  Random a(42);
  Random b(42);
  Random c(43);
  bool differs = false;
  for (int i = 0; i < 1000; ++i) {
    const int x = a.Range(-3, 4);
    EXPECT_EQ(x, b.Range(-3, 4));
    EXPECT_GE(x, -3);
    EXPECT_LT(x, 4);
    differs |= x != c.Range(-3, 4);
    const float f = a.Value01();
    // The result is dropped, but the draw keeps b in step with a for the next Range comparison.
    b.Value01();
    EXPECT_GE(f, 0.0f);
    EXPECT_LT(f, 1.0f);
  }
  EXPECT_TRUE(differs);
  EXPECT_EQ(a.Range(5, 5), 5) << "an empty range gives its low end";
  EXPECT_EQ(a.Range(5, 2), 5);
}

TEST(Random, DrawsAreUniform) {
  Random random(7);
  std::array<int, 6> counts{};
  constexpr int kDraws = 60000;
  for (int i = 0; i < kDraws; ++i) ++counts[static_cast<std::size_t>(random.Range(0, 6))];
  // Six faces expect 10000 draws apiece, give or take 1000.
  for (int count : counts) EXPECT_NEAR(count, kDraws / 6, kDraws / 60);

  const std::vector<std::string> names{"red", "green", "blue"};
  std::map<std::string, int> picks;
  for (int i = 0; i < 3000; ++i) ++picks[random.Pick(names)];
  for (const auto& name : names) EXPECT_NEAR(picks[name], 1000, 150);
}

}  // namespace
}  // namespace orchard
