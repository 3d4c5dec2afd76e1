/*
 * Reads a picture name back into a family with its type, colour and numbers. ParseSpriteName first
 * tries names that stand as a whole, then the pie names, and last cuts the name at its final
 * underscore and passes the front part to WithNumber or WithColor, depending on what the tail is.
 * A helper that does not recognise its part returns none, and the caller passes that on.
 */
#include "platform/sdl/sprite_names.h"

#include <charconv>

#include "board/border_painter.h"
#include "board/sugar_pictures.h"
#include "board/tile_names.h"
#include "board/tile_overlay_picture.h"
#include "board/tile_pictures.h"
#include "level/game_constants.h"

namespace orchard::sdl {
namespace {

using TileType = TileData::TileType;

// Every kind by its enumeration name, the kinds no level file names included.
std::optional<TileType> TypeNamed(std::string_view name) {
  for (int value = 0; value < TileData::TILE_TYPE_COUNT; ++value) {
    const auto type = static_cast<TileType>(value);
    if (TileTypeName(type) == name) return type;
  }
  return std::nullopt;
}

// False for a name that is no kind at all, so a true result also means that the optional may be
// read.
bool DrawnAs(std::optional<TileType> type, TilePicture picture) { return type && PictureOf(*type) == picture; }

// Accepts text only if all of it is a number: "12" and "-1" pass, while "2x" and an empty text do
// not.
std::optional<int> Number(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// "base_last" split at the last underscore.
bool SplitLast(std::string_view name, std::string_view& base, std::string_view& last) {
  const std::size_t cut = name.rfind('_');
  // Both parts must have text, so "ice", "_ice" and "ice_" are refused and the outputs stay
  // untouched.
  if (cut == std::string_view::npos || cut == 0 || cut + 1 == name.size()) return false;
  base = name.substr(0, cut);
  last = name.substr(cut + 1);
  return true;
}

constexpr std::string_view kCellBackground = "grid_background";
constexpr std::string_view kColorMark = "grid_color";

std::optional<SpriteName> Border(std::string_view name) {
  // The index in the painter's list becomes `number`, which the artist casts back to a BorderType,
  // so the list must follow the order of that enumeration.
  static const BorderPainter painter;
  for (std::size_t type = 0; type < painter.borderSprite.size(); ++type) {
    if (painter.borderSprite[type] == name) {
      return SpriteName{SpriteFamily::Border, TileType::empty, std::nullopt, static_cast<int>(type)};
    }
  }
  return std::nullopt;
}

// Handles names that end in a number. Fixed names and counted kinds are matched on the whole base;
// what is left can only be a staged kind, whose base still holds a colour.
std::optional<SpriteName> WithNumber(std::string_view base, int number) {
  if (base == kCellBackground) return SpriteName{SpriteFamily::CellBackground, TileType::empty, {}, number};
  if (DrawnAs(TypeNamed(base), TilePicture::ByCount)) {
    return SpriteName{SpriteFamily::Counted, *TypeNamed(base), std::nullopt, number};
  }
  if (base == SUGAR_BLOCK_PICTURE) return SpriteName{SpriteFamily::SugarBlock, TileType::sugar, {}, number};
  if (base == BIG_FRUIT_PICTURE) return SpriteName{SpriteFamily::BigFruit, TileType::sugar, {}, number};
  if (base == GameConstants::CRACKER_LAYER_NAME) return SpriteName{SpriteFamily::Cracker, TileType::empty, {}, number};
  if (base == GameConstants::ICE_LAYER_NAME) return SpriteName{SpriteFamily::Ice, TileType::empty, {}, number};
  std::string_view kind;
  std::string_view colorName;
  // Second cut, for "<kind>_<colour>_<stage>": the stage is already gone, so the last part is now
  // the colour and the rest must be a kind drawn by stage.
  if (!SplitLast(base, kind, colorName) || !DrawnAs(TypeNamed(kind), TilePicture::ByStage)) return std::nullopt;
  const auto color = ParseTileColor(colorName);
  if (!color) return std::nullopt;
  return SpriteName{SpriteFamily::Staged, *TypeNamed(kind), color, number};
}

// Handles names that end in a colour: three fixed bases, then a kind that is drawn by colour, as
// in "match_object_red".
std::optional<SpriteName> WithColor(std::string_view base, TileData::TileColor color) {
  if (base == "rocket") return SpriteName{SpriteFamily::Rocket, TileType::empty, color, 0};
  if (base == kColorMark) return SpriteName{SpriteFamily::ColorMark, TileType::empty, color, 0};
  if (base == "burst") return SpriteName{SpriteFamily::Burst, TileType::empty, color, 0};
  const auto type = TypeNamed(base);
  if (!DrawnAs(type, TilePicture::ByColor)) return std::nullopt;
  return SpriteName{SpriteFamily::Piece, *type, color, 0};
}

std::optional<int> PieSlices(std::string_view text) {
  const auto slices = Number(text);
  // A pie comes in two sizes only; any other count makes the name unknown.
  if (!slices || (*slices != PIE_FEW_SLICES && *slices != PIE_MANY_SLICES)) return std::nullopt;
  return slices;
}

// "sugar_C<slices>" and "sugar_C<slices>_<place>_<colour>".
std::optional<SpriteName> Pie(std::string_view name) {
  if (!name.starts_with(PIE_PICTURE)) return std::nullopt;
  const std::string_view rest = name.substr(PIE_PICTURE.size());
  const std::size_t cut = rest.find('_');
  // Without an underscore `cut` is npos, and substr then takes the whole rest, which is the
  // plate's form.
  const auto slices = PieSlices(rest.substr(0, cut));
  if (!slices) return std::nullopt;
  if (cut == std::string_view::npos) return SpriteName{SpriteFamily::PiePlate, TileType::sugar, {}, *slices};
  std::string_view place;
  std::string_view colorName;
  if (!SplitLast(rest.substr(cut + 1), place, colorName)) return std::nullopt;
  const auto index = Number(place);
  const auto color = ParseTileColor(colorName);
  // Places run from 0 to slices - 1. The lower bound is needed because Number accepts a minus
  // sign.
  if (!index || *index < 0 || *index >= *slices || !color || *color == TileData::TileColor::honey) return std::nullopt;
  return SpriteName{SpriteFamily::PieSlice, TileType::sugar, color, *slices, *index};
}

}  // namespace

// Order matters: whole names come before the split, since many of them contain underscores of
// their own, as "bomb_blast" does.
std::optional<SpriteName> ParseSpriteName(std::string_view name) {
  if (name == ICE_CAGE_PICTURE) return SpriteName{SpriteFamily::IceCage};
  if (name == COW_FIGURE_PICTURE) return SpriteName{SpriteFamily::CowFigure, TileType::cow};
  if (name == GameConstants::HONEY_LAYER_NAME) return SpriteName{SpriteFamily::Honey};
  if (auto border = Border(name)) return border;
  if (name == "beam") return SpriteName{SpriteFamily::Beam};
  if (name == "bomb_blast") return SpriteName{SpriteFamily::BombBlast};
  if (name == "smoke") return SpriteName{SpriteFamily::Smoke};
  if (name == "star") return SpriteName{SpriteFamily::Star};
  if (name == "x_rainbow_blast") return SpriteName{SpriteFamily::NeighbourBlast, TileType::x_rainbow};
  if (name == "bomb_rainbow_blast") return SpriteName{SpriteFamily::NeighbourBlast, TileType::bomb_rainbow};
  if (const auto type = TypeNamed(name); DrawnAs(type, TilePicture::Single)) return SpriteName{SpriteFamily::Piece, *type};
  // Tried before the split below, because a slice also ends in a colour and WithColor would look
  // for a kind named by everything in front of it.
  if (auto pie = Pie(name)) return pie;
  std::string_view base;
  std::string_view last;
  if (!SplitLast(name, base, last)) return std::nullopt;
  // "muffin_2" gives the base "muffin" and the number 2. A numeric tail settles the matter: if
  // WithNumber finds nothing, the colour is not tried.
  if (const auto number = Number(last)) return WithNumber(base, *number);
  if (const auto color = ParseTileColor(last)) return WithColor(base, *color);
  return std::nullopt;
}

}  // namespace orchard::sdl
