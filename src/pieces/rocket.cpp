/*
 * Sends a rocket effect from one tile to another and changes the target once it has landed. The
 * game loop's hold is taken first; the change and the hold's release are then scheduled with one
 * and the same delay. The call returns at launch, so the landing runs later from the scheduler.
 */
#include "pieces/rocket.h"

#include "board/tile.h"
#include "level/game_constants.h"
#include "pieces/effect_controller.h"
#include "pieces/loop_hold.h"
#include "platform/session.h"
#include "services/sound_controller.h"
#include "turn/trace_fields.h"

namespace orchard {
namespace {

constexpr std::string_view kHolder = "rocket";
// The target changes kind this long after the rocket lands, with a short spin.
constexpr float kChangeAfterLanding = 0.1f;
constexpr float kSpinTime = GameConstants::TIME_TRANSFORM_PROCESS;
constexpr float kFullTurn = 360.0f;

}  // namespace

float Rocket::TransformProcess(Tile* source, Tile* dest, TileData::TileType tileType) {
  if (source == nullptr || dest == nullptr) return TRANSFORM_TIME;
  Session& session = dest->session();
  TakeHold(session, kHolder);
  dest->isTransforming = true;
  dest->isRocket = true;

  const Vec3 from = source->node.WorldPosition();
  const Vec3 to = dest->node.WorldPosition();
  // Flight time grows with distance: 5 units take 5 * 0.4 = 2 s, so the target changes at 2.1 s.
  const float flight = (to - from).Magnitude() * FLIGHT_TIME_PER_UNIT;
  if (EffectController* effects = session.services.effectController) {
    effects->CreateEffectRocket(source->tileData.tileColor, from, to, flight);
  }
  if (SoundController* sound = session.services.soundController) sound->rocket_Sound();
  session.trace.Emit("rocket", [&](Json& line) {
    if (source->grid != nullptr) line["from"] = CellField(*source->grid);
    if (dest->grid != nullptr) line["cell"] = CellField(*dest->grid);
    line["flight"] = flight;
  });

  // The colour is read at launch, so a change of it during the flight does not reach the landed
  // piece.
  const TileData landed(tileType, dest->tileData.tileColor);
  session.scheduler.After(
      flight + kChangeAfterLanding,
      [&session, dest, landed] {
        dest->TransformInto(landed);
        session.tweens.Rotate(dest->node, kFullTurn, kSpinTime,
                              {.onComplete = [dest] {
                                // Zeroing the angle keeps full turns from adding up; the tile
                                // counts as transforming until here, past the hold's release.
                                dest->node.localRotation = 0.0f;
                                dest->isTransforming = false;
                              }});
      },
      dest);
  ReleaseHoldAfter(session, flight + kChangeAfterLanding, kHolder);
  return TRANSFORM_TIME;
}

}  // namespace orchard
