/*
 * Paints one named sprite onto a fresh square canvas sized for the current cell. Paint parses the
 * name, asks ExtentOf how many cells the picture spans, and lets PaintFamily hand the work to the
 * painter for that family. The extent travels back with the surface, so that whoever draws it can
 * scale it to the board.
 */
#include "platform/sdl/sprite_artist.h"

#include <algorithm>
#include <cmath>

#include "board/sugar_pictures.h"
#include "platform/sdl/art.h"
#include "platform/sdl/sprite_names.h"

namespace orchard::sdl {
namespace {

using TileType = TileData::TileType;

// Gives the side of the picture in cells. Most families are settled by the first switch; a Piece
// leaves it and is sized by its type, since marks and glows need room beyond the cell.
float ExtentOf(const SpriteName& sprite) {
  switch (sprite.family) {
    case SpriteFamily::Burst: return 1.6f;
    // Three cells each way round the rainbow.
    case SpriteFamily::NeighbourBlast: return 3.0f;
    // Two cells each way once drawn at the big fruit's scale.
    case SpriteFamily::BigFruit: return 2.0f / BIG_FRUIT_SCALE;
    case SpriteFamily::Piece: break;
    default: return 1.0f;
  }
  switch (sprite.type) {
    case TileType::row_breaker:
    case TileType::column_breaker:
    case TileType::x_breaker:
    case TileType::bomb_breaker:
    case TileType::x_rainbow:
    case TileType::bomb_rainbow:
      return 1.2f;
    case TileType::rainbow:
    case TileType::magnet:
      return 1.3f;
    default:
      return 1.0f;
  }
}

// Colours are read here without a check: ParseSpriteName returns a PieSlice, ColorMark or Burst
// only with its colour set, and a new way of making these names must keep to that.
void PaintFamily(const art::Art& art, const SpriteName& sprite) {
  switch (sprite.family) {
    case SpriteFamily::Piece: art::PaintPiece(art, sprite); break;
    case SpriteFamily::Rocket: art::PaintRocket(art, sprite); break;
    case SpriteFamily::Counted: art::PaintCounted(art, sprite); break;
    case SpriteFamily::Staged: art::PaintStaged(art, sprite); break;
    case SpriteFamily::SugarBlock: art::PaintSugarBlock(art, sprite.number); break;
    case SpriteFamily::PiePlate: art::PaintPiePlate(art, sprite.number); break;
    case SpriteFamily::PieSlice: art::PaintPieSlice(art, sprite.number, sprite.place, *sprite.color); break;
    case SpriteFamily::BigFruit: art::PaintBigFruit(art, sprite.number); break;
    case SpriteFamily::IceCage: art::PaintIceCage(art); break;
    case SpriteFamily::CowFigure: art::PaintCowFigure(art); break;
    case SpriteFamily::Honey: art::PaintHoney(art); break;
    case SpriteFamily::Cracker: art::PaintCracker(art, sprite.number); break;
    case SpriteFamily::Ice: art::PaintIce(art, sprite.number); break;
    case SpriteFamily::CellBackground: art::PaintCellBackground(art, sprite.number); break;
    case SpriteFamily::ColorMark: art::PaintColorMark(art, *sprite.color); break;
    case SpriteFamily::Border: art::PaintBorder(art, static_cast<BorderData::BorderType>(sprite.number)); break;
    case SpriteFamily::Burst: art::PaintBurst(art, *sprite.color); break;
    case SpriteFamily::Beam: art::PaintBeam(art); break;
    case SpriteFamily::BombBlast: art::PaintBlast(art, 2.0f); break;
    // The type carries the parsed difference between the two blasts: "bomb_rainbow_blast" gets 3,
    // "x_rainbow_blast" gets 2.
    case SpriteFamily::NeighbourBlast: art::PaintBlast(art, sprite.type == TileType::bomb_rainbow ? 3.0f : 2.0f); break;
    case SpriteFamily::Smoke: art::PaintSmoke(art); break;
    case SpriteFamily::Star: art::PaintStar(art); break;
  }
}

}  // namespace

PaintedSprite SpriteArtist::Paint(std::string_view name, int cellPixels) {
  const auto sprite = ParseSpriteName(name);
  if (!sprite) return {};
  const float extent = ExtentOf(*sprite);
  // A cell of 50 pixels and an extent of 1.3 give a side of 65. At least one pixel remains even
  // for a cell size of 0.
  const int side = std::max(1, static_cast<int>(std::lround(static_cast<float>(cellPixels) * extent)));
  Canvas canvas(side, side);
  const float middle = static_cast<float>(side) / 2;
  // The painters get the plain cell size, not the side, so a piece keeps its scale and the extra
  // canvas becomes a margin: (65 - 50) / 2 = 7.5 pixels on each side.
  PaintFamily({canvas, emoji_, static_cast<float>(cellPixels), middle, middle}, *sprite);
  return {canvas.Finish(), extent};
}

}  // namespace orchard::sdl
