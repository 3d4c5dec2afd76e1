#include "board/border_painter.h"

#include "board/grid.h"

namespace orchard {
namespace {

using BorderType = BorderData::BorderType;

// A corner is drawn where the cell has none of the three neighbours round it.
bool HasNone(const Grid& grid, Direction a, Direction b, Direction c) {
  return !grid.HasGridInDir(a) && !grid.HasGridInDir(b) && !grid.HasGridInDir(c);
}

bool HasBoth(const Grid& grid, Direction a, Direction b) { return grid.HasGridInDir(a) && grid.HasGridInDir(b); }

}  // namespace

void BorderPainter::CreateBorders(const std::vector<std::unique_ptr<Grid>>& gridList) {
  for (const auto& grid : gridList) CreateBorder(*grid);
}

void BorderPainter::CreateBorder(Grid& grid) {
  using D = Direction;
  if (grid.IsHole()) {
    if (HasBoth(grid, D::LEFT, D::TOP)) AddBorder(grid, BorderType::INNER_CORNER_TOP_LEFT);
    if (HasBoth(grid, D::RIGHT, D::TOP)) AddBorder(grid, BorderType::INNER_CORNER_TOP_RIGHT);
    if (HasBoth(grid, D::RIGHT, D::BOTTOM)) AddBorder(grid, BorderType::INNER_CORNER_BOTTOM_RIGHT);
    if (HasBoth(grid, D::LEFT, D::BOTTOM)) AddBorder(grid, BorderType::INNER_CORNER_BOTTOM_LEFT);
    return;
  }
  if (HasNone(grid, D::LEFT, D::TOP_LEFT, D::TOP)) AddBorder(grid, BorderType::BORDER_CORNER_TOP_LEFT);
  if (HasNone(grid, D::RIGHT, D::TOP_RIGHT, D::TOP)) AddBorder(grid, BorderType::BORDER_CORNER_TOP_RIGHT);
  if (HasNone(grid, D::RIGHT, D::BOTTOM_RIGHT, D::BOTTOM)) AddBorder(grid, BorderType::BORDER_CORNER_BOTTOM_RIGHT);
  if (HasNone(grid, D::LEFT, D::BOTTOM_LEFT, D::BOTTOM)) AddBorder(grid, BorderType::BORDER_CORNER_BOTTOM_LEFT);
  if (!grid.HasGridInDir(D::TOP)) AddBorder(grid, BorderType::BORDER_TOP);
  if (!grid.HasGridInDir(D::RIGHT)) AddBorder(grid, BorderType::BORDER_RIGHT);
  if (!grid.HasGridInDir(D::BOTTOM)) AddBorder(grid, BorderType::BORDER_BOTTOM);
  if (!grid.HasGridInDir(D::LEFT)) AddBorder(grid, BorderType::BORDER_LEFT);
}

void BorderPainter::AddBorder(Grid& grid, BorderType type) {
  auto border = std::make_unique<Border>(type);
  const BorderData::Placement placement = BorderData::PlacementOf(type);
  border->render.sprite = borderSprite[static_cast<std::size_t>(type)];
  border->render.sortingOrder = placement.layer;
  border->render.SetParent(&grid.borders);
  border->render.localPosition = placement.offset;
  border->render.localScale = placement.scale;
  borders.push_back(std::move(border));
}

}  // namespace orchard
