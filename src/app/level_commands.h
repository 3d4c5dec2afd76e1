#pragma once
// `orchard level show FILE [--board [--seed N]]` and `orchard level check FILE...`.
#include "app/command.h"

namespace orchard::app {

inline constexpr const char* LEVEL_USAGE = "orchard level show FILE [--board [--seed N]] | orchard level check FILE...";

int RunLevelCommand(const CommandContext& context);

}  // namespace orchard::app
