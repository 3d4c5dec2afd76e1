/*
 * Checks the translation between level-file names and the enums for types, overlays and colours,
 * mostly by going there and back. Parsing is exact and reports an unknown name as an empty
 * optional, and blanks are removed beforehand by the separate TrimBlanks. A few values can be
 * written as a name but not read back, and the tests pin those exceptions.
 */
#include "board/tile_names.h"

#include <gtest/gtest.h>

#include "level/game_constants.h"

namespace orchard {
namespace {

using TileType = TileData::TileType;
using TileModifierType = TileData::TileModifierType;
using TileColor = TileData::TileColor;

TEST(TileNames, EveryTypeNameOfTheLevelVocabularyIsReadAndNothingElse) {
  // The shared vocabulary also lists the cage overlay and the two kinds only
  // combinations make; none of them is a type a file may give.
  for (const std::string_view name : GameConstants::TILE_TYPE_NAMES) {
    const bool typeName = name != "ice_cage" && name != "x_rainbow" && name != "bomb_rainbow";
    EXPECT_EQ(ParseTileType(name).has_value(), typeName) << name;
  }
  // Counting from 0 to TILE_TYPE_COUNT relies on the enum values being contiguous. Each type must
  // survive the trip to its name and back, except the two combination kinds, whose names must not
  // parse.
  for (int value = 0; value < TileData::TILE_TYPE_COUNT; ++value) {
    const auto type = static_cast<TileType>(value);
    const std::string_view name = TileTypeName(type);
    const bool named = type != TileType::x_rainbow && type != TileType::bomb_rainbow;
    EXPECT_EQ(ParseTileType(name), named ? std::optional(type) : std::nullopt) << name;
    if (named) {
      EXPECT_NE(std::find(GameConstants::TILE_TYPE_NAMES.begin(), GameConstants::TILE_TYPE_NAMES.end(), name),
                GameConstants::TILE_TYPE_NAMES.end())
          << name << " is missing from the level vocabulary";
    }
  }
}

TEST(TileNames, MuffinAliasesAndExactMatching) {
  // Four spellings give one type, so a muffin read as "muffs" is not written back under that
  // spelling.
  for (const char* alias : {"muffin", "muffins", "muff", "muffs"}) EXPECT_EQ(ParseTileType(alias), TileType::muffin);
  EXPECT_EQ(ParseTileType("Row_Breaker"), std::nullopt);
  EXPECT_EQ(ParseTileType("row_breaker "), std::nullopt) << "the caller trims";
  EXPECT_EQ(ParseTileType(""), std::nullopt);
}

TEST(TileNames, ModifiersAndColoursBothWays) {
  for (const std::string_view name : GameConstants::TILE_MODIFIER_NAMES) {
    const auto modifier = ParseTileModifierType(name);
    // Has to stop the test here, because the next line dereferences the optional.
    ASSERT_TRUE(modifier.has_value()) << name;
    EXPECT_EQ(TileModifierName(*modifier), name);
  }
  EXPECT_EQ(ParseTileModifierType("none"), std::nullopt) << "no file names the absence of an overlay";
  EXPECT_EQ(TileModifierName(TileModifierType::none), "none");

  for (int value = 0; value < TileData::TILE_COLOR_COUNT; ++value) {
    const auto color = static_cast<TileColor>(value);
    EXPECT_EQ(ParseTileColor(TileColorName(color)), color);
  }
  EXPECT_EQ(TileColorName(TileColor::honey), "honey");
  // "any" and "random" stand for no fixed colour, so the parser leaves the choice to its caller.
  // "Red" fails on its capital letter alone.
  for (const char* unresolved : {"any", "random", "random2", "Red", ""}) {
    EXPECT_EQ(ParseTileColor(unresolved), std::nullopt) << unresolved;
  }
}

TEST(TileNames, TrimBlanksTakesOnlyTheEnds) {
  EXPECT_EQ(TrimBlanks(" \t row_breaker \r\n"), "row_breaker");
  EXPECT_EQ(TrimBlanks("ice cage"), "ice cage");
  // Nothing but blanks shrinks to an empty name, which ParseTileType rejects.
  EXPECT_EQ(TrimBlanks("   "), "");
}

}  // namespace
}  // namespace orchard
