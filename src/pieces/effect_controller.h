#pragma once
// The level's short-lived effects: bursts where pieces clear, beams and
// blasts of specials, rocket flights, stars. Each is a scene node under
// `effectRoot` that goes away by itself after its lifetime; the window draws
// them, headless runs ignore them. Nothing in the game waits on an effect:
// the rules' own durations pace the logic.
#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "board/tile_data.h"
#include "platform/scene_node.h"
#include "platform/vec3.h"

namespace orchard {

class Grid;
class Session;
class Tile;

class EffectController {
 public:
  static constexpr float COLOR_BURST_TIME = 0.5f;
  static constexpr float BEAM_TIME = 0.4f;
  static constexpr float BLAST_TIME = 0.6f;
  // The neighbour blasts of the x and bomb rainbows.
  static constexpr float NEIGHBOUR_BLAST_TIME = 0.4f;
  static constexpr float SMOKE_TIME = 1.0f;
  // A rocket starts shrinking this long before it lands and is gone a second after.
  static constexpr float ROCKET_SHRINK_TIME = 0.15f;
  static constexpr float ROCKET_REMOVAL_AFTER_SHRINK = 1.0f;
  // The end-of-level star flies from the moves counter to its piece in this time.
  static constexpr float STAR_END_FLIGHT_TIME = 0.35f;

  // Registers as the session's effect service while it lives.
  explicit EffectController(Session& session);
  ~EffectController();
  EffectController(const EffectController&) = delete;
  EffectController& operator=(const EffectController&) = delete;

  SceneNode effectRoot{"effects"};

  // No longer the session's effect service: the game, which asks the service
  // for each effect, then makes none.
  void LeaveService();

  // A node showing `sprite` at a world position, removed after `lifetime` seconds.
  SceneNode& CreateEffect(std::string_view sprite, Vec3 worldPosition, float lifetime);
  // The burst in a piece's colour where it clears.
  void CreateEffectTileColor(const Tile& tile);
  // A breaker's beam leaving a cell at `angle` degrees, `length` cells long and `scale` cells wide.
  void CreateEffectBeam(const Grid& grid, float angle, int length, int scale);
  void CreateEffectBomb(const Grid& grid, float size);
  // The blast of an x or bomb rainbow around its cell.
  void CreateEffectNeighbourBlast(const Grid& grid, TileData::TileType type);
  // A rocket in `color` flying from `from` to `to` in `flightTime`, with smoke where it starts.
  void CreateEffectRocket(TileData::TileColor color, Vec3 from, Vec3 to, float flightTime);
  // The end-of-level star flying to a piece; the seconds until it arrives.
  float CreateEffectStarEnd(Vec3 from, const Tile& tile);

  const std::vector<std::unique_ptr<SceneNode>>& effects() const { return effects_; }

 private:
  SceneNode& Spawn(std::string_view sprite, Vec3 worldPosition);
  void RemoveAfter(SceneNode& node, float lifetime);

  Session& session_;
  std::vector<std::unique_ptr<SceneNode>> effects_;
};

}  // namespace orchard
