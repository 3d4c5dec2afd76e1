#include "board/cell_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "board/grid.h"
#include "platform/random.h"
#include "platform/session.h"

namespace orchard {
namespace {

class CellListTest : public ::testing::Test {
 protected:
  // More cells than a list keeps gaps for, so that its gaps are closed on the way.
  static constexpr int kCells = 300;

  CellListTest() {
    for (int i = 0; i < kCells; ++i) cells.push_back(std::make_unique<Grid>(session, false));
  }
  Grid* Cell(int i) { return cells[static_cast<std::size_t>(i)].get(); }

  Session session;
  std::vector<std::unique_ptr<Grid>> cells;
};

// What the list must hold: the cells in the order they (last) joined.
void ExpectSame(const CellList& list, const std::vector<Grid*>& expected) {
  ASSERT_EQ(list.size(), expected.size());
  EXPECT_EQ(list.empty(), expected.empty());
  EXPECT_TRUE(list == expected);
  const std::vector<Grid*> walked(list.begin(), list.end());
  EXPECT_EQ(walked, expected);
}

TEST_F(CellListTest, KeepsTheJoiningOrderThroughLeavesRejoinsAndClosedGaps) {
  CellList list(&Grid::inProcessingGrids);
  std::vector<Grid*> expected;
  Random random(7);
  for (int step = 0; step < 5000; ++step) {
    // Mostly joins early on, mostly leaves later, so the list both grows past
    // its gap allowance and empties.
    const bool join = random.Range(0, 100) < (step % 1000 < 600 ? 70 : 25);
    Grid* cell = Cell(random.Range(0, kCells));
    const auto listed = std::find(expected.begin(), expected.end(), cell);
    if (join) {
      list.Add(cell);
      if (listed == expected.end()) expected.push_back(cell);
    } else {
      list.Remove(cell);
      if (listed != expected.end()) expected.erase(listed);
    }
    EXPECT_EQ(list.Contains(cell), join) << "step " << step;
    ExpectSame(list, expected);
    if (HasFatalFailure()) return;
  }
}

TEST_F(CellListTest, ListsOnTheSameCellsAreApartAndClearForgetsItsCells) {
  CellList processing(&Grid::inProcessingGrids);
  CellList empty(&Grid::inEmptyGrids);
  processing = {Cell(0), Cell(1), Cell(2), Cell(1)};
  empty = {Cell(2), Cell(0)};
  processing.Remove(Cell(0));
  ExpectSame(processing, {Cell(1), Cell(2)});
  ExpectSame(empty, {Cell(2), Cell(0)});

  empty.clear();
  ExpectSame(empty, {});
  EXPECT_FALSE(empty.Contains(Cell(2)));
  // A cell a clear let go joins again at the back.
  empty.Add(Cell(1));
  empty.Add(Cell(2));
  ExpectSame(empty, {Cell(1), Cell(2)});
  ExpectSame(processing, {Cell(1), Cell(2)});
}

}  // namespace
}  // namespace orchard
