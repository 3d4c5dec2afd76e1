#include "platform/box_index.h"

#include <algorithm>
#include <limits>

namespace orchard {

BoxBounds BoxBounds::Everywhere() {
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  return {-kInfinity, -kInfinity, kInfinity, kInfinity};
}

int BoxIndex::Slot(double at, double origin, double perUnit, int slots) {
  const double slot = (at - origin) * perUnit;
  if (!(slot > 0.0)) return 0;
  if (slot >= slots) return slots - 1;
  return static_cast<int>(slot);
}

BoxIndex::Reach BoxIndex::ReachOf(const BoxBounds& bounds) const {
  if (bounds.IsNowhere()) return {0, -1, 0, -1};
  if (!bounds.IsFinite()) return {0, columns_ - 1, 0, rows_ - 1};
  return {Slot(bounds.minX, minX_, columnsPerUnit_, columns_), Slot(bounds.maxX, minX_, columnsPerUnit_, columns_),
          Slot(bounds.minY, minY_, rowsPerUnit_, rows_), Slot(bounds.maxY, minY_, rowsPerUnit_, rows_)};
}

void BoxIndex::Build(std::span<const BoxBounds> bounds) {
  everywhere_.clear();
  double widths = 0.0;
  double heights = 0.0;
  std::size_t bounded = 0;
  minX_ = minY_ = std::numeric_limits<double>::infinity();
  maxX_ = maxY_ = -std::numeric_limits<double>::infinity();
  for (std::size_t i = bounds.size(); i-- > 0;) {
    const BoxBounds& box = bounds[i];
    if (box.IsNowhere()) continue;
    if (!box.IsFinite()) {
      everywhere_.push_back(static_cast<std::uint32_t>(i));
      continue;
    }
    minX_ = std::min(minX_, box.minX);
    minY_ = std::min(minY_, box.minY);
    maxX_ = std::max(maxX_, box.maxX);
    maxY_ = std::max(maxY_, box.maxY);
    widths += box.maxX - box.minX;
    heights += box.maxY - box.minY;
    ++bounded;
  }
  everywhere_.push_back(kEnd);
  // Buckets half a typical box wide, a quarter box off the boxes' edges: boxes
  // laid edge to edge share no bucket with more than one neighbour per side,
  // and a point at a box's centre has that box alone.
  const auto fit = [&](double& low, double& high, double sizes, double& perUnit) {
    const double half = sizes / static_cast<double>(bounded) / 2.0;
    if (!(half > 0.0) || !(high - low > 0.0)) {
      perUnit = 0.0;
      return 1;
    }
    low -= half / 2.0;
    const int slots = static_cast<int>(std::clamp(std::ceil((high - low) / half), 1.0, static_cast<double>(kMaxSide)));
    high = std::max(high, low + slots * half);
    perUnit = slots / (high - low);
    return slots;
  };
  columns_ = bounded > 0 ? fit(minX_, maxX_, widths, columnsPerUnit_) : 0;
  rows_ = bounded > 0 ? fit(minY_, maxY_, heights, rowsPerUnit_) : 0;

  // Count each bucket's boxes, then lay the lists out, each closed by kEnd;
  // boxes go in from the highest index down, the order probes look in.
  const auto buckets = static_cast<std::size_t>(columns_ * rows_);
  bucketStarts_.assign(buckets, 0);
  reaches_.resize(bounds.size());
  for (std::size_t i = 0; i < bounds.size(); ++i) {
    const Reach reach = ReachOf(bounds[i]);
    reaches_[i] = reach;
    for (int row = reach.firstRow; row <= reach.lastRow; ++row) {
      for (int column = reach.firstColumn; column <= reach.lastColumn; ++column) {
        ++bucketStarts_[static_cast<std::size_t>(row * columns_ + column)];
      }
    }
  }
  std::uint32_t end = 0;
  for (std::uint32_t& bucket : bucketStarts_) {
    end += bucket;
    bucket = end++;  // at the list's kEnd for now
  }
  entries_.assign(end, kEnd);
  // Each list fills from its end backwards, lowest box first: the highest
  // ends up first, and each bucket's mark moves back to where its list starts.
  for (std::size_t i = 0; i < bounds.size(); ++i) {
    const Reach& reach = reaches_[i];
    for (int row = reach.firstRow; row <= reach.lastRow; ++row) {
      for (int column = reach.firstColumn; column <= reach.lastColumn; ++column) {
        entries_[--bucketStarts_[static_cast<std::size_t>(row * columns_ + column)]] = static_cast<std::uint32_t>(i);
      }
    }
  }
}

const std::uint32_t* BoxIndex::Candidates(Vec3 point) const {
  const double x = point.x;
  const double y = point.y;
  // A point off the grid (or not a number) reaches no bounded box.
  if (!(x >= minX_ && x <= maxX_ && y >= minY_ && y <= maxY_)) return everywhere_.data();
  const int column = Slot(x, minX_, columnsPerUnit_, columns_);
  const int row = Slot(y, minY_, rowsPerUnit_, rows_);
  return entries_.data() + bucketStarts_[static_cast<std::size_t>(row * columns_ + column)];
}

}  // namespace orchard
