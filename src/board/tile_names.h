#pragma once
// The names of piece kinds, overlays and colours as level files and spawn
// tables write them, both ways. Everything that reads or writes those names
// goes through these tables.
#include <array>
#include <optional>
#include <string_view>

#include "board/tile_data.h"
#include "platform/text.h"

namespace orchard {

// Exact, case-sensitive matches; callers trim first where the rules say so.
// "muffins", "muff" and "muffs" are muffins; x_rainbow and bomb_rainbow have
// no file name (only combinations make them).
std::optional<TileData::TileType> ParseTileType(std::string_view name);
// "none" is not a file name: a piece without overlay simply has none.
std::optional<TileData::TileModifierType> ParseTileModifierType(std::string_view name);
// The six fruit colours and "honey"; "any" and the random names are resolved
// by the spawner before they get here.
std::optional<TileData::TileColor> ParseTileColor(std::string_view name);

// In enumeration order.
inline constexpr std::array<std::string_view, TileData::TILE_TYPE_COUNT> kTileTypeNames{
    "empty",        "invisible_brick", "match_object", "sugar",       "bee",
    "ice_cube",     "muffin",          "cow",          "fountain",    "coconut_1",
    "coconut_2",    "yogurt_cup",      "yogurt",       "row_breaker", "column_breaker",
    "bomb_breaker", "rainbow",         "x_breaker",    "magnet",      "x_rainbow",
    "bomb_rainbow"};
inline constexpr std::array<std::string_view, TileData::TILE_MODIFIER_COUNT> kTileModifierNames{
    "none", "ice_cage", "watermelon_O", "watermelon_I", "color"};
inline constexpr std::array<std::string_view, TileData::TILE_COLOR_COUNT> kTileColorNames{
    "blue", "green", "orange", "purple", "red", "yellow", "honey"};

// The name at an enumeration's value; empty for a value outside it.
template <std::size_t N>
constexpr std::string_view EnumName(const std::array<std::string_view, N>& names, int value) {
  return value >= 0 && static_cast<std::size_t>(value) < N ? names[static_cast<std::size_t>(value)]
                                                           : std::string_view{};
}

// The enumeration's own names ("x_rainbow", "none", "honey" included).
// Inline: pictures, traces and reports name pieces all the time.
constexpr std::string_view TileTypeName(TileData::TileType type) {
  return EnumName(kTileTypeNames, static_cast<int>(type));
}
constexpr std::string_view TileModifierName(TileData::TileModifierType modifier) {
  return EnumName(kTileModifierNames, static_cast<int>(modifier));
}
constexpr std::string_view TileColorName(TileData::TileColor color) {
  return EnumName(kTileColorNames, static_cast<int>(color));
}

// Surrounding blanks (spaces, tabs, line breaks) removed.

}  // namespace orchard
