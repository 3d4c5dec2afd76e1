/*
 * Draws the marks shared by the sprite painters, with shapes given in cells, scaled by `cell` and
 * placed about (cx, cy), so one set of numbers serves any picture size. Font pictures go from a
 * code point through the emoji font to the canvas's DrawSurface; shapes go through the canvas's
 * painter. The methods leave Art's fields unchanged and only add paint, so the order of calls is
 * back to front: rims, glows and shadows come before what must cover them.
 */
#include "platform/sdl/art.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/sdl/palette.h"

namespace orchard::sdl::art {
namespace {

// The glyphs are a little wider than tall.
constexpr float kGlyphAspect = 128.0f / 136.0f;

}  // namespace

char32_t FruitGlyph(TileData::TileColor color) {
  using TileColor = TileData::TileColor;
  switch (color) {
    case TileColor::blue: return U'\U0001FAD0';    // blueberries
    case TileColor::green: return U'\U0001F34F';   // green apple
    case TileColor::orange: return U'\U0001F34A';  // tangerine
    case TileColor::purple: return U'\U0001F347';  // grapes
    case TileColor::red: return U'\U0001F353';     // strawberry
    case TileColor::yellow: return U'\U0001F34C';  // banana
    case TileColor::honey: return U'\U0001F36F';   // honey pot
  }
  // Only a value matching no case gets here; the red apple is used by no case above.
  return U'\U0001F34E';
}

char32_t KindGlyph(TileData::TileType type) {
  using TileType = TileData::TileType;
  switch (type) {
    case TileType::bee: return U'\U0001F41D';
    case TileType::ice_cube: return U'\U0001F9CA';
    case TileType::yogurt_cup: return U'\U0001F368';
    case TileType::yogurt: return U'\U0001F366';
    case TileType::magnet: return U'\U0001F9F2';
    case TileType::coconut_1: return U'\U0001F965';
    case TileType::coconut_2: return U'\U0001F379';
    case TileType::muffin: return U'\U0001F9C1';
    case TileType::fountain: return U'\U0001F333';
    case TileType::cow: return U'\U0001F42E';
    default: return 0;
  }
}

void Art::Glyph(char32_t codePoint, float size, float dx, float dy, bool shadow, float degrees) const {
  SDL_Surface* glyph = emoji.Glyph(codePoint);
  // A glyph the font cannot supply leaves the picture as it was.
  if (glyph == nullptr) return;
  const float width = size * cell;
  // Height follows from width: size 0.7 in a 100-pixel cell gives 70 wide and about 66 high.
  const float height = width * kGlyphAspect;
  const float x = cx + dx * cell - width / 2;
  const float y = cy + dy * cell - height / 2;
  // The shadow is the same glyph tinted black and shifted down 0.04 cells; it must be drawn first
  // so the glyph covers all but its lower edge.
  if (shadow) canvas.DrawSurface(glyph, x, y + 0.04f * cell, width, height, {0, 0, 0, 70}, degrees);
  canvas.DrawSurface(glyph, x, y, width, height, {255, 255, 255, 255}, degrees);
}

// The direction must have unit length, since it scales both the distance and the head. With (1,
// 0), distance 0.56 and a 100-pixel cell, the tip is at cx + 56, the base at cx + 32 and the base
// corners 15 above and below cy.
void Art::Arrow(float dirX, float dirY, float distance) const {
  const float length = 0.24f * cell;
  const float half = 0.15f * cell;
  const Point tip{cx + dirX * distance * cell, cy + dirY * distance * cell};
  const Point base{tip.x - dirX * length, tip.y - dirY * length};
  // `grow` moves the tip forward and the base corners back and sideways, so the larger ink head
  // drawn first shows as a rim round the white one.
  const auto head = [&](float grow) {
    const float side = half + grow;
    return std::vector<Point>{{tip.x + dirX * grow, tip.y + dirY * grow},
                              {base.x - dirY * side - dirX * grow, base.y + dirX * side - dirY * grow},
                              {base.x + dirY * side - dirX * grow, base.y - dirX * side - dirY * grow}};
  };
  paint().FillPolygon(head(0.045f * cell), palette::kInk.WithAlpha(0.85f));
  paint().FillPolygon(head(0.0f), palette::kWhite);
}

void Art::DiagonalArrows() const {
  // About 1/√2, which keeps the diagonal directions at unit length.
  constexpr float kDiagonal = 0.7071f;
  for (const float x : {-kDiagonal, kDiagonal}) {
    for (const float y : {-kDiagonal, kDiagonal}) Arrow(x, y, 0.56f);
  }
}

void Art::Band(float dirX, float dirY) const {
  // Half the band's length: the lines run this far both ways from the centre, and the narrower
  // second one makes the middle denser than the sides.
  const float reach = 0.42f * cell;
  paint().Line({cx - dirX * reach, cy - dirY * reach}, {cx + dirX * reach, cy + dirY * reach}, 0.24f * cell,
               palette::kWhite.WithAlpha(0.5f));
  paint().Line({cx - dirX * reach, cy - dirY * reach}, {cx + dirX * reach, cy + dirY * reach}, 0.12f * cell,
               palette::kWhite.WithAlpha(0.7f));
}

void Art::RainbowBall(float radius) const {
  using TileColor = TileData::TileColor;
  paint().Glow(cx, cy, radius * cell, 0.2f * cell, Rgba{255, 240, 190, 200});
  const std::array<TileColor, 6> order{TileColor::red,   TileColor::orange, TileColor::yellow,
                                       TileColor::green, TileColor::blue,   TileColor::purple};
  for (std::size_t i = 0; i < order.size(); ++i) {
    // Six sectors of 60 degrees close the circle: red spans -90 to -30, and purple ends at 270,
    // where red began.
    const int start = static_cast<int>(i) * 60 - 90;
    paint().FillPie(cx, cy, radius * cell, start, start + 60, palette::FruitTone(order[i]));
  }
  paint().Ring(cx, cy, radius * cell, 0.05f * cell, palette::kWhite);
  paint().FillCircle(cx, cy, 0.12f * cell, palette::kWhite.WithAlpha(0.9f));
  paint().FillCircle(cx - 0.13f * cell, cy - 0.14f * cell, 0.07f * cell, palette::kWhite.WithAlpha(0.7f));
}

void Art::BombRings() const {
  paint().Ring(cx, cy, 0.5f * cell, 0.06f * cell, palette::kGoldDeep);
  paint().Ring(cx, cy, 0.49f * cell, 0.035f * cell, palette::kGold);
  paint().Ring(cx, cy, 0.4f * cell, 0.025f * cell, palette::kWhite.WithAlpha(0.8f));
  for (int corner = 0; corner < 4; ++corner) {
    // The constants approximate π/4 and π/2, so the dots sit at 45, 135, 225 and 315 degrees on
    // the outer ring, about 0.35 cells from the centre along each axis.
    const float angle = 0.785f + 1.571f * static_cast<float>(corner);
    paint().FillCircle(cx + std::cos(angle) * 0.5f * cell, cy + std::sin(angle) * 0.5f * cell, 0.05f * cell,
                       palette::kWhite);
  }
}

void Art::Pips(int count, float scale) const {
  constexpr int kPerRow = 5;
  // A count of zero or less draws nothing; more than ten draws ten.
  count = std::clamp(count, 0, 2 * kPerRow);
  const float unit = scale * cell;
  const float gap = 0.14f * unit;
  // Past a row's worth, the rest sit in a second row above the first.
  for (int row = 0; row * kPerRow < count; ++row) {
    // A count of 7 gives rows of 5 and 2. At scale 1 in a 100-pixel cell the first row starts at
    // cx - 28, 38 below the centre; the second starts at cx - 7, 24 below it.
    const int inRow = std::min(kPerRow, count - row * kPerRow);
    const float left = cx - gap * static_cast<float>(inRow - 1) / 2;
    const float y = cy + 0.38f * unit - gap * static_cast<float>(row);
    for (int i = 0; i < inRow; ++i) {
      const float x = left + gap * static_cast<float>(i);
      paint().FillCircle(x, y, 0.055f * unit, palette::kInk);
      paint().FillCircle(x, y, 0.035f * unit, palette::kWhite);
    }
  }
}

void Art::Square(float inset, Rgba color, float radius) const {
  // The inset comes off both sides: 0.08 leaves a square 0.84 cells wide.
  const float side = (1.0f - 2 * inset) * cell;
  paint().FillRoundedRect(cx - side / 2, cy - side / 2, side, side, radius * cell, color);
}

}  // namespace orchard::sdl::art
