#pragma once
// `orchard run FILE [--seed N] [--swap C,R:C,R]... [--seconds S] [--dt D] [--trace]`:
// plays a level headless at a fixed frame time, making each swap through the
// touch path as soon as the board accepts input, then lets the level settle
// (or runs S virtual seconds), and prints a JSON report. With --trace every
// event of the game goes to stderr as one JSON line.
#include <string_view>

#include "app/command.h"

namespace orchard::app {

inline constexpr std::string_view RUN_USAGE =
    "orchard run FILE [--seed N] [--swap C,R:C,R]... [--seconds S] [--dt D] [--trace]";

int RunRunCommand(const CommandContext& context);

}  // namespace orchard::app
