#pragma once
// The pieces of the board's outline: outer corners and edges round the
// playable cells, inner corners in the holes.
#include "platform/scene_node.h"
#include "platform/vec3.h"

namespace orchard {

struct BorderData {
  enum class BorderType : int {
    BORDER_CORNER_TOP_LEFT = 0,
    BORDER_CORNER_TOP_RIGHT = 1,
    BORDER_CORNER_BOTTOM_RIGHT = 2,
    BORDER_CORNER_BOTTOM_LEFT = 3,
    INNER_CORNER_TOP_LEFT = 4,
    INNER_CORNER_TOP_RIGHT = 5,
    INNER_CORNER_BOTTOM_RIGHT = 6,
    INNER_CORNER_BOTTOM_LEFT = 7,
    BORDER_TOP = 8,
    BORDER_RIGHT = 9,
    BORDER_BOTTOM = 10,
    BORDER_LEFT = 11,
  };
  static constexpr int BORDER_TYPE_COUNT = 12;

  // Render layers: corners draw over lines.
  static constexpr int BORDER_LINE_LAYER = 19;
  static constexpr int CORNER_LAYER = 20;

  // Where a piece sits inside its cell and how it is drawn.
  struct Placement {
    Vec3 offset;
    Vec3 scale{1.0f, 1.0f, 1.0f};
    int layer = BORDER_LINE_LAYER;
  };
  static Placement PlacementOf(BorderType type);
};

class Border {
 public:
  BorderData::BorderType borderType = BorderData::BorderType::BORDER_TOP;
  // The piece's picture, placed in its cell's `borders` container.
  SceneNode render{"Border"};
};

}  // namespace orchard
