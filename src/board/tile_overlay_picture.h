#pragma once
// A piece's overlay picture: the cage over a caged piece ("ice_cage") and the
// cow's animated figure ("cow_figure"). Other pieces draw nothing there.
namespace orchard {

class Tile;

void SetTileEnhanceRender(Tile& tile);

}  // namespace orchard
