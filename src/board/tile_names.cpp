/*
 * Turns names from level files and spawn tables into enumeration values by searching name tables
 * kept in the enumerations' order. A name that fits nothing gives no value.
 */
#include "board/tile_names.h"

#include <array>

namespace orchard {
namespace {

using TileType = TileData::TileType;
using TileModifierType = TileData::TileModifierType;
using TileColor = TileData::TileColor;

// Made only by combinations, so no level file names them.
constexpr std::array<TileType, 2> kUnnamedTypes{TileType::x_rainbow, TileType::bomb_rainbow};
constexpr std::array<std::string_view, 3> kMuffinAliases{"muffins", "muff", "muffs"};

template <typename Enum, std::size_t N>
std::optional<Enum> Find(const std::array<std::string_view, N>& names, std::string_view name, std::size_t first) {
  // The index found is the enumeration's value: "bee" stands at 4 and so gives TileType::bee.
  // Reordering a table would change what its names mean.
  for (std::size_t i = first; i < N; ++i) {
    if (names[i] == name) return static_cast<Enum>(i);
  }
  return std::nullopt;
}

}  // namespace

std::optional<TileType> ParseTileType(std::string_view name) {
  for (const std::string_view alias : kMuffinAliases) {
    if (alias == name) return TileType::muffin;
  }
  const std::optional<TileType> type = Find<TileType>(kTileTypeNames, name, 0);
  // An unknown name has no value by now and equals neither of these, so it passes through
  // unchanged.
  for (const TileType unnamed : kUnnamedTypes) {
    if (type == unnamed) return std::nullopt;
  }
  return type;
}

std::optional<TileModifierType> ParseTileModifierType(std::string_view name) {
  // Index 0 is "none", which no file names.
  return Find<TileModifierType>(kTileModifierNames, name, 1);
}

std::optional<TileColor> ParseTileColor(std::string_view name) { return Find<TileColor>(kTileColorNames, name, 0); }

}  // namespace orchard
