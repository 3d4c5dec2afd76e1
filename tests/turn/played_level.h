#pragma once
// A level scene played as the game plays it: built from a level text, its
// loop running once a frame at a fixed dt, touches going through an input
// queue into the hit test, sounds recorded and every traced event kept.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "board/grid.h"
#include "platform/input.h"
#include "platform/recording_audio_source.h"
#include "platform/session.h"
#include "services/game_play_scene.h"
#include "services/sound_controller.h"
#include "trace_events.h"
#include "turn/scripted_swaps.h"

namespace orchard {

// A level of fixed fruit drawn as rows, top row first (see tests/board/level_board.h),
// with more members of the level object such as "layers"; a limit of 20
// (14 moves) unless they give one.
std::string PictureLevelText(const std::vector<std::string>& rows, const std::string& members = {});
// The "layers" member putting one spawner on each cell given as {column, row}:
// with spawner records no other cell refills.
std::string SpawnersAt(const std::vector<GridPosition>& cells);

// A time the loop reaches frame by frame: at `expected` or within two frames after it.
void ExpectAt(double time, double expected, float dt);

// A cell as the level files write it: column first.
inline GridPosition Cell(int column, int row) { return {row, column}; }

class PlayedLevel {
 public:
  static constexpr int kLevel = 10;  // no tutorial
  // Whether the board and its pieces have the pictures a window draws, or are made without them as the simulator's.
  enum class Pictures { Drawn, LeftOut };

  explicit PlayedLevel(const std::string& levelText, float dt = 1.0f / 60.0f, int level = kLevel,
                       std::uint64_t seed = 1, Pictures pictures = Pictures::Drawn);
  PlayedLevel(const PlayedLevel&) = delete;
  PlayedLevel& operator=(const PlayedLevel&) = delete;

  Session session;
  RecordingAudioSource audio{session.clock};
  SoundController sound{session, audio};
  TraceEvents events{session};
  InputQueue touches;
  GamePlayScene scene;
  const float dt;

  GamePlayController& loop() { return scene.gamePlayController; }
  MapController& map() { return scene.mapController; }
  Grid& At(int column, int row);
  double Now() const { return session.clock.Now(); }
  int Moves() const { return session.gameManager.MOVE; }

  // One frame: the touches of this frame, then the session's frame.
  void Frame();
  void RunFor(double seconds);
  // Frames until `done` holds; false when `limit` seconds pass first.
  bool RunUntil(const std::function<bool()>& done, double limit = 60.0);
  // Until the opening is over and the first phase has settled.
  void RunToIdle(double limit = 60.0);
  // Two taps, made as soon as the board takes input; frames run until the taps are read.
  ScriptedSwaps::Result Swap(GridPosition from, GridPosition to);
};

}  // namespace orchard
