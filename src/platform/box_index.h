#pragma once
// Boxes bucketed by their world bounds on a coarse grid, so that a point
// probe looks at the few boxes whose bounds reach its bucket instead of
// every box.
#include <cmath>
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

class BoxIndex {
 public:
  static constexpr std::uint32_t kEnd = UINT32_MAX;  // closes every list of candidates

  // Box i has bounds[i]. Replaces what was indexed before.
  void Build(std::span<const BoxBounds> bounds);
  // The boxes whose bounds may hold the point, highest index first, up to kEnd.
  const std::uint32_t* Candidates(Vec3 point) const;

 private:
  static constexpr int kMaxSide = 64;  // buckets along each axis, at most
  // The buckets a box's bounds reach.
  struct Reach {
    int firstColumn, lastColumn, firstRow, lastRow;
  };
  // A column or row of the grid; monotone in the coordinate, clamped to the grid.
  static int Slot(double at, double origin, double perUnit, int slots);
  Reach ReachOf(const BoxBounds& bounds) const;

  double minX_ = 0.0, minY_ = 0.0, maxX_ = -1.0, maxY_ = -1.0;  // the grid's extent
  double columnsPerUnit_ = 0.0, rowsPerUnit_ = 0.0;
  int columns_ = 0, rows_ = 0;
  std::vector<std::uint32_t> bucketStarts_;  // where each bucket's list starts in entries_
  std::vector<std::uint32_t> entries_;       // the lists, each closed by kEnd
  std::vector<std::uint32_t> everywhere_{kEnd};  // the candidates off the grid, closed by kEnd
  std::vector<Reach> reaches_;               // of each box, while building
};

}  // namespace orchard
