/*
 * Picks the sprite of a cell's layer from its GridData and sets the drawing order of the cell's
 * own pictures. Callers change the data first and then ask for a redraw, as the cracker hit in
 * Grid does.
 */
#include "board/grid_pictures.h"

#include <string>

#include "board/grid.h"
#include "level/game_constants.h"

namespace orchard {
namespace {

constexpr int kDrawnStrengths = GameConstants::GRID_DYNAMIC_DATA_3X;
constexpr int kBackgroundOrder = -30;
constexpr int kFittingOrder = -20;
constexpr int kLayerOrder = -10;

void DrawStrength(Grid& grid, std::string_view layer) {
  const int strength = grid.gridData.gridDynamicData;
  // Strength 0 or -1 changes nothing here, so a layer that is used up has to be cleared through
  // RemoveGridDynamicRender.
  if (strength < GameConstants::GRID_DYNAMIC_DATA_1X || strength > kDrawnStrengths) return;
  grid.dynamicRender->sprite = std::string(layer) + "_" + std::to_string(strength);
}

}  // namespace

void SetGridDynamicRender(Grid& grid) {
  using Layer = GridData::GridDynamicType;
  if (grid.dynamicRender == nullptr) return;
  switch (grid.gridData.gridDynamicType) {
    case Layer::HONEY_GRID:
      grid.dynamicRender->sprite = GameConstants::HONEY_LAYER_NAME;
      break;
    case Layer::CRACKER_GRID:
      DrawStrength(grid, GameConstants::CRACKER_LAYER_NAME);
      break;
    case Layer::ICE_GRID:
      DrawStrength(grid, GameConstants::ICE_LAYER_NAME);
      break;
    case Layer::NORMAL_GRID:
      break;
  }
}

void RemoveGridDynamicRender(Grid& grid) {
  if (grid.dynamicRender != nullptr) grid.dynamicRender->sprite.clear();
}

void PlaceGridRendersUnderPieces(Grid& grid) {
  // One test covers all three pictures: Grid's constructor sets their pointers together or not at
  // all.
  if (grid.mainRender == nullptr) return;
  grid.mainRender->sortingOrder = kBackgroundOrder;
  grid.staticRender->sortingOrder = kFittingOrder;
  grid.dynamicRender->sortingOrder = kLayerOrder;
}

}  // namespace orchard
