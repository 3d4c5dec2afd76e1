/*
 * Turns the arguments of `orchard play` into a PlayOptions and hands it to RunGameWindow, whose
 * result becomes the exit code. Options are read left to right as pairs of name and value, so a
 * repeated option keeps its last value. The first bad one ends the command with a usage message
 * before RunGameWindow is called.
 */
#include "app/play_command.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <ostream>

#include "app/window_app.h"

namespace orchard::app {
namespace {

template <typename Number>
bool ParseNumber(std::string_view text, Number& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end check refuses trailing text: "12x" stops at the x. By then 12 is already in `value`,
  // so callers must not use it after false.
  return error == std::errc{} && end == text.data() + text.size() && !text.empty();
}

bool ParseSize(std::string_view text, int& width, int& height) {
  const std::size_t cut = text.find('x');
  return cut != std::string_view::npos && ParseNumber(text.substr(0, cut), width) &&
         ParseNumber(text.substr(cut + 1), height) && width > 0 && height > 0;
}

int Usage(const CommandContext& context, std::string_view problem) {
  context.err << "orchard play: " << problem << "\nusage: " << PLAY_USAGE << "\n";
  return EXIT_USAGE;
}

}  // namespace

int RunPlayCommand(const CommandContext& context) {
  PlayOptions options;
  const auto args = context.args;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& option = args[i];
    constexpr std::string_view kOptions[] = {"--level", "--script", "--screenshot", "--frames", "--size", "--seed"};
    // The name is checked before its value, so an unknown last word is reported as unknown and not
    // as lacking a value.
    if (std::find(std::begin(kOptions), std::end(kOptions), option) == std::end(kOptions)) {
      return Usage(context, "unknown option " + option);
    }
    if (i + 1 >= args.size()) return Usage(context, "missing value after " + option);
    const std::string& value = args[++i];
    bool good = true;
    if (option == "--level") {
      good = ParseNumber(value, options.level) && options.level >= 1;
    } else if (option == "--script") {
      options.scriptFile = value;
    } else if (option == "--screenshot") {
      options.screenshot = value;
    } else if (option == "--frames") {
      good = ParseNumber(value, options.frames) && options.frames >= 1;
    } else if (option == "--size") {
      good = ParseSize(value, options.width, options.height);
    } else {
      // This branch stands for "--seed", the one name left in kOptions. A name added there needs
      // its own branch above.
      good = ParseNumber(value, options.seed);
    }
    if (!good) return Usage(context, "bad value for " + option + ": " + value);
  }
  return RunGameWindow(options, context.out, context.err);
}

}  // namespace orchard::app
