#pragma once
// Cells in the order they joined, each at most once. A flag on the cell says
// whether it is listed, so joining and leaving need no search of the list.
#include <cstddef>
#include <initializer_list>
#include <vector>

namespace orchard {

class Grid;

class CellList {
 public:
  using Flag = bool Grid::*;
  explicit CellList(Flag flag) : flag_(flag) {}
  CellList(const CellList&) = delete;
  CellList& operator=(const CellList&) = delete;
  CellList& operator=(std::initializer_list<Grid*> cells);

  void Add(Grid* cell);  // at the back, unless it is listed already
  void Remove(Grid* cell);
  bool Contains(const Grid* cell) const;
  void clear();

  bool empty() const { return cells_.empty(); }
  std::size_t size() const { return cells_.size(); }
  std::vector<Grid*>::const_iterator begin() const { return cells_.begin(); }
  std::vector<Grid*>::const_iterator end() const { return cells_.end(); }
  friend bool operator==(const CellList& list, const std::vector<Grid*>& cells) { return list.cells_ == cells; }

 private:
  Flag flag_;
  std::vector<Grid*> cells_;
};

}  // namespace orchard
