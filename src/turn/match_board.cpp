#include "turn/match_board.h"

#include <algorithm>

#include "board/grid.h"
#include "turn/board_walk.h"

namespace orchard {

std::uint32_t MatchBoard::KeyOf(int index) const {
  return static_cast<std::size_t>(index) < size_ ? KeyOfPiece(PieceOf(CellAt(index))) : 0;
}

void MatchBoard::Forget() {
  if (!SameBoard()) Rebuild();
  allRead_ = false;
  ++epoch_;
}

void MatchBoard::ReadAll() {
  Forget();
  // Held locally: the tables do not move while they are read.
  const std::size_t size = size_;
  const std::unique_ptr<Grid>* cells = cells_.data();
  const int* reach = reach_.data();
  std::uint32_t* seen = seen_.data();
  std::uint8_t* withoutMatch = withoutMatch_.data();
  for (std::size_t index = 0; index < size; ++index) {
    const std::uint32_t key = KeyOfPiece(PieceOf(cells[index].get()));
    if (key == seen[index]) continue;
    seen[index] = key;
    const int* around = reach + index * kReach;
    for (std::size_t k = 0; k < kReach; ++k) withoutMatch[around[k]] = 0;
  }
  allRead_ = true;
}

bool MatchBoard::SameBoard() const {
  if (cells_.size() != size_) return false;
  return size_ == 0 || (cells_.front().get() == first_ && cells_.back()->gridPosition.column + 1 == width_);
}

int MatchBoard::SearchIndexOf(const Grid* cell) const {
  if (cell == nullptr) return static_cast<int>(size_);
  const auto found = std::find_if(cells_.begin(), cells_.end(), [cell](const auto& each) { return each.get() == cell; });
  return static_cast<int>(found - cells_.begin());
}

void MatchBoard::Rebuild() {
  size_ = cells_.size();
  first_ = size_ > 0 ? cells_.front().get() : nullptr;
  width_ = size_ > 0 ? cells_.back()->gridPosition.column + 1 : 0;
  const int nowhere = static_cast<int>(size_);
  neighbours_.assign((size_ + 1) * kDirections, nowhere);
  for (std::size_t index = 0; index < size_; ++index) {
    for (std::size_t dir = 0; dir < kDirections; ++dir) {
      neighbours_[index * kDirections + dir] = IndexOf(cells_[index]->GetGridInDir(static_cast<Direction>(dir)));
    }
  }
  reach_.assign(size_ * kReach, nowhere);
  for (std::size_t index = 0; index < size_; ++index) {
    int* around = &reach_[index * kReach];
    // Its own row of neighbours holds the cell itself, nowhere and the eight around it.
    std::copy_n(&neighbours_[index * kDirections], kDirections, around);
    around[kDirections] = static_cast<int>(index);
    std::size_t next = kDirections + 1;
    for (const Direction dir : {Direction::TOP, Direction::BOTTOM, Direction::LEFT, Direction::RIGHT}) {
      around[next++] = Neighbour(Neighbour(static_cast<int>(index), dir), dir);
    }
  }
  // Every read of the old board is stale, whatever the epoch.
  allRead_ = false;
  reads_.assign(size_ + 1, Read{});
  epoch_ = 0;
  seen_.assign(size_ + 1, 0);
  withoutMatch_.assign(size_ + 1 + sizeof(std::uint64_t), 0);
}

}  // namespace orchard
