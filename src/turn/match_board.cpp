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

void MatchBoard::ReadAll() { ReadFrom(0); }

void MatchBoard::ReadAgainAfter(int index) {
  const auto next = static_cast<std::size_t>(index) + 1;
  ReadFrom(next < size_ ? firstReadFrom_[next] : size_);
}

void MatchBoard::ReadFrom(std::size_t from) {
  // A board built anew has nothing read yet.
  if (!SameBoard()) from = 0;
  Forget();
  // Held locally: the tables do not move while they are read.
  const std::size_t size = size_;
  const std::unique_ptr<Grid>* cells = cells_.data();
  std::uint32_t* seen = seen_.data();
  for (std::size_t index = from; index < size; ++index) {
    const std::uint32_t key = KeyOfPiece(PieceOf(cells[index].get()));
    if (key == seen[index]) continue;
    seen[index] = key;
    // A piece that no longer joins anything makes no match anywhere.
    if (key != 0) ForgetAround(index);
  }
  allRead_ = from == 0;
}

void MatchBoard::ForgetAround(std::size_t index) {
  const std::uint64_t* around = &reach_[index * words_];
  for (std::size_t word = 0; word < words_; ++word) withoutMatch_[word] &= ~around[word];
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
  words_ = size_ / kWordBits + 1;
  reach_.assign(size_ * words_, 0);
  for (std::size_t index = 0; index < size_; ++index) {
    std::uint64_t* around = &reach_[index * words_];
    const auto reaches = [&](int cell) {
      const auto at = static_cast<std::size_t>(cell);
      around[at / kWordBits] |= std::uint64_t{1} << (at % kWordBits);
    };
    // Its own row of neighbours holds nowhere and the eight around it.
    for (std::size_t dir = 0; dir < kDirections; ++dir) reaches(neighbours_[index * kDirections + dir]);
    reaches(static_cast<int>(index));
    for (const Direction dir : {Direction::TOP, Direction::BOTTOM, Direction::LEFT, Direction::RIGHT}) {
      reaches(Neighbour(Neighbour(static_cast<int>(index), dir), dir));
    }
  }
  // A check reads the cell, its ten neighbours and the four two steps away
  // along the axes; nowhere is never read as read.
  firstReadFrom_.assign(size_ + 1, size_);
  for (std::size_t index = size_; index-- > 0;) {
    const int cell = static_cast<int>(index);
    std::size_t first = std::min(index, firstReadFrom_[index + 1]);
    for (std::size_t dir = 0; dir < kDirections; ++dir) {
      first = std::min(first, static_cast<std::size_t>(neighbours_[index * kDirections + dir]));
    }
    for (const Direction dir : {Direction::TOP, Direction::BOTTOM, Direction::LEFT, Direction::RIGHT}) {
      first = std::min(first, static_cast<std::size_t>(Neighbour(Neighbour(cell, dir), dir)));
    }
    firstReadFrom_[index] = first;
  }
  // Every read of the old board is stale, whatever the epoch.
  allRead_ = false;
  reads_.assign(size_ + 1, Read{});
  epoch_ = 0;
  seen_.assign(size_ + 1, 0);
  withoutMatch_.assign(words_, 0);
}

}  // namespace orchard
