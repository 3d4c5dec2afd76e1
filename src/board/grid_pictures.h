#pragma once
// The picture of a cell's layer: "honey", and "cracker_<n>" or "ice_<n>" for
// strengths 1 to 3.
namespace orchard {

class Grid;

// Other kinds and strengths leave the picture as it is.
void SetGridDynamicRender(Grid& grid);
void RemoveGridDynamicRender(Grid& grid);

}  // namespace orchard
