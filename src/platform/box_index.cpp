/*
 * Build sorts boxes into grid buckets as bit sets, and Candidates picks the one set a point needs.
 * HighestBelow then walks that set from high index to low, each result serving as the next limit.
 * Candidates are judged by bounds alone, so a caller still has to test the box itself.
 */
#include "platform/box_index.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace orchard {

BoxBounds BoxBounds::Everywhere() {
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  return {-kInfinity, -kInfinity, kInfinity, kInfinity};
}

std::size_t BoxSet::HighestBelow(std::size_t limit) const {
  if (limit == 0) return kNone;
  const std::size_t last = limit - 1;
  std::size_t word = last / 64;
  // Masks off boxes at or above the limit: for 70, last is 69, and a shift of 58 keeps bits 0 to 5
  // of word 1, boxes 64 to 69. The limit must not exceed the bits the set holds.
  std::uint64_t bits = words_[word] & (~std::uint64_t{0} >> (63 - last % 64));
  while (bits == 0) {
    if (word == 0) return kNone;
    bits = words_[--word];
  }
  return word * 64 + 63 - static_cast<std::size_t>(std::countl_zero(bits));
}

int BoxIndex::Slot(double at, double origin, double perUnit, int slots) {
  const double slot = (at - origin) * perUnit;
  // Written as a negation so that NaN also lands in slot 0 and never reaches the cast. The far
  // edge computes to exactly `slots`, hence the clamp below.
  if (!(slot > 0.0)) return 0;
  if (slot >= slots) return slots - 1;
  return static_cast<int>(slot);
}

void BoxIndex::Build(std::span<const BoxBounds> bounds) {
  double widths = 0.0;
  double heights = 0.0;
  std::size_t bounded = 0;
  // With no finite box the extent stays inverted, and no point passes the grid test in Candidates.
  minX_ = minY_ = std::numeric_limits<double>::infinity();
  maxX_ = maxY_ = -std::numeric_limits<double>::infinity();
  for (const BoxBounds& box : bounds) {
    if (box.IsNowhere() || !box.IsFinite()) continue;
    minX_ = std::min(minX_, box.minX);
    minY_ = std::min(minY_, box.minY);
    maxX_ = std::max(maxX_, box.maxX);
    maxY_ = std::max(maxY_, box.maxY);
    widths += box.maxX - box.minX;
    heights += box.maxY - box.minY;
    ++bounded;
  }
  // Buckets half a typical box wide, a quarter box off the boxes' edges: boxes
  // laid edge to edge share no bucket with more than one neighbour per side,
  // and a point at a box's centre has that box alone.
  const auto fit = [&](double& low, double& high, double sizes, double& perUnit) {
    const double half = sizes / static_cast<double>(bounded) / 2.0;
    // Without extent along an axis one slot is enough: a scale of 0 makes Slot return 0 for every
    // coordinate.
    if (!(half > 0.0) || !(high - low > 0.0)) {
      perUnit = 0.0;
      return 1;
    }
    low -= half / 2.0;
    // Ten unit boxes from 0 to 10 give half 0.5, low -0.25, 21 slots and high 10.25. The first box
    // covers slots 0 to 2, the second 2 to 4. At the cap of kMaxSide the buckets grow wider
    // instead.
    const int slots = static_cast<int>(std::clamp(std::ceil((high - low) / half), 1.0, static_cast<double>(kMaxSide)));
    high = std::max(high, low + slots * half);
    perUnit = slots / (high - low);
    return slots;
  };
  columns_ = bounded > 0 ? fit(minX_, maxX_, widths, columnsPerUnit_) : 0;
  rows_ = bounded > 0 ? fit(minY_, maxY_, heights, rowsPerUnit_) : 0;

  // At least one word, so that a lookup in an empty index still has a set to read.
  words_ = std::max<std::size_t>(1, (bounds.size() + 63) / 64);
  const auto buckets = static_cast<std::size_t>(columns_ * rows_);
  sets_.assign((buckets + 1) * words_, 0);
  for (std::size_t i = 0; i < bounds.size(); ++i) {
    const BoxBounds& box = bounds[i];
    if (box.IsNowhere()) continue;
    const std::size_t word = i / 64;
    const std::uint64_t bit = std::uint64_t{1} << (i % 64);
    if (!box.IsFinite()) {
      // Set in every bucket and in the extra last set, so a lookup reads a single set.
      for (std::size_t bucket = 0; bucket <= buckets; ++bucket) sets_[bucket * words_ + word] |= bit;
      continue;
    }
    const int firstColumn = Slot(box.minX, minX_, columnsPerUnit_, columns_);
    const int lastColumn = Slot(box.maxX, minX_, columnsPerUnit_, columns_);
    const int lastRow = Slot(box.maxY, minY_, rowsPerUnit_, rows_);
    for (int row = Slot(box.minY, minY_, rowsPerUnit_, rows_); row <= lastRow; ++row) {
      std::uint64_t* set = &sets_[static_cast<std::size_t>(row * columns_ + firstColumn) * words_ + word];
      for (int column = firstColumn; column <= lastColumn; ++column, set += words_) *set |= bit;
    }
  }
}

BoxSet BoxIndex::Candidates(Vec3 point) const {
  const double x = point.x;
  const double y = point.y;
  // A point off the grid (or not a number) reaches only the boxes that reach everywhere.
  std::size_t bucket = static_cast<std::size_t>(columns_ * rows_);
  if (x >= minX_ && x <= maxX_ && y >= minY_ && y <= maxY_) {
    bucket = static_cast<std::size_t>(Slot(y, minY_, rowsPerUnit_, rows_) * columns_ + Slot(x, minX_, columnsPerUnit_, columns_));
  }
  // The result points into sets_, so the next Build invalidates it.
  return BoxSet(&sets_[bucket * words_]);
}

}  // namespace orchard
