// The point probe under the finger: boxes on nodes, named layers, masks.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/hit_test.h"
#include "platform/node_transform.h"
#include "platform/random.h"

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
    board.SetLocalPosition({10, 5, 0});
    board.SetLocalScale({2, 2, 1});
    board.localRotation = 90;
    cell.SetParent(&board);
    cell.SetLocalPosition({1, 0, 0});  // lands on (10, 7) in the world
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
  scene.board.SetLocalScale({0, 0, 1});  // a box shrunk to nothing is never hit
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

// The probe's answer worked out from scratch: the last box added on a mask
// layer, active up its chain, whose box holds the point in its node's space.
const Collider2D* Expected(const HitTest& hits, Vec3 world, LayerMask mask) {
  const auto& boxes = hits.colliders();
  for (auto it = boxes.rbegin(); it != boxes.rend(); ++it) {
    NodeTransform toLocal;
    if (!mask.Contains(it->layer) || !it->node->ActiveInHierarchy() ||
        !NodeTransform::World(*it->node).Invert(toLocal)) {
      continue;
    }
    const Vec3 local = toLocal.Apply(world) - it->offset;
    if (std::fabs(local.x) <= it->size.x * 0.5f && std::fabs(local.y) <= it->size.y * 0.5f) return &*it;
  }
  return nullptr;
}

// The node of the box a probe finds, if any.
const SceneNode* NodeAt(const HitTest& hits, Vec3 point, LayerMask mask) {
  const Collider2D* found = hits.OverlapPoint(point, mask);
  return found != nullptr ? found->node : nullptr;
}

// A board of three by three unit cells over a backdrop box, probed once so
// that the index is built before the change each case makes.
struct ProbedBoard {
  SceneNode backdrop{"backdrop"};
  SceneNode board{"board"};
  SceneNode elsewhere{"elsewhere"};
  SceneNode late{"late"};
  std::array<SceneNode, 9> cells;
  HitTest hits;
  const int grid = LayerMask::NameToLayer("Grid");
  const LayerMask mask = LayerMask::GetMask({"Grid"});
  ProbedBoard() {
    elsewhere.SetLocalPosition({20, 0, 0});
    hits.Add(backdrop, grid, {4, 4, 0});
    for (std::size_t i = 0; i < cells.size(); ++i) {
      cells[i].name = "cell " + std::to_string(i);
      cells[i].SetParent(&board);
      cells[i].SetLocalPosition({static_cast<float>(i % 3) - 1.0f, static_cast<float>(i / 3) - 1.0f, 0});
      hits.Add(cells[i], grid);
    }
    for (const SceneNode& cell : cells) EXPECT_EQ(NodeAt(hits, cell.WorldPosition(), mask), &cell);
  }
  SceneNode& centre() { return cells[4]; }
};

// What the index keeps of each box goes stale as boxes move, overlap, go
// inactive, change layer, parent or place in the list: each probe still finds
// what a walk over every box from scratch finds.
TEST(HitTest, ProbesAfterTheIndexIsBuiltSeeEveryChange) {
  struct Case {
    const char* what;
    std::function<void(ProbedBoard&)> change;
    Vec3 probe;
    std::function<const SceneNode*(ProbedBoard&)> expected;
  };
  const std::vector<Case> cases{
      {"a low cell moved onto a higher one is still under it", [](ProbedBoard& b) { b.cells[0].SetLocalPosition({1, 1, 0}); },
       {1, 1, 0}, [](ProbedBoard& b) { return &b.cells[8]; }},
      {"a high cell moved onto a lower one covers it", [](ProbedBoard& b) { b.cells[8].SetLocalPosition({-1, -1, 0}); },
       {-1, -1, 0}, [](ProbedBoard& b) { return &b.cells[8]; }},
      {"a cell moved off the board is found off the grid", [](ProbedBoard& b) { b.centre().SetLocalPosition({10, 10, 0}); },
       {10.2f, 9.8f, 0}, [](ProbedBoard& b) { return &b.centre(); }},
      {"where a cell moved from, the backdrop shows", [](ProbedBoard& b) { b.centre().SetLocalPosition({10, 10, 0}); },
       {0, 0, 0}, [](ProbedBoard& b) { return &b.backdrop; }},
      {"an inactive cell lets the backdrop through", [](ProbedBoard& b) { b.centre().active = false; }, {0, 0, 0},
       [](ProbedBoard& b) { return &b.backdrop; }},
      {"an inactive board hides every cell", [](ProbedBoard& b) { b.board.active = false; }, {1, 1, 0},
       [](ProbedBoard& b) { return &b.backdrop; }},
      {"a cell on another layer is passed by",
       [](ProbedBoard& b) { b.hits.SetLayer(b.centre(), LayerMask::NameToLayer("UI")); }, {0, 0, 0},
       [](ProbedBoard& b) { return &b.backdrop; }},
      {"the board moved: its cells go with it", [](ProbedBoard& b) { b.board.SetLocalPosition({5, 0, 0}); }, {5, 0, 0},
       [](ProbedBoard& b) { return &b.centre(); }},
      {"the board shrunk to nothing", [](ProbedBoard& b) { b.board.SetLocalScale({0, 0, 1}); }, {0, 0, 0},
       [](ProbedBoard& b) { return &b.backdrop; }},
      {"a corner cell grown past the backdrop", [](ProbedBoard& b) { b.cells[0].SetLocalScale({3, 3, 1}); },
       {-2.2f, -2.2f, 0}, [](ProbedBoard& b) { return &b.cells[0]; }},
      {"a turned corner cell reaches past its square's side", [](ProbedBoard& b) { b.cells[8].localRotation = 45; },
       {1.6f, 1, 0}, [](ProbedBoard& b) { return &b.cells[8]; }},
      {"a cell far out, where floats are coarse", [](ProbedBoard& b) { b.centre().SetLocalPosition({1e7f, 1e7f, 0}); },
       {1e7f + 0.4f, 1e7f, 0}, [](ProbedBoard& b) { return &b.centre(); }},
      {"a cell squeezed thin and stretched long", [](ProbedBoard& b) { b.centre().SetLocalScale({1e-3f, 1e3f, 1}); },
       {0, 400, 0}, [](ProbedBoard& b) { return &b.centre(); }},
      {"a cell taken off and put back comes last",
       [](ProbedBoard& b) {
         b.hits.Remove(b.cells[0]);
         b.hits.Add(b.cells[0], b.grid, {5, 5, 0});
       },
       {1, 1, 0}, [](ProbedBoard& b) { return &b.cells[0]; }},
      {"a cell taken off is gone", [](ProbedBoard& b) { b.hits.Remove(b.centre()); }, {0, 0, 0},
       [](ProbedBoard& b) { return &b.backdrop; }},
      {"a box added after the index was built", [](ProbedBoard& b) { b.hits.Add(b.late, b.grid); }, {0, 0, 0},
       [](ProbedBoard& b) { return &b.late; }},
      {"a point that rounding takes in, just past a box's exact edge",
       [](ProbedBoard& b) {
         b.late.SetLocalPosition({498.5f, 731, 0});
         b.late.SetLocalScale({7.62926197f, 4.32804441f, 1});
         b.hits.Add(b.late, b.grid);
       },
       {502.314667f, 731, 0}, [](ProbedBoard& b) { return &b.late; }},
      {"a cell moved under another parent", [](ProbedBoard& b) { b.centre().SetParent(&b.elsewhere); }, {20, 0, 0},
       [](ProbedBoard& b) { return &b.centre(); }},
  };
  for (const Case& c : cases) {
    ProbedBoard board;
    c.change(board);
    const Collider2D* found = board.hits.OverlapPoint(c.probe, board.mask);
    EXPECT_EQ(found, Expected(board.hits, c.probe, board.mask)) << c.what;
    EXPECT_EQ(found != nullptr ? found->node : nullptr, c.expected(board)) << c.what;
  }
}

float Draw(Random& random, int low, int high) { return static_cast<float>(random.Range(low, high)) / 8.0f; }

// Four probes at random points, each checked against the answer from scratch.
void ProbeAndCompare(const HitTest& hits, Random& random, LayerMask mask, int round, int& hitsSeen) {
  for (int probe = 0; probe < 4; ++probe) {
    const Vec3 point{Draw(random, -24, 24), Draw(random, -24, 24), 0};
    const Collider2D* found = hits.OverlapPoint(point, mask);
    ASSERT_EQ(found, Expected(hits, point, mask)) << "round " << round << " at " << point.x << "," << point.y;
    hitsSeen += found != nullptr;
  }
}

// One random change to a node's placement or activity, or none.
void Change(SceneNode& node, Random& random) {
  switch (random.Range(0, 5)) {
    case 0:
      node.SetLocalPosition({Draw(random, -16, 16), Draw(random, -16, 16), 0});
      break;
    case 1:
      node.SetLocalScale({Draw(random, -4, 20), Draw(random, -4, 20), 1});  // 0 among them: a box shrunk to nothing
      break;
    case 2:
      node.localRotation = Draw(random, -720, 720);
      break;
    case 3:
      node.active = random.Range(0, 4) != 0;
      break;
    default:
      break;  // nothing changes: the kept answers stand
  }
}

// Probes keep what they worked out about each box between calls; whatever
// moves, turns, scales, changes parent or goes inactive between two probes,
// on the box's node or up its chain, is seen by the next.
TEST(HitTest, SeesEveryChangeMadeBetweenProbes) {
  std::array<SceneNode, 4> parents;
  std::vector<SceneNode> cells(12);
  parents[1].SetParent(&parents[0]);
  parents[2].SetParent(&parents[1]);
  parents[3].SetParent(&parents[2]);
  HitTest hits;
  const int grid = LayerMask::NameToLayer("Grid");
  const LayerMask mask = LayerMask::GetMask({"Grid"});
  for (std::size_t i = 0; i < cells.size(); ++i) {
    cells[i].SetParent(&parents[i % parents.size()]);  // chains of two to five nodes
    cells[i].SetLocalPosition({static_cast<float>(i % 4) - 1.5f, static_cast<float>(i / 4) - 1.0f, 0});
    hits.Add(cells[i], grid, {1.2f, 1.2f, 0});  // overlapping neighbours
  }
  Random random(11);
  int hitsSeen = 0;
  for (int round = 0; round < 3000; ++round) {
    const bool onParent = random.Range(0, 3) == 0;
    SceneNode& node = onParent ? parents[static_cast<std::size_t>(random.Range(0, 4))]
                               : cells[static_cast<std::size_t>(random.Range(0, 12))];
    if (!onParent && random.Range(0, 7) == 0) {
      node.SetParent(&parents[static_cast<std::size_t>(random.Range(0, 4))]);
    } else {
      Change(node, random);
    }
    ProbeAndCompare(hits, random, mask, round, hitsSeen);
    if (HasFatalFailure()) return;
  }
  EXPECT_GT(hitsSeen, 500) << "a fair share of the probes hit a box";
}

// A chain deeper than any kept is still followed to its root: a move of the
// root, or of a node halfway up, moves the box at its foot.
TEST(HitTest, SeesChangesFarUpADeepChain) {
  std::array<SceneNode, 12> chain;
  for (std::size_t i = 1; i < chain.size(); ++i) chain[i].SetParent(&chain[i - 1]);
  HitTest hits;
  hits.Add(chain.back(), LayerMask::NameToLayer("Grid"));
  const LayerMask mask = LayerMask::GetMask({"Grid"});
  EXPECT_EQ(NodeAt(hits, {0.2f, 0.2f, 0}, mask), &chain.back());
  chain[0].SetLocalPosition({5, 0, 0});
  EXPECT_EQ(NodeAt(hits, {0.2f, 0.2f, 0}, mask), nullptr);
  EXPECT_EQ(NodeAt(hits, {5.2f, 0.2f, 0}, mask), &chain.back());
  chain[6].SetLocalScale({4, 4, 1});
  EXPECT_EQ(NodeAt(hits, {6.8f, 1.8f, 0}, mask), &chain.back());
  chain[3].active = false;
  EXPECT_EQ(NodeAt(hits, {5.2f, 0.2f, 0}, mask), nullptr);
}

// Probes that stop early leave what they know of other boxes' parents
// unchecked; while they pass through many parents the list of parents is
// started again, and a box's parent that moved meanwhile is still seen to.
TEST(HitTest, SeesAMoveMadeWhileManyOtherParentsCameAndWent) {
  SceneNode still{"still parent"};
  SceneNode under{"under"};
  under.SetParent(&still);
  std::vector<SceneNode> passing(40);
  SceneNode wanderer{"wanderer"};
  wanderer.SetLocalPosition({10, 0, 0});
  HitTest hits;
  const int grid = LayerMask::NameToLayer("Grid");
  const LayerMask mask = LayerMask::GetMask({"Grid"});
  hits.Add(under, grid);
  hits.Add(wanderer, grid);  // probed first: a probe that hits it stops there
  EXPECT_EQ(NodeAt(hits, {0.2f, 0.2f, 0}, mask), &under);
  still.SetLocalPosition({3, 0, 0});
  for (SceneNode& parent : passing) {
    wanderer.SetParent(&parent);
    ASSERT_EQ(NodeAt(hits, {10.2f, 0.2f, 0}, mask), &wanderer);
  }
  EXPECT_EQ(NodeAt(hits, {0.2f, 0.2f, 0}, mask), nullptr);
  EXPECT_EQ(NodeAt(hits, {3.2f, 0.2f, 0}, mask), &under);
}

// Boxes share the chains above them, and what a probe learnt about a shared
// chain stands for every box under it: changes up a shared chain, parents
// rebuilt into other shapes (some deeper than anything kept), many parents
// over time, boxes taken off and put back and probes with other masks that
// pass some boxes by are all seen.
TEST(HitTest, SeesChangesToTheChainsBoxesShare) {
  std::array<SceneNode, 10> spine;  // a chain of ten when all linked
  std::vector<SceneNode> loose(40);  // parents hung off the spine
  std::vector<SceneNode> cells(12);
  for (std::size_t i = 1; i < spine.size(); ++i) spine[i].SetParent(&spine[i - 1]);
  Random random(23);
  const auto spineNode = [&] { return &spine[static_cast<std::size_t>(random.Range(0, 10))]; };
  for (SceneNode& parent : loose) parent.SetParent(spineNode());
  const auto anyParent = [&]() -> SceneNode* {
    return random.Range(0, 3) == 0 ? spineNode() : &loose[static_cast<std::size_t>(random.Range(0, 40))];
  };
  HitTest hits;
  const int grid = LayerMask::NameToLayer("Grid");
  const int ui = LayerMask::NameToLayer("UI");
  const LayerMask gridOnly = LayerMask::GetMask({"Grid"});
  const LayerMask both = LayerMask::GetMask({"Grid", "UI"});
  for (std::size_t i = 0; i < cells.size(); ++i) {
    cells[i].SetParent(&loose[i % 3]);  // most boxes under a few parents, as on a board
    cells[i].SetLocalPosition({static_cast<float>(i % 4) - 1.5f, static_cast<float>(i / 4) - 1.0f, 0});
    hits.Add(cells[i], grid, {1.2f, 1.2f, 0});
  }
  int hitsSeen = 0;
  for (int round = 0; round < 4000; ++round) {
    SceneNode& cell = cells[static_cast<std::size_t>(random.Range(0, 12))];
    switch (random.Range(0, 8)) {
      case 0:
        cell.SetParent(anyParent());
        break;
      case 1: {
        // A spine node moves up or down the spine, or off it: chains change shape and depth.
        const auto at = static_cast<std::size_t>(random.Range(1, 10));
        spine[at].SetParent(random.Range(0, 4) == 0 ? nullptr : &spine[static_cast<std::size_t>(random.Range(0, static_cast<int>(at)))]);
        break;
      }
      case 2:
        loose[static_cast<std::size_t>(random.Range(0, 40))].SetParent(spineNode());
        break;
      case 3:
        hits.SetLayer(cell, random.Range(0, 2) == 0 ? grid : ui);
        break;
      case 4:
        hits.Remove(cell);
        hits.Add(cell, grid, {1.2f, 1.2f, 0});
        break;
      case 5:
        Change(*spineNode(), random);
        break;
      case 6:
        Change(loose[static_cast<std::size_t>(random.Range(0, 3))], random);
        break;
      default:
        Change(cell, random);
        break;
    }
    ProbeAndCompare(hits, random, random.Range(0, 3) == 0 ? gridOnly : both, round, hitsSeen);
    if (HasFatalFailure()) return;
  }
  EXPECT_GT(hitsSeen, 500) << "a fair share of the probes hit a box";
}

}  // namespace
}  // namespace orchard
