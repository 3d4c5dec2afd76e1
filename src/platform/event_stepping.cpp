#include "platform/event_stepping.h"

#include <algorithm>
#include <cmath>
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
  // Through most of a turn a component wants "now": then nothing else can be earlier.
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

std::optional<double> EventStepper::NextFrameTime() {
  const std::optional<double> next = NextEventTime();
  if (!next || *next > clock_.Now() + kTimeEpsilon || framesAtMoment_ < kMaxFramesAtOneMoment) return next;
  ++stalls_;
  log_.LogWarning("event-driven clock: " + std::to_string(framesAtMoment_) + " frames at " +
                  std::to_string(clock_.Now()) + " s without settling; moving on");
  return clock_.Now() + static_cast<double>(kStallStep);
}

void EventStepper::OnFrame() {
  const double now = clock_.Now();
  if (std::abs(now - moment_) <= kTimeEpsilon) {
    ++framesAtMoment_;
  } else {
    moment_ = now;
    framesAtMoment_ = 1;
  }
}

}  // namespace orchard
