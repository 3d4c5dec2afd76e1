// The short-lived effects: colour bursts where pieces clear, beams of the
// breakers, blasts of bombs and rainbows, rocket smoke and the bonus star.
#include <cmath>

#include "platform/sdl/art.h"
#include "platform/sdl/palette.h"

namespace orchard::sdl::art {
namespace {

constexpr float kPi = 3.14159265f;
constexpr char32_t kStarGlyph = U'\U0001F31F';

// Rays round the centre, `reach` cells long.
void Rays(const Art& art, int count, float inner, float reach, float width, Rgba color) {
  for (int ray = 0; ray < count; ++ray) {
    // Rays are evenly spaced from angle 0, which points right: eight of them stand 45 degrees
    // apart.
    const float angle = 2 * kPi * static_cast<float>(ray) / static_cast<float>(count);
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    // Both radii count from the centre, so 0.3 and 0.7 leave a visible ray 0.4 cells long.
    art.paint().Line({art.cx + c * inner * art.cell, art.cy + s * inner * art.cell},
                     {art.cx + c * reach * art.cell, art.cy + s * reach * art.cell}, width * art.cell, color);
  }
}

}  // namespace

void PaintBurst(const Art& art, TileData::TileColor color) {
  const Rgba tone = palette::FruitTone(color);
  art.paint().Glow(art.cx, art.cy, 0.25f * art.cell, 0.45f * art.cell, tone.WithAlpha(0.7f));
  Rays(art, 8, 0.3f, 0.7f, 0.07f, tone);
  // The same count gives the same angles, so these thinner, shorter white rays lie inside the
  // coloured ones as bright cores.
  Rays(art, 8, 0.32f, 0.6f, 0.03f, palette::kWhite);
  art.paint().FillCircle(art.cx, art.cy, 0.22f * art.cell, palette::kWhite.WithAlpha(0.9f));
}

// A band across the whole picture, soft at its sides: stretched along its
// length by the effect's scale.
void PaintBeam(const Art& art) {
  // The canvas width, not the cell, so the band reaches both ends of a picture wider than a cell.
  const auto side = static_cast<float>(art.canvas.width());
  // Eight translucent bands share a centre line, with half-heights from 0.42 down to about 0.05
  // cells. All eight overlap in the middle and only one reaches the rim, which makes the soft
  // fall-off.
  for (int step = 8; step >= 1; --step) {
    const float half = 0.42f * art.cell * static_cast<float>(step) / 8;
    art.paint().FillRoundedRect(0, art.cy - half, side, 2 * half, 0, Rgba{255, 236, 160, 40});
  }
  art.paint().FillRoundedRect(0, art.cy - 0.09f * art.cell, side, 0.18f * art.cell, 0, palette::kWhite);
}

void PaintBlast(const Art& art, float rings) {
  // The blast scales with the canvas; only the thickness of its rings follows the cell.
  const float reach = static_cast<float>(art.canvas.width()) / 2;
  art.paint().Glow(art.cx, art.cy, reach * 0.4f, reach * 0.55f, Rgba{255, 200, 80, 150});
  // The rings spread evenly up to 0.95 of the reach: three lie at 0.55, 0.75 and 0.95. A fraction
  // is cut off in the count but kept in the spacing, and below 1 the loop does not run, so zero is
  // never a divisor.
  for (int ring = 1; ring <= static_cast<int>(rings); ++ring) {
    art.paint().Ring(art.cx, art.cy, reach * (0.35f + 0.6f * static_cast<float>(ring) / rings), 0.06f * art.cell,
                     palette::kWhite.WithAlpha(0.8f));
  }
  art.paint().FillCircle(art.cx, art.cy, reach * 0.3f, Rgba{255, 250, 220, 230});
}

void PaintSmoke(const Art& art) {
  const Rgba puff{230, 220, 208, 230};
  // Offsets in cells from the centre, y downwards; the puffs overlap into one uneven cloud.
  for (const Point spot : {Point{-0.18f, 0.1f}, Point{0.16f, 0.12f}, Point{0.0f, -0.12f}, Point{0.02f, 0.22f}}) {
    art.paint().Glow(art.cx + spot.x * art.cell, art.cy + spot.y * art.cell, 0.16f * art.cell, 0.08f * art.cell,
                     puff);
  }
}

void PaintStar(const Art& art) {
  art.paint().Glow(art.cx, art.cy, 0.2f * art.cell, 0.25f * art.cell, palette::kGold.WithAlpha(0.6f));
  // Drawn without the dark shadow, as the golden glow already lies behind it.
  art.Glyph(kStarGlyph, 0.7f, 0.0f, 0.0f, false);
}

}  // namespace orchard::sdl::art
