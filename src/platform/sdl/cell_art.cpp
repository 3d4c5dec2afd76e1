// The cells: backgrounds on the board's tray, colour marks, and the outline
// pieces, which lie just outside the playable cells.
#include <cmath>

#include "platform/sdl/art.h"
#include "platform/sdl/palette.h"

namespace orchard::sdl::art {
namespace {

using BorderType = BorderData::BorderType;

constexpr float kFrame = 0.09f;   // outline thickness, in cells
constexpr float kFillet = 0.12f;  // rounding of the outline's inside corners
constexpr float kPi = 3.14159265f;

// The tray shows between the rounded cells; it tiles without seams.
constexpr Rgba kTray{201, 138, 90, 255};
constexpr Rgba kFrameEdge{232, 170, 118, 255};

void Band(const Art& art, float x, float y, float width, float height) {
  art.paint().FillRoundedRect(x, y, width, height, 0.0f, palette::kFrame);
}

// An outer corner is a quarter disc in the square the two edges leave open.
void OuterCorner(const Art& art, int startDegrees) {
  art.paint().FillPie(art.cx, art.cy, kFrame * art.cell, startDegrees, startDegrees + 90, palette::kFrame);
}

// An inside corner gets a fillet; (sx, sy) points from the corner into the hole.
void InnerCorner(const Art& art, float sx, float sy) {
  const float t = kFrame * art.cell;
  const float r = kFillet * art.cell;
  const Point corner{art.cx + sx * t, art.cy + sy * t};
  const Point centre{corner.x + sx * r, corner.y + sy * r};
  std::vector<Point> fillet{corner};
  constexpr int kSteps = 12;
  for (int step = 0; step <= kSteps; ++step) {
    const float angle = kPi / 2 * static_cast<float>(step) / kSteps;
    fillet.push_back({centre.x - sx * r * std::sin(angle), centre.y - sy * r * std::cos(angle)});
  }
  art.paint().FillPolygon(fillet, palette::kFrame);
}

}  // namespace

void PaintCellBackground(const Art& art, int index) {
  art.Square(0.0f, kTray, 0.0f);
  const Rgba face = index % 2 == 0 ? palette::kCellLight : palette::kCellDark;
  const float side = 0.93f * art.cell;
  const float left = art.cx - side / 2;
  const float top = art.cy - side / 2;
  art.paint().FillRoundedRect(left, top + 0.02f * art.cell, side, side, 0.18f * art.cell, kFrameEdge);
  art.paint().FillRoundedRect(left, top, side, side, 0.18f * art.cell, face);
}

void PaintColorMark(const Art& art, TileData::TileColor color) {
  const Rgba tone = palette::FruitTone(color);
  art.Square(0.08f, tone.WithAlpha(0.28f), 0.16f);
  art.paint().Ring(art.cx, art.cy, 0.4f * art.cell, 0.06f * art.cell, tone.WithAlpha(0.85f));
}

void PaintBorder(const Art& art, BorderType type) {
  const float cell = art.cell;
  const float t = kFrame * cell;
  const float left = art.cx - cell / 2;
  const float top = art.cy - cell / 2;
  switch (type) {
    case BorderType::BORDER_TOP: Band(art, left, art.cy - t, cell, t); break;
    case BorderType::BORDER_BOTTOM: Band(art, left, art.cy, cell, t); break;
    case BorderType::BORDER_LEFT: Band(art, art.cx - t, top, t, cell); break;
    case BorderType::BORDER_RIGHT: Band(art, art.cx, top, t, cell); break;
    case BorderType::BORDER_CORNER_TOP_LEFT: OuterCorner(art, 180); break;
    case BorderType::BORDER_CORNER_TOP_RIGHT: OuterCorner(art, 270); break;
    case BorderType::BORDER_CORNER_BOTTOM_RIGHT: OuterCorner(art, 0); break;
    case BorderType::BORDER_CORNER_BOTTOM_LEFT: OuterCorner(art, 90); break;
    case BorderType::INNER_CORNER_TOP_LEFT: InnerCorner(art, 1.0f, 1.0f); break;
    case BorderType::INNER_CORNER_TOP_RIGHT: InnerCorner(art, -1.0f, 1.0f); break;
    case BorderType::INNER_CORNER_BOTTOM_RIGHT: InnerCorner(art, -1.0f, -1.0f); break;
    case BorderType::INNER_CORNER_BOTTOM_LEFT: InnerCorner(art, 1.0f, -1.0f); break;
  }
}

}  // namespace orchard::sdl::art
