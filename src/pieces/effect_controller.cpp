/*
 * Builds the scene nodes of short-lived effects and owns them in one list until a scheduled
 * removal erases them. Spawn hangs a node under the root and RemoveAfter books its end;
 * CreateEffect joins the two, while the rocket calls them apart because its lifetime is worked out
 * from its flight. Motion, fading and scaling are handed to the session's tweens.
 */
#include "pieces/effect_controller.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "board/grid.h"
#include "board/tile.h"
#include "board/tile_names.h"
#include "platform/session.h"

namespace orchard {
namespace {

constexpr float kRadiansToDegrees = 180.0f / 3.14159265358979f;

std::string Sprite(std::string_view kind, std::string_view detail) {
  return std::string(kind) + "_" + std::string(detail);
}

}  // namespace

EffectController::EffectController(Session& session) : session_(session) {
  // The first controller keeps the service: a second one in the same session does not displace it.
  if (session_.services.effectController == nullptr) session_.services.effectController = this;
}

EffectController::~EffectController() {
  // Pending removals capture this object, so they are cancelled before the list is destroyed.
  session_.scheduler.CancelAll(this);
  LeaveService();
}

void EffectController::LeaveService() {
  // Checked first, so that a controller that never held the service cannot unregister the one that
  // does.
  if (session_.services.effectController == this) session_.services.effectController = nullptr;
}

SceneNode& EffectController::Spawn(std::string_view sprite, Vec3 worldPosition) {
  // The list holds pointers, so the returned reference survives the list growing, but not the
  // node's removal.
  effects_.push_back(std::make_unique<SceneNode>("effect"));
  SceneNode& node = *effects_.back();
  node.sprite = sprite;
  node.SetParent(&effectRoot);
  node.SetWorldPosition(worldPosition);
  return node;
}

void EffectController::RemoveAfter(SceneNode& node, float lifetime) {
  // Used only to find the entry in the list; it is not dereferenced.
  SceneNode* gone = &node;
  session_.scheduler.After(
      lifetime,
      [this, gone] {
        // Effects mostly go in the order they came; the node's own destructor
        // stops its tweens and leaves the root.
        const auto found = std::find_if(effects_.begin(), effects_.end(),
                                        [gone](const std::unique_ptr<SceneNode>& effect) { return effect.get() == gone; });
        if (found != effects_.end()) effects_.erase(found);
      },
      this);
}

SceneNode& EffectController::CreateEffect(std::string_view sprite, Vec3 worldPosition, float lifetime) {
  SceneNode& node = Spawn(sprite, worldPosition);
  RemoveAfter(node, lifetime);
  return node;
}

void EffectController::CreateEffectTileColor(const Tile& tile) {
  CreateEffect(Sprite("burst", TileColorName(tile.tileData.tileColor)), tile.node.WorldPosition(), COLOR_BURST_TIME);
}

void EffectController::CreateEffectBeam(const Grid& grid, float angle, int length, int scale) {
  SceneNode& beam = CreateEffect("beam", grid.node.WorldPosition(), BEAM_TIME);
  beam.localRotation = angle;
  // Length 5 and scale 3 stretch the sprite to (5, 3, 1).
  beam.SetLocalScale(Vec3{static_cast<float>(length), static_cast<float>(scale), 1.0f});
  session_.tweens.Fade(beam, 0.0f, BEAM_TIME);
}

void EffectController::CreateEffectBomb(const Grid& grid, float size) {
  SceneNode& blast = CreateEffect("bomb_blast", grid.node.WorldPosition(), BLAST_TIME);
  blast.SetLocalScale(Vec3{size, size, 1.0f});
}

void EffectController::CreateEffectNeighbourBlast(const Grid& grid, TileData::TileType type) {
  CreateEffect(Sprite(TileTypeName(type), "blast"), grid.node.WorldPosition(), NEIGHBOUR_BLAST_TIME);
}

void EffectController::CreateEffectRocket(TileData::TileColor color, Vec3 from, Vec3 to, float flightTime) {
  CreateEffect("smoke", from, SMOKE_TIME);
  SceneNode& rocket = Spawn(Sprite("rocket", TileColorName(color)), from);
  // Travel (0, 2) gives 90 - 90 = 0 degrees; (3, 0) gives -90.
  const Vec3 travel = to - from;
  // The rocket's picture points up.
  rocket.localRotation = std::atan2(travel.y, travel.x) * kRadiansToDegrees - 90.0f;
  session_.tweens.Move(rocket, to, flightTime);
  TweenOptions landing;
  // A flight of 0.5 starts shrinking at 0.35. A flight of 0.1 would give a negative delay, so
  // shrinking starts at 0 and outlasts the flight.
  landing.delay = std::max(flightTime - ROCKET_SHRINK_TIME, 0.0f);
  session_.tweens.Scale(rocket, Vec3{}, ROCKET_SHRINK_TIME, std::move(landing));
  // Counted from the start of the shrink: a flight of 0.5 is removed at 1.35.
  RemoveAfter(rocket, std::max(flightTime - ROCKET_SHRINK_TIME, 0.0f) + ROCKET_REMOVAL_AFTER_SHRINK);
}

float EffectController::CreateEffectStarEnd(Vec3 from, const Tile& tile) {
  SceneNode& star = CreateEffect("star", from, STAR_END_FLIGHT_TIME);
  // The target is read once, so a piece that moves later is not followed.
  session_.tweens.Move(star, tile.node.WorldPosition(), STAR_END_FLIGHT_TIME);
  return STAR_END_FLIGHT_TIME;
}

}  // namespace orchard
