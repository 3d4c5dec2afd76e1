#pragma once
// Runs a session's frames from one due call or tween event to the next until
// none is left: a board after a blast or a fall, played out at once.
#include <algorithm>
#include <optional>

#include "platform/session.h"

namespace orchard {

inline void RunUntilStill(Session& session) {
  for (;;) {
    std::optional<double> next = session.scheduler.NextDueTime();
    if (const auto event = session.tweens.NextEventTime()) next = next ? std::min(*next, *event) : *event;
    if (!next) return;
    session.Step(static_cast<float>(std::max(*next - session.clock.Now(), 1e-6)));
  }
}

}  // namespace orchard
