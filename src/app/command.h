#pragma once
// What a command-line tool gets: its arguments (after the command name) and
// where to write. Tools return the process exit status.
#include <charconv>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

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

// A whole number and nothing else.
template <typename Number>
bool ParseWhole(std::string_view text, Number& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc{} && end == text.data() + text.size();
}

}  // namespace orchard::app
