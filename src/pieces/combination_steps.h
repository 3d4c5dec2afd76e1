#pragma once
// The steps the combinations share: spins, executing a piece later, random
// breakers, the pieces of a partner's colour, the combination's trace and hold.
#include <string_view>
#include <utility>
#include <vector>

#include "board/tile_data.h"

namespace orchard {

class Grid;
class MapController;
class Session;
class Tile;

// A rainbow or magnet form: what becomes of each piece of the partner's
// colour before it fires.
struct CombinationForm {
  enum class Change {
    None,
    RandomBreakerButPartner,  // a random breaker; the partner keeps its own kind
    Into,                     // a piece of kind `into` in its own colour, the partner included
  };
  std::string_view name;
  Change change = Change::None;
  TileData::TileType into = TileData::TileType::match_object;

  // Pieces that changed kind wait a moment after their spin before they fire.
  float WaitAfterSpin() const;
  void ChangePiece(Tile& piece, const Tile& partner) const;
};

// One full turn about the view axis in `duration`, starting `delay` from now.
void Spin(Tile& piece, float duration, float delay = 0.0f);
// The special shrinks to nothing while it spins, both over `delay`, and is
// executed then on the cell it is on now, if any.
void ShrinkAwayAndExecuteAfter(MapController& map, Tile& special, float delay);
// `delay` from now the piece is executed at `cell`, its neighbours affected.
// A piece that has gone back to the pool meanwhile is left alone.
void ExecuteAfter(MapController& map, Tile& piece, Grid& cell, float delay);
// The pieces of `partner`'s colour, with their cells, in board order: on real
// cells, matching and coloured, neither moving nor clearing. The partner is one.
std::vector<std::pair<Tile*, Grid*>> SameColorPieces(const MapController& map, const Tile& partner);

// Trace marks of a combination: its start with the two pieces' cells, and its end.
void TraceCombinationStarted(Session& session, std::string_view form, const Tile* tile1, const Tile* tile2);
void TraceCombinationEnded(Session& session, std::string_view form);
// A form that holds the loop starts: it is traced and takes the hold.
void StartHeldCombination(Session& session, std::string_view form, const Tile* tile1, const Tile* tile2);
// The form that holds the loop ends `delay` from now: the hold is released.
void EndHeldCombinationAfter(Session& session, std::string_view form, float delay);

}  // namespace orchard
