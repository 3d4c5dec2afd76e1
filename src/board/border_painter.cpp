/*
 * Works out which outline pieces each cell needs from the neighbours it has, and hangs them under
 * the cell. ForEachBorder alone holds the rules; CreateBorders runs it once to count and once to
 * let Place fill the block. The painter owns the blocks, and a further call adds to them.
 */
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

// A playable cell with no neighbours gets 4 corners and 4 edges; with only a right neighbour it
// gets the 2 left corners and 3 edges.
template <typename Add>
void BorderPainter::ForEachBorder(const Grid& grid, Add add) {
  using D = Direction;
  if (grid.IsHole()) {
    if (HasBoth(grid, D::LEFT, D::TOP)) add(BorderType::INNER_CORNER_TOP_LEFT);
    if (HasBoth(grid, D::RIGHT, D::TOP)) add(BorderType::INNER_CORNER_TOP_RIGHT);
    if (HasBoth(grid, D::RIGHT, D::BOTTOM)) add(BorderType::INNER_CORNER_BOTTOM_RIGHT);
    if (HasBoth(grid, D::LEFT, D::BOTTOM)) add(BorderType::INNER_CORNER_BOTTOM_LEFT);
    return;
  }
  if (HasNone(grid, D::LEFT, D::TOP_LEFT, D::TOP)) add(BorderType::BORDER_CORNER_TOP_LEFT);
  if (HasNone(grid, D::RIGHT, D::TOP_RIGHT, D::TOP)) add(BorderType::BORDER_CORNER_TOP_RIGHT);
  if (HasNone(grid, D::RIGHT, D::BOTTOM_RIGHT, D::BOTTOM)) add(BorderType::BORDER_CORNER_BOTTOM_RIGHT);
  if (HasNone(grid, D::LEFT, D::BOTTOM_LEFT, D::BOTTOM)) add(BorderType::BORDER_CORNER_BOTTOM_LEFT);
  if (!grid.HasGridInDir(D::TOP)) add(BorderType::BORDER_TOP);
  if (!grid.HasGridInDir(D::RIGHT)) add(BorderType::BORDER_RIGHT);
  if (!grid.HasGridInDir(D::BOTTOM)) add(BorderType::BORDER_BOTTOM);
  if (!grid.HasGridInDir(D::LEFT)) add(BorderType::BORDER_LEFT);
}

void BorderPainter::CreateBorders(const std::vector<std::unique_ptr<Grid>>& gridList) {
  // Counted first: the block is sized once and no list of plans is kept meanwhile.
  std::size_t count = 0;
  for (const auto& grid : gridList) ForEachBorder(*grid, [&count](BorderType) { ++count; });
  if (count == 0) return;
  auto block = std::make_unique<Border[]>(count);
  std::size_t next = 0;
  for (const auto& grid : gridList) {
    // Both passes must yield the same number of pieces, or `next` would run past the block; so the
    // rules may depend only on the grid.
    ForEachBorder(*grid, [&](BorderType type) { Place(block[next++], *grid, type); });
  }
  drawn_.push_back(std::move(block));
}

void BorderPainter::Place(Border& border, Grid& grid, BorderType type) const {
  const BorderData::Placement placement = BorderData::PlacementOf(type);
  border.borderType = type;
  // Indexed by the enum's value, so the picture names must keep the order of BorderType.
  border.render.sprite = borderSprite[static_cast<std::size_t>(type)];
  border.render.sortingOrder = placement.layer;
  border.render.SetParent(grid.borders);
  border.render.SetLocalPosition(placement.offset);
  border.render.SetLocalScale(placement.scale);
}

}  // namespace orchard
