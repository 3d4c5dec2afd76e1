// The layers under the pieces (honey, crackers, ice) and the cage over them.
#include <algorithm>
#include <array>

#include "platform/sdl/art.h"
#include "platform/sdl/palette.h"

namespace orchard::sdl::art {

void PaintHoney(const Art& art) {
  const float cell = art.cell;
  art.Square(0.04f, Rgba{236, 164, 36, 235});
  // Inset 0.05 cells further than the square below, which stays visible as a darker rim.
  art.Square(0.09f, Rgba{252, 196, 64, 235});
  // Drips along the bottom: they reach 0.48 cells below the centre, past the honey's edge at 0.46
  // but still inside the cell.
  for (const float x : {-0.28f, -0.02f, 0.22f}) {
    art.paint().FillCircle(art.cx + x * cell, art.cy + 0.4f * cell, 0.08f * cell, Rgba{236, 164, 36, 255});
  }
  art.paint().FillRoundedRect(art.cx - 0.32f * cell, art.cy - 0.34f * cell, 0.3f * cell, 0.08f * cell, 0.04f * cell,
                              palette::kWhite.WithAlpha(0.45f));
}

void PaintCracker(const Art& art, int strength) {
  const float cell = art.cell;
  // Each strength is a shade darker and one ring deeper.
  const std::array<Rgba, 3> edge{Rgba{214, 150, 84, 255}, Rgba{186, 116, 56, 255}, Rgba{150, 86, 40, 255}};
  const std::array<Rgba, 3> face{Rgba{244, 202, 140, 255}, Rgba{232, 178, 104, 255}, Rgba{210, 146, 78, 255}};
  // The clamp keeps the index within the three shades: a strength of 0 paints as 1, and 5 as 3.
  const auto level = static_cast<std::size_t>(std::clamp(strength, 1, 3) - 1);
  art.Square(0.03f, edge[level]);
  art.Square(0.08f, face[level]);
  // At strength 2 this mixed shade stays a filled panel; at 3 the next square covers its middle
  // and leaves a ring from 0.16 to 0.24 cells in.
  if (level >= 1) art.Square(0.16f, edge[level].Mix(face[level], 0.6f));
  if (level >= 2) art.Square(0.24f, face[level]);
  // Nine dots in a 3 x 3 grid, 0.26 cells apart, painted last so the squares do not hide them.
  for (int row = -1; row <= 1; ++row) {
    for (int column = -1; column <= 1; ++column) {
      art.paint().FillCircle(art.cx + 0.26f * cell * static_cast<float>(column),
                             art.cy + 0.26f * cell * static_cast<float>(row), 0.035f * cell, edge[level]);
    }
  }
}

void PaintIce(const Art& art, int strength) {
  const float cell = art.cell;
  // Counts from 1, unlike the cracker's index. The clamp also keeps the alphas below within a
  // byte: 150, 190 and 230 for the outer square, 130, 170 and 210 for the inner.
  const int level = std::clamp(strength, 1, 3);
  art.Square(0.03f, Rgba{150, 210, 245, static_cast<Uint8>(110 + 40 * level)});
  art.Square(0.09f, Rgba{210, 240, 255, static_cast<Uint8>(90 + 40 * level)});
  const Rgba frost = palette::kWhite.WithAlpha(0.8f);
  // Takes points and widths in cells, measured from the centre.
  const auto stroke = [&](Point from, Point to, float width) {
    art.paint().Line({art.cx + from.x * cell, art.cy + from.y * cell}, {art.cx + to.x * cell, art.cy + to.y * cell},
                     width * cell, frost);
  };
  stroke({-0.3f, -0.1f}, {-0.1f, -0.3f}, 0.05f);
  stroke({-0.3f, 0.08f}, {0.08f, -0.3f}, 0.03f);
  if (level >= 2) {
    // The two strokes meet at (0.12, 0.2) and read as one bent crack, kept at strength 3 as well.
    stroke({0.36f, 0.1f}, {0.12f, 0.2f}, 0.025f);
    stroke({0.12f, 0.2f}, {0.18f, 0.38f}, 0.025f);
  }
  if (level >= 3) art.paint().Ring(art.cx, art.cy, 0.3f * cell, 0.03f * cell, frost);
}

void PaintIceCage(const Art& art) {
  const float cell = art.cell;
  const float half = 0.44f * cell;
  const Rgba bar{214, 244, 255, 230};
  const Rgba edge{120, 190, 230, 230};
  // A faint sheet, so the piece under the cage stays visible.
  art.Square(0.06f, Rgba{180, 230, 255, 60});
  for (const float x : {-0.22f, 0.0f, 0.22f}) {
    // Each bar is a wide dark line with a narrower light one over it, which leaves an edge on both
    // sides.
    art.paint().Line({art.cx + x * cell, art.cy - half}, {art.cx + x * cell, art.cy + half}, 0.08f * cell, edge);
    art.paint().Line({art.cx + x * cell, art.cy - half}, {art.cx + x * cell, art.cy + half}, 0.045f * cell, bar);
  }
  // The rails come after the bars to cover their ends: a rail spans 0.36 to 0.48 cells from the
  // centre, and the bars stop at 0.44.
  for (const float y : {-0.42f, 0.42f}) {
    art.paint().FillRoundedRect(art.cx - half, art.cy + y * cell - 0.06f * cell, 2 * half, 0.12f * cell,
                                0.05f * cell, edge);
    art.paint().FillRoundedRect(art.cx - half + 0.02f * cell, art.cy + y * cell - 0.035f * cell,
                                2 * half - 0.04f * cell, 0.07f * cell, 0.03f * cell, bar);
  }
}

}  // namespace orchard::sdl::art
