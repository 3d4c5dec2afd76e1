#pragma once
// The touches, keys and resizes of a scripted `orchard play`, at given
// virtual times. One event a line:
//   t=1.5 down 3,2        a finger goes down on board cell column 3, row 2
//   t=1.6 move 4,2        (row 0 at the bottom; fractions lie between cells)
//   t=1.7 up 4,2
//   t=2 down 270,480px    window pixels from the top-left corner
//   t=3 key N             N, R, F11, F12 or Escape
//   t=4 resize 360x640    window points
// Blank lines and text after '#' are ignored; times never go backwards.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input.h"

namespace orchard::app {

struct ScriptEvent {
  enum class Kind { Down, Move, Up, Key, Resize };
  double time = 0.0;
  Kind kind = Kind::Down;
  bool pixels = false;  // the position is in window pixels, not board cells
  float x = 0.0f;
  float y = 0.0f;
  Key key = Key::Escape;
  int width = 0;
  int height = 0;
};

struct PlayScript {
  std::vector<ScriptEvent> events;
  double EndTime() const { return events.empty() ? 0.0 : events.back().time; }
};

// None with `error` set to "FILE:LINE: what" for the first bad line.
std::optional<PlayScript> ParsePlayScript(std::string_view text, std::string_view file, std::string& error);

}  // namespace orchard::app
