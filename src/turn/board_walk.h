#pragma once
// Small tests the match search and the move checkers share.
#include "board/grid.h"
#include "board/tile.h"

namespace orchard {

// The piece of a cell that exists, is not a hole and holds one; none otherwise.
inline Tile* PieceOf(const Grid* cell) { return cell != nullptr && !cell->IsHole() ? cell->GetTile() : nullptr; }

// The cell in `dir` when it exists and is not a hole.
inline Grid* RealGridInDir(const Grid& cell, Direction dir) {
  Grid* next = cell.GetGridInDir(dir);
  return next != nullptr && !next->IsHole() ? next : nullptr;
}

inline bool IsHitPiece(const Tile* piece) { return piece != nullptr && piece->isHit; }

inline bool IsInIceCage(const Tile& tile) {
  return tile.tileData.tileModifierType == TileData::TileModifierType::ice_cage;
}

// A rainbow or a magnet: the specials that combine with any coloured piece.
inline bool IsColorSpecial(const Tile& tile) {
  return tile.tileData.tileType == TileData::TileType::rainbow || tile.tileData.tileType == TileData::TileType::magnet;
}

// Two pieces swapped together that combine rather than match: a rainbow or
// magnet with a coloured piece that matches, or two specials.
inline bool SwapCombines(const Tile& t1, const Tile& t2) {
  const auto colorPartner = [](const Tile& special, const Tile& other) {
    return IsColorSpecial(special) && other.isColored && other.isHit;
  };
  return colorPartner(t1, t2) || colorPartner(t2, t1) || (t1.isSpecialActivable && t2.isSpecialActivable);
}

}  // namespace orchard
