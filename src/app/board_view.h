#pragma once
// `orchard level show FILE --board [--seed N]`: the starting board the level
// scene builds from the file, as JSON, with the hint and the possible moves.
#include "app/command.h"

namespace orchard::app {

// `args` are FILE, "--board" and the options after it.
int RunBoardView(const CommandContext& context);

}  // namespace orchard::app
