#pragma once

namespace orchard {

// The kind of a piece: type, overlay, colour and a kind-specific counter
// (hit points of blockers, layers of a muffin, stage of a bush ...).
struct TileData {
  // Lower-case on purpose: the values are the level-file names.
  enum class TileType : int {
    empty = 0,
    invisible_brick = 1,
    match_object = 2,
    sugar = 3,
    bee = 4,
    ice_cube = 5,
    muffin = 6,
    cow = 7,
    fountain = 8,
    coconut_1 = 9,
    coconut_2 = 10,
    yogurt_cup = 11,
    yogurt = 12,
    row_breaker = 13,
    column_breaker = 14,
    bomb_breaker = 15,
    rainbow = 16,
    x_breaker = 17,
    magnet = 18,
    x_rainbow = 19,
    bomb_rainbow = 20,
  };
  static constexpr int TILE_TYPE_COUNT = 21;

  enum class TileModifierType : int { none = 0, ice_cage = 1, watermelon_O = 2, watermelon_I = 3, color = 4 };
  static constexpr int TILE_MODIFIER_COUNT = 5;

  enum class TileColor : int { blue = 0, green = 1, orange = 2, purple = 3, red = 4, yellow = 5, honey = 6 };
  static constexpr int TILE_COLOR_COUNT = 7;

  TileType tileType = TileType::empty;
  TileModifierType tileModifierType = TileModifierType::none;
  TileColor tileColor = TileColor::blue;
  int data = 0;

  TileData() = default;
  TileData(TileType type, TileColor color) : tileType(type), tileColor(color) {}
  TileData(TileType type, TileModifierType modifier, TileColor color, int data)
      : tileType(type), tileModifierType(modifier), tileColor(color), data(data) {}

  bool operator==(const TileData&) const = default;
};

}  // namespace orchard
