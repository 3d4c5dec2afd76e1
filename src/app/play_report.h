#pragma once
// The report of a scripted `orchard play`: where the run ended (level, moves,
// score, stars, the interface scale, the pieces by row) and what the touch reader saw of the first
// finger, frame by frame, with the board cell under it.
#include <optional>
#include <vector>

#include "app/level_play.h"
#include "board/grid_position.h"
#include "platform/input.h"
#include "platform/lenient_json.h"

namespace orchard::app {

class PlayReport {
 public:
  // The first finger's phase change this frame, if any; `time` in seconds of the run.
  void RecordTouches(const IInput& input, const LevelPlay& play, double time);

  Json ToJson(const LevelPlay& play, int frames, double seconds) const;

 private:
  struct TouchRecord {
    double time;
    TouchPhase phase;
    std::optional<GridPosition> cell;
  };
  std::vector<TouchRecord> touches_;
};

}  // namespace orchard::app
