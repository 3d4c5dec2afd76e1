#include "platform/event_stepping.h"

#include <algorithm>
#include <limits>
#include <string>

namespace orchard {

double CountdownEnd(double now, float remaining) {
  const double left = std::max(static_cast<double>(remaining), 0.0);
  // Float frame times carry about 7 digits: the margin outweighs their rounding.
  return now + left + kTimeEpsilon + left * 1e-6;
}

std::optional<double> EventStepper::NextEventTime() const {
  const double now = clock_.Now();
  if (scheduler_.HasWaitReadyNow()) return now;
  // Every source's time is finite: "none" can stand apart as infinity.
  constexpr double kNone = std::numeric_limits<double>::infinity();
  const double wake = frameUpdates_.NextWakeTime().value_or(kNone);
  // A component that wants "now" settles it: nothing else can be earlier.
  if (wake <= now) return now;
  const double next =
      std::min({wake, scheduler_.NextDueTime().value_or(kNone), tweens_.NextEventTime().value_or(kNone)});
  if (next == kNone) return std::nullopt;
  return std::max(next, now);
}

double EventStepper::MoveOnFromStall() {
  ++stalls_;
  log_.LogWarning("event-driven clock: " + std::to_string(framesAtMoment_) + " frames at " +
                  std::to_string(clock_.Now()) + " s without settling; moving on");
  return clock_.Now() + static_cast<double>(kStallStep);
}

}  // namespace orchard
