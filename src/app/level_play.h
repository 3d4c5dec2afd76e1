#pragma once
// One level being played in the window: its session, the sound and music
// players on the window's audio sources, the level scene with its board,
// and the board cells registered with the hit test on the "Grid" layer.
#include <cstdint>
#include <optional>
#include <vector>

#include "app/hud.h"
#include "board/grid_position.h"
#include "platform/audio_source.h"
#include "platform/camera.h"
#include "platform/hit_test.h"
#include "platform/input.h"
#include "platform/resources.h"
#include "platform/session.h"
#include "services/game_play_scene.h"
#include "services/music_controller.h"
#include "services/sound_controller.h"

namespace orchard::app {

class LevelPlay {
 public:
  // The game loop fits its interface to `camera`'s shape when the level starts.
  LevelPlay(const IResources& resources, int level, std::uint64_t seed, IAudioSource& effects, IAudioSource& music,
            const IInput& input, const Camera& camera);
  ~LevelPlay();
  LevelPlay(const LevelPlay&) = delete;
  LevelPlay& operator=(const LevelPlay&) = delete;

  // One frame of the game.
  void Frame(float dt);

  const SceneNode& boardRoot() const { return scene_.mapBuilding.gridContainer; }
  Vec3 BoardCentre() const { return boardRoot().WorldPosition(); }
  int columns() const { return scene_.mapBuilding.BoardWidth(); }
  int rows() const { return scene_.mapBuilding.BoardHeight(); }
  // Board order, row 0 first.
  std::vector<bool> Holes() const;
  // The world position of a point in board cells (column, row; whole numbers are cell centres).
  Vec3 CellToWorld(float column, float row) const;
  // The cell on the "Grid" layer under a world point.
  std::optional<GridPosition> CellAt(Vec3 world) const;

  HudState Hud() const;
  // The scale the game loop fitted its panels with when the level started.
  float InterfaceScale() const { return scene_.gamePlayController.panels.winPanle.localScale().x; }
  // Board order, row 0 first: "" for a hole or an empty cell, else "kind" or "kind:colour".
  std::vector<std::string> Pieces() const;

  Session& session() { return session_; }
  const HitTest& hitTest() const { return scene_.hitTest; }

 private:
  Session session_;
  SoundController sound_;
  MusicController music_;
  GamePlayScene scene_;
};

}  // namespace orchard::app
