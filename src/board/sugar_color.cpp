/*
 * Builds a pie's slice nodes, hidden under the plate, and shows them one at a time by colour. The
 * nodes are owned here, so Remove destroys them; from then on each lookup finds nothing and
 * SetandShow returns false, while slices_ still tells which plate to draw.
 */
#include "board/sugar_color.h"

#include "board/sugar_pictures.h"
#include "board/tile_names.h"

namespace orchard {

sugarColor::sugarColor(SceneNode& plate, const std::vector<TileData::TileColor>& colors)
    : slices_(static_cast<int>(colors.size())) {
  for (std::size_t index = 0; index < colors.size(); ++index) {
    auto node = std::make_unique<SceneNode>("slice");
    node->sprite = PieSliceName(slices_, static_cast<int>(index), colors[index]);
    // Drawn right after the plate, whatever layer the plate is on.
    node->sortingLayer = plate.sortingLayer;
    node->sortingOrder = plate.sortingOrder;
    node->active = false;
    node->SetParent(&plate);
    shown_.push_back({colors[index], std::move(node)});
  }
}

// Stops at the first match: were a colour listed twice, its second slice could never be shown.
const sugarColor::Slice* sugarColor::Find(TileData::TileColor color) const {
  for (const Slice& slice : shown_) {
    if (slice.color == color) return &slice;
  }
  return nullptr;
}

bool sugarColor::SetandShow(std::string_view color) {
  const auto parsed = ParseTileColor(color);
  const Slice* slice = parsed ? Find(*parsed) : nullptr;
  if (slice == nullptr || slice->node->active) return false;
  slice->node->active = true;
  return true;
}

bool sugarColor::IsShown(TileData::TileColor color) const {
  const Slice* slice = Find(color);
  return slice != nullptr && slice->node->active;
}

void sugarColor::Remove() { shown_.clear(); }

}  // namespace orchard
