/*
 * Looks up where an outline piece sits in its cell, measured from the middle with y upward, and
 * which layer draws it. Inner corners share the placement of the outer corner on the same side.
 */
#include "board/border.h"

namespace orchard {
namespace {

using BorderType = BorderData::BorderType;

// Corners sit on the cell's corners, edges on the middle of its sides.
constexpr float kHalf = 0.5f;

}  // namespace

// The top right corner gives (0.5, 0.5) on layer 20; the top edge gives (0, 0.5) on layer 19.
// There is no default case, so compilers can warn about a type left out.
BorderData::Placement BorderData::PlacementOf(BorderType type) {
  switch (type) {
    case BorderType::BORDER_CORNER_TOP_LEFT:
    case BorderType::INNER_CORNER_TOP_LEFT:
      return {{-kHalf, kHalf, 0.0f}, {1.0f, 1.0f, 1.0f}, CORNER_LAYER};
    case BorderType::BORDER_CORNER_TOP_RIGHT:
    case BorderType::INNER_CORNER_TOP_RIGHT:
      return {{kHalf, kHalf, 0.0f}, {1.0f, 1.0f, 1.0f}, CORNER_LAYER};
    case BorderType::BORDER_CORNER_BOTTOM_RIGHT:
    case BorderType::INNER_CORNER_BOTTOM_RIGHT:
      return {{kHalf, -kHalf, 0.0f}, {1.0f, 1.0f, 1.0f}, CORNER_LAYER};
    case BorderType::BORDER_CORNER_BOTTOM_LEFT:
    case BorderType::INNER_CORNER_BOTTOM_LEFT:
      return {{-kHalf, -kHalf, 0.0f}, {1.0f, 1.0f, 1.0f}, CORNER_LAYER};
    case BorderType::BORDER_TOP:
      return {{0.0f, kHalf, 0.0f}, {1.0f, 1.0f, 1.0f}, BORDER_LINE_LAYER};
    case BorderType::BORDER_RIGHT:
      return {{kHalf, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, BORDER_LINE_LAYER};
    case BorderType::BORDER_BOTTOM:
      return {{0.0f, -kHalf, 0.0f}, {1.0f, 1.0f, 1.0f}, BORDER_LINE_LAYER};
    case BorderType::BORDER_LEFT:
      return {{-kHalf, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, BORDER_LINE_LAYER};
  }
  return {};
}

}  // namespace orchard
