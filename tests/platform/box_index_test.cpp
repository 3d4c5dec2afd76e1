// The buckets behind the hit test: which boxes a point's bucket lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "platform/box_index.h"

namespace orchard {
namespace {

// The candidates at a point among the first `count` boxes, highest first.
std::vector<std::size_t> ListAt(const BoxIndex& index, std::size_t count, Vec3 point) {
  std::vector<std::size_t> boxes;
  const BoxSet set = index.Candidates(point);
  for (std::size_t box = set.HighestBelow(count); box != BoxSet::kNone; box = set.HighestBelow(box)) boxes.push_back(box);
  return boxes;
}

BoxBounds Square(double x, double y, double half) { return {x - half, y - half, x + half, y + half}; }

// Every box whose bounds hold the point is listed, highest first, and a point
// no bounded box reaches lists only the boxes that reach everywhere.
TEST(BoxIndex, ListsEveryBoxWhoseBoundsHoldThePoint) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const std::vector<BoxBounds> boxes{
      Square(0, 0, 0.5),       // 0
      Square(1, 0, 0.5),       // 1: shares the edge x = 0.5 with box 0
      Square(0.25, 0, 2),      // 2: a big box over both
      BoxBounds::Nowhere(),    // 3: never listed
      BoxBounds::Everywhere(), // 4: always listed
      {3, 3, 3, 3},            // 5: a single point
  };
  BoxIndex index;
  index.Build(boxes);
  struct Case {
    const char* what;
    Vec3 point;
    std::vector<std::size_t> mustList;
    std::vector<std::size_t> mustNotList;
  };
  const std::vector<Case> cases{
      {"inside the first box", {0, 0, 0}, {4, 2, 0}, {3, 5}},
      {"on the shared edge", {0.5f, 0, 0}, {4, 2, 1, 0}, {3}},
      {"on the big box's corner", {2.25f, 2, 0}, {4, 2}, {3}},
      {"on the single point", {3, 3, 0}, {5, 4}, {3}},
      {"off the grid", {-10, 0, 0}, {4}, {0, 1, 2, 3, 5}},
      {"not a number", {nan, 0, 0}, {4}, {0, 1, 2, 3, 5}},
      {"infinitely far", {inf, -inf, 0}, {4}, {0, 1, 2, 3, 5}},
  };
  for (const Case& c : cases) {
    const std::vector<std::size_t> listed = ListAt(index, boxes.size(), c.point);
    for (std::size_t i = 1; i < listed.size(); ++i) EXPECT_GT(listed[i - 1], listed[i]) << c.what << ": highest first, once";
    for (std::size_t box : c.mustList) {
      EXPECT_NE(std::find(listed.begin(), listed.end(), box), listed.end()) << c.what << ": box " << box;
    }
    for (std::size_t box : c.mustNotList) {
      EXPECT_EQ(std::find(listed.begin(), listed.end(), box), listed.end()) << c.what << ": box " << box;
    }
  }
}

// Building again forgets the boxes of before; no boxes, or none bounded, list
// only what reaches everywhere.
TEST(BoxIndex, ABuildReplacesTheBoxesBefore) {
  using List = std::vector<std::size_t>;
  BoxIndex index;
  EXPECT_TRUE(ListAt(index, 1, {0, 0, 0}).empty()) << "nothing built yet";
  const std::vector<BoxBounds> first{Square(0, 0, 1), Square(5, 5, 1)};
  index.Build(first);
  EXPECT_EQ(ListAt(index, 2, {5, 5, 0}), List{1});
  const std::vector<BoxBounds> moved{Square(5, 5, 1), Square(0, 0, 1)};
  index.Build(moved);
  EXPECT_EQ(ListAt(index, 2, {5, 5, 0}), List{0});
  EXPECT_EQ(ListAt(index, 2, {0, 0, 0}), List{1});
  EXPECT_EQ(ListAt(index, 1, {0, 0, 0}), List{}) << "only boxes below the limit";
  const std::vector<BoxBounds> unbounded{BoxBounds::Nowhere(), BoxBounds::Everywhere()};
  index.Build(unbounded);
  EXPECT_EQ(ListAt(index, 2, {5, 5, 0}), List{1});
  index.Build({});
  EXPECT_TRUE(ListAt(index, 0, {0, 0, 0}).empty());
}

// Many boxes in a long row, more than the grid has buckets along it: each
// point still finds the boxes around it.
TEST(BoxIndex, AGridCappedInSizeStillListsEveryBoxThatHolds) {
  std::vector<BoxBounds> row;
  for (int i = 0; i < 500; ++i) row.push_back(Square(i, 0, 0.5));
  BoxIndex index;
  index.Build(row);
  for (int i = 0; i < 500; i += 7) {
    const std::vector<std::size_t> listed = ListAt(index, row.size(), {static_cast<float>(i), 0, 0});
    EXPECT_NE(std::find(listed.begin(), listed.end(), static_cast<std::size_t>(i)), listed.end()) << "box " << i;
    EXPECT_LT(listed.size(), 40u) << "a bucket holds a few boxes, not the row";
  }
}

}  // namespace
}  // namespace orchard
