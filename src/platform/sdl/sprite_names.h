#pragma once
// What a sprite name asks the window to draw. The board names its pictures
// ("match_object_red", "muffin_2", "ice_3" ...) by the rules of
// board/tile_pictures.h and board/sugar_pictures.h; this reads a name back
// into a kind of picture with its colour and number, so the art can be painted.
#include <optional>
#include <string_view>

#include "board/tile_data.h"

namespace orchard::sdl {

enum class SpriteFamily {
  Piece,      // a single-image piece kind, or a fruit or breaker of a colour
  Rocket,     // "rocket_<colour>"
  Counted,    // "<kind>_<count>": a muffin's layers
  Staged,     // "<kind>_<colour>_<stage>": a bush's growth
  SugarBlock,  // "sugar_<hits>"
  PiePlate,    // "sugar_C<slices>": the fruit pie's plate
  PieSlice,    // "sugar_C<slices>_<place>_<colour>": one filled slice; `place` counts round the plate
  BigFruit,    // "waterMelon_<hits>": the whole 2x2 fruit
  IceCage,    // the cage over a caged piece
  CowFigure,  // the cow's figure over its meadow
  Honey,
  Cracker,    // "cracker_<strength>"
  Ice,        // "ice_<strength>"
  CellBackground,  // "grid_background_<index>"
  ColorMark,       // "grid_color_<colour>"
  Border,          // an outline piece; `number` is its BorderData::BorderType
  Burst,           // "burst_<colour>": where a piece clears
  Beam,            // a breaker's beam, stretched by its node's scale
  BombBlast,       // "bomb_blast", scaled to the blast's size
  NeighbourBlast,  // "<kind>_blast" round an x or bomb rainbow
  Smoke,
  Star,            // the end-of-level bonus star
};

struct SpriteName {
  SpriteFamily family = SpriteFamily::Piece;
  TileData::TileType type = TileData::TileType::empty;
  std::optional<TileData::TileColor> color;
  int number = 0;
  int place = 0;

  bool operator==(const SpriteName&) const = default;
};

// None for a name the window has no art for.
std::optional<SpriteName> ParseSpriteName(std::string_view name);

}  // namespace orchard::sdl
