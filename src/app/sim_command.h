#pragma once
// `orchard sim FILE... [--games N] [--bot NAME] [--threads T] [--seed S] [--json] [--csv FILE]
// [--dt D] [--max-seconds S] [--max-frames F]`: plays each level N times with a
// bot and reports, per level, the win rate, stars, moves, score percentiles and
// a difficulty word; a progress bar on stderr when it is a terminal.
#include <string_view>

#include "app/command.h"

namespace orchard::app {

inline constexpr std::string_view SIM_USAGE =
    "orchard sim FILE... [--games N] [--bot random|greedy] [--threads T] [--seed S] [--json] [--csv FILE] "
    "[--dt D] [--max-seconds S] [--max-frames F]";

int RunSimCommand(const CommandContext& context);

}  // namespace orchard::app
