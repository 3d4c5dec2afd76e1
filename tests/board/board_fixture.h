#pragma once
// A small board for tests: a session with the services the board reaches
// (sound, score, turn engine, game loop), a piece pool, and a width x height
// rectangle of linked cells, built the way the board builder links them.
#include <string>
#include <vector>

#include "board/grid.h"
#include "board/tile.h"
#include "board/tile_pool.h"
#include "goals/count_star_level.h"
#include "platform/recording_audio_source.h"
#include "platform/session.h"
#include "services/sound_controller.h"
#include "turn/game_play_controller.h"
#include "turn/map_controller.h"
#include "turn/trace_events.h"

namespace orchard {

// Fills the turn engine's gridList in board order (row 0 first), each cell
// centred like the board's, linked both ways to the neighbours built before it.
void BuildGridList(Session& session, MapController& map, int width, int height);

class BoardFixture {
 public:
  BoardFixture(int width, int height);

  Session session;
  RecordingAudioSource audio{session.clock};
  SoundController sound{session, audio};
  CountStarLevel score{session};
  TilePool pool{session};  // outlives the board
  MapController map{session};
  GamePlayController loop{session};
  // What the board reported: "landed" for each arrival, "cleared" for each clear.
  TraceEvents events{session};

  Grid& At(int column, int row);
  void MakeHole(int column, int row);
  // A new piece of the given kind, at the centre of the cell.
  Tile& Place(int column, int row, TileData::TileType type, TileData::TileColor color = TileData::TileColor::blue,
              int data = 0);
  // A piece of the pool with the kind, in no cell.
  Tile& Loose(TileData::TileType type, TileData::TileColor color = TileData::TileColor::blue, int data = 0);
  // One frame of `seconds`, so due times inside it are met exactly.
  void Step(float seconds) { session.Step(seconds); }
  std::vector<std::string> Sounds() const { return audio.AudibleClips(); }
  int ClipCount(const std::string& clip) const;

 private:
  int width_;
};

}  // namespace orchard
