#pragma once
// Boxes bucketed by their world bounds on a coarse grid, so that a point
// probe looks at the few boxes whose bounds reach its bucket instead of
// every box.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/vec3.h"

namespace orchard {

// An axis-aligned world rectangle that holds every point a box can hold.
struct BoxBounds {
  double minX = 0.0, minY = 0.0, maxX = -1.0, maxY = -1.0;

  // A box that holds no point at all.
  static BoxBounds Nowhere() { return {}; }
  // A box whose reach cannot be bounded: any bounds not finite make it a
  // candidate for every point.
  static BoxBounds Everywhere();
  bool IsNowhere() const { return !(minX <= maxX && minY <= maxY); }
  bool IsFinite() const {
    return std::isfinite(minX) && std::isfinite(minY) && std::isfinite(maxX) && std::isfinite(maxY);
  }
  bool operator==(const BoxBounds&) const = default;
};

// The boxes of one bucket, a bit per box.
class BoxSet {
 public:
  static constexpr std::size_t kNone = SIZE_MAX;
  explicit BoxSet(const std::uint64_t* words) : words_(words) {}
  // The highest box in the set below `limit`, or kNone.
  std::size_t HighestBelow(std::size_t limit) const;

 private:
  const std::uint64_t* words_;
};

class BoxIndex {
 public:
  // Box i has bounds[i]. Replaces what was indexed before.
  void Build(std::span<const BoxBounds> bounds);
  // The boxes whose bounds may hold the point.
  BoxSet Candidates(Vec3 point) const;

 private:
  static constexpr int kMaxSide = 64;  // buckets along each axis, at most
  // A column or row of the grid; monotone in the coordinate, clamped to the grid.
  static int Slot(double at, double origin, double perUnit, int slots);

  double minX_ = 0.0, minY_ = 0.0, maxX_ = -1.0, maxY_ = -1.0;  // the grid's extent
  double columnsPerUnit_ = 0.0, rowsPerUnit_ = 0.0;
  int columns_ = 0, rows_ = 0;
  std::size_t words_ = 1;  // per set
  // The sets of every bucket, row by row, and after them the set of the
  // boxes that reach everywhere, which is also what any point off the grid gets.
  std::vector<std::uint64_t> sets_ = std::vector<std::uint64_t>(1, 0);
};

}  // namespace orchard
