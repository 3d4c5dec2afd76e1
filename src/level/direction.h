#pragma once
// Keypad-numbered neighbour directions: the opposite of d is 10 - d.
namespace orchard {

enum class Direction : int {
  UNKNOWN = 0,
  BOTTOM_LEFT = 1,
  BOTTOM = 2,
  BOTTOM_RIGHT = 3,
  LEFT = 4,
  CENTER = 5,
  RIGHT = 6,
  TOP_LEFT = 7,
  TOP = 8,
  TOP_RIGHT = 9,
};

}  // namespace orchard
