#pragma once
// Two specials swapped together, or a rainbow or magnet swapped with a
// coloured piece, combine into a bigger effect instead of matching. The
// rainbow and magnet forms play over time and hold the game loop meanwhile;
// the others do all their work at once. A combination scores nothing of its
// own: the pieces it executes and clears do.
#include <vector>

namespace orchard {

class Grid;
class MapController;
class Tile;

struct CombineBooster {
  // The cells a magnet combination has taken while it is set up: the
  // magnet's own cell first, then every cell it gathers a piece into.
  class MagnetGathering {
   public:
    std::vector<Grid*> nearMagnetGridList;

    // Cells of pieces the combination executes: never taken as pull targets.
    void Reserve(Grid* cell) { reserved_.push_back(cell); }
    // The next free cell beside the gathered group, taken; none when there is
    // none. The group grows outward from the magnet, neighbours in index order.
    Grid* GetGridNearMagnet(const Tile* rootTile, const Tile* targetTile);

   private:
    bool IsTaken(const Grid* cell) const;
    std::vector<Grid*> reserved_;
  };

  // Starts the combination the pair makes; false when it makes none.
  static bool Active(MapController& mapController, Tile* tile1, Tile* tile2);

  // Rainbow or magnet with rainbow or magnet: every coloured piece on the
  // board is executed, every other piece hit. With both pieces none, the
  // board-wide blast of the fruit pie, which holds the loop only to set up.
  static void MagicXMagic(MapController& mapController, Tile* magic1, Tile* magic2);

  // A rainbow executes every piece of the partner's colour together with
  // itself, turned first into a breaker of the partner's kind.
  static void RainbowXNormal(MapController& mapController, Tile* rainbow, Tile* normal);
  static void RainbowXRowColumnBreaker(MapController& mapController, Tile* rainbow, Tile* thunder);
  static void RainbowXBombBreaker(MapController& mapController, Tile* rainbow, Tile* bomb);
  static void RainbowXXBreaker(MapController& mapController, Tile* rainbow, Tile* xBreaker);

  // A magnet first gathers the pieces of the partner's colour around itself.
  static void MagnetXNormal(MapController& mapController, Tile* magnet, Tile* normal);
  static void MagnetXRowColumnBreaker(MapController& mapController, Tile* magnet, Tile* thunder);
  static void MagnetXBombBreaker(MapController& mapController, Tile* magnet, Tile* bomb);
  static void MagnetXXBreaker(MapController& mapController, Tile* magnet, Tile* xBreaker);

  // A cross three cells wide through the breaker's cell; the bomb does not explode.
  static void BombXRowColumnBreaker(MapController& mapController, Tile* bomb, Tile* thunder);
  // One row and one column, each through its own piece's cell.
  static void CombineRowColumnBreaker(MapController& mapController, Tile* thunder1, Tile* thunder2);
  static void BombXBomb(MapController& mapController, Tile* bomb1, Tile* bomb2);
  // Eight lines from the first x breaker's cell; the other special fires when one reaches it.
  static void XBreakerXBreaker(MapController& mapController, Tile* xBreaker1, Tile* xBreaker2);
};

}  // namespace orchard
