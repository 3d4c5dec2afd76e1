#pragma once
// `orchard play`: the game window. A person plays with the mouse or touch;
// a script plays the same way at fixed frame times and ends with a report
// and, if asked, a picture of the last frame.
#include <cstdint>
#include <iosfwd>
#include <string>

namespace orchard::app {

struct PlayOptions {
  int level = 1;
  std::string scriptFile;
  std::string screenshot;
  // Frames to run; 0 runs until the window closes, or past a script's end.
  int frames = 0;
  int width = 540;
  int height = 960;
  std::uint64_t seed = 1;

  // Scripted runs ignore the person at the window and use fixed frame times.
  bool Scripted() const { return !scriptFile.empty() || !screenshot.empty() || frames > 0; }
};

// The exit status: 0, or 1 with a one-line reason on `err`.
int RunGameWindow(const PlayOptions& options, std::ostream& out, std::ostream& err);

}  // namespace orchard::app
