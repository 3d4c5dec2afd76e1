#pragma once
// A level scene built from one level object exactly as the game builds it,
// on a session of its own, with its sounds recorded. Boards are drawn as
// pictures, top row first:
//   r g b y p o  a fruit of that colour      ?  a fruit of any colour
//   R G B Y P O  that fruit in an ice cage   #  a hole
//   .            a cell with no record       *  (read back only) another kind
#include <cstdint>
#include <string>
#include <vector>

#include "board/grid.h"
#include "platform/recording_audio_source.h"
#include "platform/session.h"
#include "services/game_play_scene.h"
#include "services/sound_controller.h"
#include "turn/trace_events.h"

namespace orchard::testing {

// The level object of a picture; `members` are more members of the level
// object, written as JSON without the surrounding braces.
std::string PictureLevel(const std::vector<std::string>& rows, const std::string& members = {});

class LevelBoard {
 public:
  explicit LevelBoard(const std::string& levelObject, std::uint64_t seed = 1);

  Session session;
  RecordingAudioSource audio{session.clock};
  SoundController sound{session, audio};
  TraceEvents events{session};
  GamePlayScene scene;

  Grid& At(int column, int row);
  Tile* PieceAt(int column, int row) { return At(column, row).tile; }
  int Width() const { return scene.mapBuilding.BoardWidth(); }
  int Height() const { return scene.mapBuilding.BoardHeight(); }
  // The board as a picture again, top row first.
  std::vector<std::string> Picture();
  void Step(float seconds) { session.Step(seconds); }
};

}  // namespace orchard::testing
