#include "platform/event_stepping.h"

#include <algorithm>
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
  // A component that wants "now" settles it: nothing else can be earlier.
  std::optional<double> next = frameUpdates_.NextWakeTime();
  if (next && *next <= now) return now;
  const auto earliest = [&next](std::optional<double> time) {
    if (time && (!next || *time < *next)) next = time;
  };
  earliest(scheduler_.NextDueTime());
  earliest(tweens_.NextEventTime());
  if (next && *next < now) next = now;
  return next;
}

double EventStepper::MoveOnFromStall() {
  ++stalls_;
  log_.LogWarning("event-driven clock: " + std::to_string(framesAtMoment_) + " frames at " +
                  std::to_string(clock_.Now()) + " s without settling; moving on");
  return clock_.Now() + static_cast<double>(kStallStep);
}

}  // namespace orchard
