#pragma once
// Room for the cells of one board in a single allocation: a board makes
// dozens of cells at once, and a cell is large. The cells stay owned one by
// one (deleting a cell gives its room back); the allocation goes with the
// last of them, or with the block when it made none.
#include <cstddef>
#include <memory>

namespace orchard {

class Grid;
class Session;

class CellBlock {
 public:
  explicit CellBlock(std::size_t capacity);
  ~CellBlock();
  CellBlock(const CellBlock&) = delete;
  CellBlock& operator=(const CellBlock&) = delete;

  // A new cell in the next free room; a cell on its own once the block is full.
  // Without pictures when not `drawn`.
  std::unique_ptr<Grid> NewGrid(Session& session, bool drawn = true);

  struct Storage;

 private:
  Storage* storage_;
};

}  // namespace orchard
