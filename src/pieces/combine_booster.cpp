// Which combination a pair makes, and the combinations that do all their work at once.
#include "pieces/combine_booster.h"

#include <array>
#include <span>

#include "board/grid.h"
#include "board/special_handlers.h"
#include "board/tile.h"
#include "level/game_constants.h"
#include "pieces/combination_steps.h"
#include "platform/session.h"
#include "turn/map_controller.h"

namespace orchard {
namespace {

using TileType = TileData::TileType;
using Start = void (*)(MapController&, Tile*, Tile*);

TileType TypeOf(const Tile* tile) { return tile->tileData.tileType; }

bool IsRainbow(TileType type) { return type == TileType::rainbow; }
bool IsMagnet(TileType type) { return type == TileType::magnet; }
bool IsMagic(TileType type) { return IsRainbow(type) || IsMagnet(type); }
bool IsLine(TileType type) { return type == TileType::row_breaker || type == TileType::column_breaker; }
bool IsPlain(TileType type) { return type == TileType::match_object; }
bool IsBomb(TileType type) { return type == TileType::bomb_breaker; }
bool IsX(TileType type) { return type == TileType::x_breaker; }

// A row of the table tried with the pieces in both orders; the pieces go to
// the combination in the roles of the row.
struct EitherOrderRow {
  bool (*first)(TileType);
  bool (*second)(TileType);
  Start start;
};

constexpr std::array<EitherOrderRow, 9> kEitherOrderRows{{
    {IsRainbow, IsPlain, CombineBooster::RainbowXNormal},
    {IsRainbow, IsLine, CombineBooster::RainbowXRowColumnBreaker},
    {IsRainbow, IsBomb, CombineBooster::RainbowXBombBreaker},
    {IsRainbow, IsX, CombineBooster::RainbowXXBreaker},
    {IsMagnet, IsPlain, CombineBooster::MagnetXNormal},
    {IsMagnet, IsLine, CombineBooster::MagnetXRowColumnBreaker},
    {IsMagnet, IsBomb, CombineBooster::MagnetXBombBreaker},
    {IsMagnet, IsX, CombineBooster::MagnetXXBreaker},
    {IsBomb, IsLine, CombineBooster::BombXRowColumnBreaker},
}};

// The combinations that play at once start and end in the same call.
template <typename Play>
void PlayAtOnce(MapController& map, std::string_view form, Tile* tile1, Tile* tile2, Play play) {
  if (tile1 == nullptr || tile2 == nullptr) return;
  TraceCombinationStarted(map.session(), form, tile1, tile2);
  play();
  TraceCombinationEnded(map.session(), form);
}

// Lines side by side: one through each neighbour of `cell` in `across`, then
// the middle one, which alone shows its beam, as wide as all of them.
void FireLinesAcross(Grid& cell, std::span<const Direction> across, void (*fire)(Grid&, bool, int)) {
  for (const Direction dir : across) {
    if (cell.HasGridInDir(dir)) fire(*cell.GetGridInDir(dir), false, 1);
  }
  fire(cell, true, static_cast<int>(across.size()) + 1);
}

void ExecuteAtOwnCells(MapController& map, Tile& first, Tile& second) {
  Grid* firstCell = first.grid;
  Grid* secondCell = second.grid;
  map.ExecuteTile(&first, firstCell, false, true);
  map.ExecuteTile(&second, secondCell, false, true);
}

}  // namespace

bool CombineBooster::Active(MapController& mapController, Tile* tile1, Tile* tile2) {
  if (tile1 == nullptr || tile2 == nullptr) return false;
  const TileType type1 = TypeOf(tile1);
  const TileType type2 = TypeOf(tile2);
  if (IsMagic(type1) && IsMagic(type2)) {
    MagicXMagic(mapController, tile1, tile2);
    return true;
  }
  for (const EitherOrderRow& row : kEitherOrderRows) {
    if (row.first(type1) && row.second(type2)) {
      row.start(mapController, tile1, tile2);
      return true;
    }
    if (row.first(type2) && row.second(type1)) {
      row.start(mapController, tile2, tile1);
      return true;
    }
  }
  if (IsLine(type1) && IsLine(type2)) {
    CombineRowColumnBreaker(mapController, tile1, tile2);
    return true;
  }
  if (IsBomb(type1) && IsBomb(type2)) {
    BombXBomb(mapController, tile1, tile2);
    return true;
  }
  if (tile1->isSpecialActivable && tile2->isSpecialActivable && (IsX(type1) || IsX(type2))) {
    if (IsX(type1)) {
      XBreakerXBreaker(mapController, tile1, tile2);
    } else {
      XBreakerXBreaker(mapController, tile2, tile1);
    }
    return true;
  }
  return false;
}

void CombineBooster::BombXRowColumnBreaker(MapController& mapController, Tile* bomb, Tile* thunder) {
  PlayAtOnce(mapController, "BombXRowColumnBreaker", bomb, thunder, [bomb, thunder] {
    if (thunder->grid == nullptr) return;
    Grid& cell = *thunder->grid;
    cell.Damage(true);
    // A plain piece now: the lines clear the bomb without setting it off.
    bomb->tileData.tileType = TileType::match_object;
    FireLinesAcross(cell, GameConstants::DIRECTIONS_TILE_CLEAR_ROW, ColumnBreaker::Activate);
    FireLinesAcross(cell, GameConstants::DIRECTIONS_TILE_CLEAR_COLUMN, RowBreaker::Activate);
  });
}

void CombineBooster::CombineRowColumnBreaker(MapController& mapController, Tile* thunder1, Tile* thunder2) {
  PlayAtOnce(mapController, "CombineRowColumnBreaker", thunder1, thunder2, [&mapController, thunder1, thunder2] {
    // Two of a kind: the second fires across the first.
    TileType& second = thunder2->tileData.tileType;
    if (TypeOf(thunder1) == second) {
      second = second == TileType::row_breaker ? TileType::column_breaker : TileType::row_breaker;
    }
    ExecuteAtOwnCells(mapController, *thunder1, *thunder2);
  });
}

void CombineBooster::BombXBomb(MapController& mapController, Tile* bomb1, Tile* bomb2) {
  PlayAtOnce(mapController, "BombXBomb", bomb1, bomb2,
             [&mapController, bomb1, bomb2] { ExecuteAtOwnCells(mapController, *bomb1, *bomb2); });
}

void CombineBooster::XBreakerXBreaker(MapController& mapController, Tile* xBreaker1, Tile* xBreaker2) {
  PlayAtOnce(mapController, "XBreakerXBreaker", xBreaker1, xBreaker2, [xBreaker1] {
    if (xBreaker1->grid == nullptr) return;
    Grid& cell = *xBreaker1->grid;
    cell.Damage(true);
    XBreaker::Activate(cell);
    RowBreaker::Activate(cell, true, 1);
    ColumnBreaker::Activate(cell, true, 1);
  });
}

}  // namespace orchard
