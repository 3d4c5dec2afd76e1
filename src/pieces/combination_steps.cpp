/*
 * Supplies the timed steps that combinations of specials are built from: spinning, shrinking and
 * changing pieces, gathering those of one colour and executing them after a delay. Tweens and
 * scheduler callbacks do the waiting, so the functions return at once and steps are lined up by
 * their delays. A hold taken by StartHeldCombination lasts until the release that
 * EndHeldCombinationAfter schedules.
 */
#include "pieces/combination_steps.h"

#include <string>

#include "board/grid.h"
#include "board/map_utilities.h"
#include "board/tile.h"
#include "level/game_constants.h"
#include "pieces/loop_hold.h"
#include "platform/session.h"
#include "turn/board_walk.h"
#include "turn/map_controller.h"
#include "turn/trace_fields.h"

namespace orchard {
namespace {

constexpr float kFullTurn = 360.0f;

}  // namespace

void Spin(Tile& piece, float duration, float delay) {
  Tile* spun = &piece;
  TweenOptions options;
  options.delay = delay;
  // A full turn looks the same as none, so setting the angle back to 0 is not visible.
  options.onComplete = [spun] { spun->node.localRotation = 0.0f; };
  piece.session().tweens.Rotate(piece.node, kFullTurn, duration, std::move(options));
}

void ExecuteAfter(MapController& map, Tile& piece, Grid& cell, float delay) {
  Tile* executed = &piece;
  // The cell is fixed now: the piece is executed there even if its own grid changes during the
  // delay.
  Grid* at = &cell;
  // Owned by the piece: its timed steps end when it goes back to the pool.
  map.session().scheduler.After(
      delay, [&map, executed, at] { map.ExecuteTile(executed, at, false, true); }, executed);
}

void ShrinkAwayAndExecuteAfter(MapController& map, Tile& special, float delay) {
  // Shrinking, spinning and the wait all last `delay`, so the special is executed just as it
  // reaches size zero. Without a cell it only shrinks and spins.
  special.session().tweens.Scale(special.node, Vec3{}, delay);
  Spin(special, delay);
  if (special.grid != nullptr) ExecuteAfter(map, special, *special.grid, delay);
}

float CombinationForm::WaitAfterSpin() const {
  return change == Change::None ? 0.0f : GameConstants::TIME_DELAY_ACTIVE_AFTER_TRANSFORM_BOOSTER;
}

void CombinationForm::ChangePiece(Tile& piece, const Tile& partner) const {
  switch (change) {
    case Change::None:
      break;
    case Change::RandomBreakerButPartner:
      // Compared by address: the partner itself keeps its type, while other pieces change type and
      // keep their colour.
      if (&piece == &partner) break;
      // Every piece draws for itself.
      piece.TransformInto(
          TileData(MapUtilities::GetRandomLineBreaker(piece.session().random), piece.tileData.tileColor));
      break;
    case Change::Into:
      piece.TransformInto(TileData(into, piece.tileData.tileColor));
      break;
  }
}

std::vector<std::pair<Tile*, Grid*>> SameColorPieces(const MapController& map, const Tile& partner) {
  std::vector<std::pair<Tile*, Grid*>> pieces;
  // The pairs are a snapshot in grid order. The partner is included too if it is on the board and
  // passes the tests.
  for (const auto& cell : map.gridList) {
    Tile* piece = PieceOf(cell.get());
    if (piece == nullptr) continue;
    if (!piece->isHit || !piece->isColored || piece->tileData.tileColor != partner.tileData.tileColor) continue;
    if (piece->isMoving || piece->isOnClearingProcess) continue;
    pieces.emplace_back(piece, cell.get());
  }
  return pieces;
}

void TraceCombinationStarted(Session& session, std::string_view form, const Tile* tile1, const Tile* tile2) {
  session.trace.Emit("combination_started", [&](Json& line) {
    line["form"] = form;
    Json cells = Json::array();
    for (const Tile* tile : {tile1, tile2}) {
      // A missing tile or one without a cell is left out, so "cells" has from zero to two entries.
      if (tile != nullptr && tile->grid != nullptr) cells.push_back(CellField(*tile->grid));
    }
    line["cells"] = std::move(cells);
  });
}

void TraceCombinationEnded(Session& session, std::string_view form) {
  session.trace.Emit("combination_ended", [&](Json& line) { line["form"] = form; });
}

void StartHeldCombination(Session& session, std::string_view form, const Tile* tile1, const Tile* tile2) {
  TraceCombinationStarted(session, form, tile1, tile2);
  TakeHold(session, form);
}

void EndHeldCombinationAfter(Session& session, std::string_view form, float delay) {
  ReleaseHoldAfter(session, delay, form);
  // Owned by no one: it needs nothing but the session.
  session.scheduler.After(delay, [&session, name = std::string(form)] { TraceCombinationEnded(session, name); });
}

}  // namespace orchard
