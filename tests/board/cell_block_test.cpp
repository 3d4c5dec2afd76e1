#include "board/cell_block.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "board/grid.h"
#include "platform/session.h"

namespace orchard {
namespace {

// The sanitizer build catches a room freed twice, a block freed under a live
// cell, or a block that is never freed.
TEST(CellBlock, CellsOutliveTheBlockAndGoInAnyOrder) {
  Session session;
  std::vector<std::unique_ptr<Grid>> cells;
  {
    CellBlock block(3);
    for (int i = 0; i < 3; ++i) cells.push_back(block.NewGrid(session));
  }
  // One allocation, room after room.
  const auto* first = reinterpret_cast<const std::byte*>(cells[0].get());
  const auto* second = reinterpret_cast<const std::byte*>(cells[1].get());
  const auto* third = reinterpret_cast<const std::byte*>(cells[2].get());
  EXPECT_EQ(second - first, third - second);
  EXPECT_GE(static_cast<std::size_t>(second - first), sizeof(Grid));
  cells[1].reset();
  cells[1] = std::make_unique<Grid>(session);
  cells.erase(cells.begin());
  cells.clear();
}

TEST(CellBlock, AFullBlockMakesCellsOnTheirOwnAndAnUnusedOneFreesItself) {
  Session session;
  std::unique_ptr<Grid> inBlock;
  std::unique_ptr<Grid> alone;
  {
    CellBlock block(1);
    inBlock = block.NewGrid(session);
    alone = block.NewGrid(session);
    CellBlock unused(4);
  }
  ASSERT_NE(alone, nullptr);
  EXPECT_NE(alone.get(), inBlock.get());
  inBlock.reset();
  alone.reset();
}

}  // namespace
}  // namespace orchard
