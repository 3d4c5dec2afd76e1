#pragma once
// What a command-line tool gets: its arguments (after the command name) and
// where to write. Tools return the process exit status.
#include <iosfwd>
#include <span>
#include <string>

namespace orchard::app {

inline constexpr int EXIT_OK = 0;
inline constexpr int EXIT_PROBLEMS = 1;
inline constexpr int EXIT_USAGE = 2;

struct CommandContext {
  std::span<const std::string> args;
  std::ostream& out;
  std::ostream& err;
};

using CommandHandler = int (*)(const CommandContext&);

}  // namespace orchard::app
