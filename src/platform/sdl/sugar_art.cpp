// The sugar kinds: the sugar block, the fruit pie's plate and slices, and
// the big fruit that covers four cells.
#include <cmath>

#include "platform/sdl/art.h"
#include "platform/sdl/palette.h"

namespace orchard::sdl::art {
namespace {

constexpr char32_t kCandyGlyph = U'\U0001F36C';
constexpr char32_t kWatermelonGlyph = U'\U0001F349';
constexpr float kPieFilling = 0.34f;
constexpr float kPieCrust = 0.38f;
constexpr float kDegreesToRadians = 3.14159265f / 180.0f;

// Where slice `place` of `slices` starts, in the painter's degrees: clockwise from the top.
int SliceStart(int slices, int place) { return place * 360 / slices - 90; }

}  // namespace

void PaintSugarBlock(const Art& art, int hits) {
  art.Square(0.07f, Rgba{222, 150, 182, 255}, 0.2f);
  art.Square(0.11f, Rgba{255, 238, 246, 255}, 0.17f);
  art.Square(0.2f, Rgba{255, 250, 253, 255}, 0.12f);
  // Grains of sugar on its face.
  for (const Point grain : {Point{-0.22f, -0.2f}, Point{0.2f, -0.24f}, Point{-0.26f, 0.12f}, Point{0.25f, 0.1f},
                            Point{0.02f, -0.3f}}) {
    art.paint().FillCircle(art.cx + grain.x * art.cell, art.cy + grain.y * art.cell, 0.03f * art.cell,
                           Rgba{236, 176, 204, 255});
  }
  art.Glyph(kCandyGlyph, 0.5f, 0.0f, -0.02f);
  art.Pips(hits);
}

void PaintPiePlate(const Art& art, int slices) {
  const float cell = art.cell;
  art.paint().FillCircle(art.cx, art.cy + 0.03f * cell, 0.47f * cell, Rgba{0, 0, 0, 50});
  art.paint().FillCircle(art.cx, art.cy, 0.46f * cell, Rgba{214, 224, 236, 255});
  art.paint().FillCircle(art.cx, art.cy, 0.42f * cell, palette::kWhite);
  art.paint().FillCircle(art.cx, art.cy, kPieCrust * cell, Rgba{206, 140, 66, 255});
  art.paint().FillCircle(art.cx, art.cy, kPieFilling * cell, Rgba{252, 232, 190, 255});
  for (int place = 0; place < slices; ++place) {
    const float angle = static_cast<float>(SliceStart(slices, place)) * kDegreesToRadians;
    const Point rim{art.cx + std::cos(angle) * kPieCrust * cell, art.cy + std::sin(angle) * kPieCrust * cell};
    art.paint().Line({art.cx, art.cy}, rim, 0.035f * cell, Rgba{170, 104, 48, 255});
  }
}

void PaintPieSlice(const Art& art, int slices, int place, TileData::TileColor color) {
  const float cell = art.cell;
  const int start = SliceStart(slices, place);
  const int end = SliceStart(slices, place + 1);
  const Rgba tone = palette::FruitTone(color);
  art.paint().FillPie(art.cx, art.cy, kPieFilling * cell, start, end, tone);
  art.paint().FillPie(art.cx, art.cy, 0.25f * cell, start, end, tone.Mix(palette::kWhite, 0.35f));
  // The slice's fruit, so its colour is never the only clue.
  const float middle = static_cast<float>(start + end) / 2 * kDegreesToRadians;
  art.Glyph(FruitGlyph(color), 0.2f, std::cos(middle) * 0.2f, std::sin(middle) * 0.2f, false);
}

void PaintBigFruit(const Art& art, int hits) {
  art.paint().Glow(art.cx, art.cy, 0.9f * art.cell, 0.25f * art.cell, Rgba{120, 200, 90, 90});
  art.Glyph(kWatermelonGlyph, 2.2f);
  art.Pips(hits, 2.0f);
}

}  // namespace orchard::sdl::art
