#include "pieces/rocket.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "board/tile.h"
#include "board/tile_names.h"
#include "level/game_constants.h"
#include "platform/session.h"
#include "services/sound_controller.h"
#include "turn/game_play_controller.h"

namespace orchard {
namespace {

constexpr float kRadiansToDegrees = 180.0f / 3.14159265358979f;
// The rocket starts shrinking this long before it lands, and is gone a second later.
constexpr float kShrinkBeforeLanding = 0.15f;
constexpr float kRemovalAfterShrink = 1.0f;
// The target changes kind this long after the rocket lands, with a short spin.
constexpr float kChangeAfterLanding = 0.1f;
constexpr float kSpinTime = GameConstants::TIME_TRANSFORM_PROCESS;
constexpr float kFullTurn = 360.0f;

}  // namespace

float Rocket::TransformProcess(Tile* source, Tile* dest, TileData::TileType tileType) {
  if (source == nullptr || dest == nullptr) return TRANSFORM_TIME;
  Session& session = dest->session();
  GamePlayController* loop = session.services.gamePlayController;
  if (loop != nullptr) ++loop->gameInterceptorCount;
  dest->isTransforming = true;
  dest->isRocket = true;

  const Vec3 from = source->node.WorldPosition();
  const Vec3 to = dest->node.WorldPosition();
  const Vec3 travel = to - from;
  // The rocket lives as long as its last pending step holds it.
  auto rocket = std::make_shared<SceneNode>("rocket");
  rocket->sprite = "rocket_" + std::string(TileColorName(source->tileData.tileColor));
  rocket->localPosition = from;
  rocket->localRotation = std::atan2(travel.y, travel.x) * kRadiansToDegrees - 90.0f;
  if (SoundController* sound = session.services.soundController) sound->rocket_Sound();

  const float flight = travel.Magnitude() * FLIGHT_TIME_PER_UNIT;
  session.tweens.Move(*rocket, to, flight);
  const float shrinkAt = std::max(flight - kShrinkBeforeLanding, 0.0f);
  session.scheduler.After(
      shrinkAt,
      [&session, rocket] {
        session.tweens.Scale(*rocket, Vec3{}, kShrinkBeforeLanding);
        session.scheduler.After(
            kRemovalAfterShrink, [rocket] { rocket->active = false; }, rocket.get());
      },
      rocket.get());

  const TileData landed(tileType, dest->tileData.tileColor);
  session.scheduler.After(
      flight + kChangeAfterLanding,
      [&session, dest, landed] {
        dest->TransformInto(landed);
        session.tweens.Rotate(dest->node, kFullTurn, kSpinTime,
                              {.onComplete = [dest] {
                                dest->node.localRotation = 0.0f;
                                dest->isTransforming = false;
                              }});
      },
      dest);
  if (loop != nullptr) {
    session.scheduler.After(
        flight + kChangeAfterLanding,
        [loop] { loop->gameInterceptorCount = std::max(loop->gameInterceptorCount - 1, 0); }, loop);
  }
  return TRANSFORM_TIME;
}

}  // namespace orchard
