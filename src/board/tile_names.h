#pragma once
// The names of piece kinds, overlays and colours as level files and spawn
// tables write them, both ways. Everything that reads or writes those names
// goes through these tables.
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

// The enumeration's own names ("x_rainbow", "none", "honey" included).
std::string_view TileTypeName(TileData::TileType type);
std::string_view TileModifierName(TileData::TileModifierType modifier);
std::string_view TileColorName(TileData::TileColor color);

// Surrounding blanks (spaces, tabs, line breaks) removed.

}  // namespace orchard
