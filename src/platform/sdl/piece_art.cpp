// The pieces: fruit, specials with their marks, and the blockers.
#include <algorithm>
#include <array>

#include "platform/sdl/art.h"
#include "platform/sdl/palette.h"

namespace orchard::sdl::art {
namespace {

using TileType = TileData::TileType;

constexpr char32_t kRocketGlyph = U'\U0001F680';

// The cow stands on a meadow; its figure is the overlay.
void PaintMeadow(const Art& art) {
  // The order matters: the lighter green goes over the darker, and the flowers go over both.
  art.Square(0.06f, Rgba{111, 174, 63, 255}, 0.3f);
  art.Square(0.1f, Rgba{158, 211, 106, 255}, 0.26f);
  // Offsets are fractions of a cell from its centre: in a 100-pixel cell the first flower sits 25
  // left and 22 up, with a radius of 4.
  for (const Point flower : {Point{-0.25f, -0.22f}, Point{0.24f, -0.28f}, Point{0.28f, 0.2f}, Point{-0.2f, 0.26f}}) {
    art.paint().FillCircle(art.cx + flower.x * art.cell, art.cy + flower.y * art.cell, 0.04f * art.cell,
                           palette::kWhite);
  }
}

}  // namespace

// Each case paints from back to front, so marks such as arrows and rings come after the glyph. The
// plain fruit and the four breakers read sprite.color and need it set; the other cases don't touch
// it.
void PaintPiece(const Art& art, const SpriteName& sprite) {
  const float cell = art.cell;
  // The colour is dereferenced when the lambda is called, not here, so a piece without a colour
  // can pass this point.
  const auto glow = [&] {
    // The outermost circle has a radius of 0.3 + 0.2 = 0.5 cells and just reaches the cell's
    // edges. An opaque tone drops to alpha 128 here, and Glow then gives each layer 16.
    art.paint().Glow(art.cx, art.cy, 0.3f * cell, 0.2f * cell, palette::FruitTone(*sprite.color).WithAlpha(0.5f));
  };
  switch (sprite.type) {
    case TileType::match_object:
      art.Glyph(FruitGlyph(*sprite.color), 0.84f);
      return;
    case TileType::row_breaker:
      glow();
      art.Band(1.0f, 0.0f);
      art.Glyph(FruitGlyph(*sprite.color), 0.72f);
      art.Arrow(1.0f, 0.0f, 0.56f);
      art.Arrow(-1.0f, 0.0f, 0.56f);
      return;
    case TileType::column_breaker:
      glow();
      art.Band(0.0f, 1.0f);
      art.Glyph(FruitGlyph(*sprite.color), 0.72f);
      art.Arrow(0.0f, 1.0f, 0.56f);
      art.Arrow(0.0f, -1.0f, 0.56f);
      return;
    case TileType::x_breaker:
      glow();
      // 0.7071 is the cosine of 45 degrees, which keeps the diagonal directions at length one like
      // the row's and column's.
      art.Band(0.7071f, 0.7071f);
      art.Band(0.7071f, -0.7071f);
      art.Glyph(FruitGlyph(*sprite.color), 0.7f);
      art.DiagonalArrows();
      return;
    case TileType::bomb_breaker:
      art.paint().Glow(art.cx, art.cy, 0.36f * cell, 0.14f * cell, palette::kGold.WithAlpha(0.6f));
      art.Glyph(FruitGlyph(*sprite.color), 0.66f);
      art.BombRings();
      return;
    case TileType::rainbow:
      art.RainbowBall(0.4f);
      return;
    case TileType::x_rainbow:
      art.RainbowBall(0.36f);
      art.DiagonalArrows();
      return;
    case TileType::bomb_rainbow:
      art.RainbowBall(0.34f);
      art.BombRings();
      return;
    case TileType::magnet:
      art.paint().Glow(art.cx, art.cy, 0.34f * cell, 0.2f * cell, Rgba{255, 120, 150, 150});
      art.Glyph(KindGlyph(sprite.type), 0.76f);
      return;
    case TileType::cow:
      PaintMeadow(art);
      return;
    // A tile type added without a case of its own lands here, and KindGlyph has to know it.
    default:
      art.Glyph(KindGlyph(sprite.type), 0.84f);
      return;
  }
}

void PaintRocket(const Art& art, const SpriteName& sprite) {
  // The glyph flies to the upper right; a rocket's picture points up.
  art.Glyph(kRocketGlyph, 0.8f, 0.0f, 0.0f, true, -45.0f);
  // Puts a colour badge at the lower left. The white disc under the smaller coloured one leaves a
  // rim of 0.04 cells, 4 pixels in a 100-pixel cell.
  const float x = art.cx - 0.26f * art.cell;
  const float y = art.cy + 0.26f * art.cell;
  art.paint().FillCircle(x, y, 0.14f * art.cell, palette::kWhite);
  art.paint().FillCircle(x, y, 0.1f * art.cell, palette::FruitTone(*sprite.color));
}

void PaintCounted(const Art& art, const SpriteName& sprite) {
  art.Glyph(KindGlyph(sprite.type), 0.84f);
  // Drawn after the glyph so that the count stays on top of it.
  art.Pips(sprite.number);
}

void PaintStaged(const Art& art, const SpriteName& sprite) {
  art.Glyph(KindGlyph(sprite.type), 0.86f);
  // Fruit ripen on the bush, one more each stage.
  constexpr std::array<Point, 4> kFruitSpots{Point{-0.18f, -0.2f}, Point{0.17f, -0.12f}, Point{-0.04f, 0.0f},
                                             Point{0.2f, -0.32f}};
  // Keeps the index inside the table: a number of 0 still shows one fruit, and 7 shows four. The
  // table's order is the ripening order, so a later stage keeps the fruit of the earlier ones in
  // place.
  const int stage = std::clamp(sprite.number, 1, static_cast<int>(kFruitSpots.size()));
  for (int i = 0; i < stage; ++i) {
    const Point spot = kFruitSpots[static_cast<std::size_t>(i)];
    art.Glyph(FruitGlyph(*sprite.color), 0.3f, spot.x, spot.y, false);
  }
}

// PaintPiece leaves this glyph out of its cow case, so a whole cow needs both pictures, the meadow
// first.
void PaintCowFigure(const Art& art) { art.Glyph(KindGlyph(TileType::cow), 0.78f); }

}  // namespace orchard::sdl::art
