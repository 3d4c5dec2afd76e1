#include "board/tile_names.h"

#include <array>

namespace orchard {
namespace {

using TileType = TileData::TileType;
using TileModifierType = TileData::TileModifierType;
using TileColor = TileData::TileColor;

// In enumeration order.
constexpr std::array<std::string_view, TileData::TILE_TYPE_COUNT> kTypeNames{
    "empty",        "invisible_brick", "match_object", "sugar",       "bee",
    "ice_cube",     "muffin",          "cow",          "fountain",    "coconut_1",
    "coconut_2",    "yogurt_cup",      "yogurt",       "row_breaker", "column_breaker",
    "bomb_breaker", "rainbow",         "x_breaker",    "magnet",      "x_rainbow",
    "bomb_rainbow"};
// Made only by combinations, so no level file names them.
constexpr std::array<TileType, 2> kUnnamedTypes{TileType::x_rainbow, TileType::bomb_rainbow};
constexpr std::array<std::string_view, 3> kMuffinAliases{"muffins", "muff", "muffs"};

constexpr std::array<std::string_view, TileData::TILE_MODIFIER_COUNT> kModifierNames{"none", "ice_cage", "watermelon_O",
                                                                                     "watermelon_I", "color"};
constexpr std::array<std::string_view, TileData::TILE_COLOR_COUNT> kColorNames{"blue", "green",  "orange", "purple",
                                                                               "red",  "yellow", "honey"};

template <typename Enum, std::size_t N>
std::optional<Enum> Find(const std::array<std::string_view, N>& names, std::string_view name, std::size_t first) {
  for (std::size_t i = first; i < N; ++i) {
    if (names[i] == name) return static_cast<Enum>(i);
  }
  return std::nullopt;
}

template <std::size_t N>
std::string_view NameAt(const std::array<std::string_view, N>& names, int value) {
  return value >= 0 && static_cast<std::size_t>(value) < N ? names[static_cast<std::size_t>(value)]
                                                           : std::string_view{};
}

}  // namespace

std::optional<TileType> ParseTileType(std::string_view name) {
  for (const std::string_view alias : kMuffinAliases) {
    if (alias == name) return TileType::muffin;
  }
  const std::optional<TileType> type = Find<TileType>(kTypeNames, name, 0);
  for (const TileType unnamed : kUnnamedTypes) {
    if (type == unnamed) return std::nullopt;
  }
  return type;
}

std::optional<TileModifierType> ParseTileModifierType(std::string_view name) {
  // Index 0 is "none", which no file names.
  return Find<TileModifierType>(kModifierNames, name, 1);
}

std::optional<TileColor> ParseTileColor(std::string_view name) { return Find<TileColor>(kColorNames, name, 0); }

std::string_view TileTypeName(TileType type) { return NameAt(kTypeNames, static_cast<int>(type)); }

std::string_view TileModifierName(TileModifierType modifier) {
  return NameAt(kModifierNames, static_cast<int>(modifier));
}

std::string_view TileColorName(TileColor color) { return NameAt(kColorNames, static_cast<int>(color)); }

}  // namespace orchard
