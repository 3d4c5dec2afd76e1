#include "platform/session.h"

namespace orchard {

Session::Session(const SessionOptions& options) : random(options.seed), resources_(options.resources) {}

void Session::Step(float dt) {
  clock.Advance(dt);
  scheduler.RunDue();
  tweens.Update();
  frameUpdates.Run(clock.DeltaTime());
}

void Session::Run(float seconds, float dt) {
  if (dt <= 0.0f) return;
  const double end = clock.Now() + static_cast<double>(seconds);
  // Half a frame of slack absorbs the rounding of summed frame times.
  while (clock.Now() + static_cast<double>(dt) * 0.5 < end) Step(dt);
}

}  // namespace orchard
