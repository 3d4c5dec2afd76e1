#pragma once
// The picture of a cell's layer: "honey", and "cracker_<n>" or "ice_<n>" for
// strengths 1 to 3.
namespace orchard {

class Grid;

// Other kinds and strengths leave the picture as it is; a cell without pictures draws nothing.
void SetGridDynamicRender(Grid& grid);
void RemoveGridDynamicRender(Grid& grid);
// The cell's background, fittings and layer draw under every piece, whichever
// cell a piece stands on or passes over (a big fruit covers three cells
// besides its own).
void PlaceGridRendersUnderPieces(Grid& grid);

}  // namespace orchard
