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

double EventStepper::NextEventAt() const {
  const double now = clock_.Now();
  if (scheduler_.HasWaitReadyNow()) return now;
  double next = frameUpdates_.EarliestWake(kNever);
  // A component that wants "now" settles it: nothing else can be earlier.
  if (next <= now) return now;
  if (const std::optional<double> due = scheduler_.NextDueTime()) next = std::min(next, *due);
  if (const std::optional<double> tween = tweens_.NextEventTime()) next = std::min(next, *tween);
  return std::max(next, now);
}

double EventStepper::MoveOnFromStall() {
  ++stalls_;
  log_.LogWarning("event-driven clock: " + std::to_string(framesAtMoment_) + " frames at " +
                  std::to_string(clock_.Now()) + " s without settling; moving on");
  return clock_.Now() + static_cast<double>(kStallStep);
}

}  // namespace orchard
