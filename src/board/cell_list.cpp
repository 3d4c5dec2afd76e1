/*
 * Refills, empties and compacts the list while keeping each cell's noted place in step with its
 * slot.
 */
#include "board/cell_list.h"

#include <algorithm>

namespace orchard {

CellList& CellList::operator=(std::initializer_list<Grid*> cells) {
  clear();
  for (Grid* cell : cells) Add(cell);
  return *this;
}

void CellList::clear() {
  for (Grid* cell : slots_) {
    if (cell != nullptr) cell->*place_ = 0;
  }
  slots_.clear();
  count_ = 0;
}

// Works in place, as `kept` cannot overtake the reading: A, gap, B becomes A, B, and B's place
// goes from 3 to 2.
void CellList::Compact() {
  std::size_t kept = 0;
  for (Grid* cell : slots_) {
    if (cell == nullptr) continue;
    slots_[kept++] = cell;
    cell->*place_ = static_cast<std::uint32_t>(kept);
  }
  slots_.resize(kept);
}

bool operator==(const CellList& list, const std::vector<Grid*>& cells) {
  return list.size() == cells.size() && std::equal(cells.begin(), cells.end(), list.begin());
}

}  // namespace orchard
