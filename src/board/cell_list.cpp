#include "board/cell_list.h"

#include <algorithm>

#include "board/grid.h"

namespace orchard {

CellList& CellList::operator=(std::initializer_list<Grid*> cells) {
  clear();
  for (Grid* cell : cells) Add(cell);
  return *this;
}

void CellList::Add(Grid* cell) {
  if (cell->*flag_) return;
  cell->*flag_ = true;
  cells_.push_back(cell);
}

void CellList::Remove(Grid* cell) {
  if (!(cell->*flag_)) return;
  cell->*flag_ = false;
  cells_.erase(std::find(cells_.begin(), cells_.end(), cell));
}

bool CellList::Contains(const Grid* cell) const { return cell->*flag_; }

void CellList::clear() {
  for (Grid* cell : cells_) cell->*flag_ = false;
  cells_.clear();
}

}  // namespace orchard
