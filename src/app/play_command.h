#pragma once
// `orchard play`: the game window (see window_app.h).
#include <string_view>

#include "app/command.h"

namespace orchard::app {

inline constexpr std::string_view PLAY_USAGE =
    "orchard play [--level N] [--script FILE] [--screenshot PATH] [--frames N] [--size WxH] [--seed N]";

int RunPlayCommand(const CommandContext& context);

}  // namespace orchard::app
