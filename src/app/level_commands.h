#pragma once
// `orchard level show FILE` and `orchard level check FILE...`.
#include "app/command.h"

namespace orchard::app {

inline constexpr const char* LEVEL_USAGE = "orchard level show FILE | orchard level check FILE...";

int RunLevelCommand(const CommandContext& context);

}  // namespace orchard::app
