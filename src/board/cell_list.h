#pragma once
// Cells in the order they joined, each at most once. Each cell notes its
// place in the list, so joining and leaving need no search: a cell that
// leaves leaves a gap, and the gaps go when the list empties or when they
// outnumber the cells. Inline: every move of a piece joins and leaves.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <vector>

#include "board/grid.h"

namespace orchard {

class CellList {
 public:
  // Where a cell stands in a list: its place plus one, 0 while not listed.
  using Place = std::uint32_t Grid::*;

  // The listed cells, passing over the gaps.
  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = Grid*;
    using difference_type = std::ptrdiff_t;
    using pointer = Grid* const*;
    using reference = Grid*;
    Iterator() = default;
    Iterator(Grid* const* at, Grid* const* end) : at_(at), end_(end) { SkipGaps(); }
    Grid* operator*() const { return *at_; }
    Iterator& operator++() {
      ++at_;
      SkipGaps();
      return *this;
    }
    Iterator operator++(int) {
      Iterator before = *this;
      ++*this;
      return before;
    }
    friend bool operator==(Iterator a, Iterator b) { return a.at_ == b.at_; }

   private:
    void SkipGaps() {
      while (at_ != end_ && *at_ == nullptr) ++at_;
    }
    Grid* const* at_ = nullptr;
    Grid* const* end_ = nullptr;
  };

  explicit CellList(Place place) : place_(place) {}
  CellList(const CellList&) = delete;
  CellList& operator=(const CellList&) = delete;
  CellList& operator=(std::initializer_list<Grid*> cells);

  // At the back, unless it is listed already.
  void Add(Grid* cell) {
    if (cell->*place_ != 0) return;
    if (slots_.size() >= kCompactFrom && slots_.size() >= 2 * count_) Compact();
    slots_.push_back(cell);
    cell->*place_ = static_cast<std::uint32_t>(slots_.size());
    ++count_;
  }
  void Remove(Grid* cell) {
    const std::uint32_t place = cell->*place_;
    if (place == 0) return;
    cell->*place_ = 0;
    slots_[place - 1] = nullptr;
    if (--count_ == 0) slots_.clear();
  }
  bool Contains(const Grid* cell) const { return cell->*place_ != 0; }
  void clear();

  bool empty() const { return count_ == 0; }
  std::size_t size() const { return count_; }
  Iterator begin() const { return {slots_.data(), slots_.data() + slots_.size()}; }
  Iterator end() const { return {slots_.data() + slots_.size(), slots_.data() + slots_.size()}; }
  friend bool operator==(const CellList& list, const std::vector<Grid*>& cells);

 private:
  // Fewer slots than this are never compacted: a board's worth of gaps costs nothing.
  static constexpr std::size_t kCompactFrom = 128;
  // Closes the gaps, keeping the order.
  void Compact();

  Place place_;
  std::vector<Grid*> slots_;  // none where a cell left
  std::size_t count_ = 0;
};

}  // namespace orchard
