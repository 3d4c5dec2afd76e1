#include "platform/session.h"

namespace orchard {

Session::Session(const SessionOptions& options) : random(options.seed), resources_(options.resources) {}

// Inline into both kinds of frame: an event-driven frame is mostly the calls it makes.
[[gnu::always_inline]] inline void Session::RunFrame() {
  ++frames_;
  scheduler.RunDue();
  tweens.Update();
  frameUpdates.Run(clock.DeltaTime());
}

void Session::Step(float dt) {
  clock.Advance(dt);
  RunFrame();
}

[[gnu::always_inline]] inline void Session::StepTo(double time) {
  // The components first live through the time up to the moment, as they
  // would through the frames of a fine fixed step, with the scene as it stands
  // then; then the moment's calls and tweens run, and the components see what
  // they did, with no time charged to anything those calls started.
  clock.AdvanceTo(time);
  // A call due now runs before the tweens update: let it find the scene as it
  // stands at this moment.
  if (scheduler.HasDueBy(clock.Now() + kTimeEpsilon)) tweens.ApplyValues();
  if (clock.DeltaTime() > 0.0f) frameUpdates.Run(clock.DeltaTime());
  clock.AdvanceTo(time);
  events.OnFrame();
  RunFrame();
}

bool Session::StepToNextEvent() {
  const double next = events.NextFrameAt();
  if (next == EventStepper::kNever) return false;
  StepTo(next);
  return true;
}

void Session::Run(float seconds, float dt) {
  const double end = clock.Now() + static_cast<double>(seconds);
  if (dt == 0.0f) {
    for (;;) {
      double next = events.NextFrameAt();
      if (next > end) {
        if (clock.Now() >= end - kTimeEpsilon) return;
        next = end;
      }
      StepTo(next);
    }
  }
  if (dt < 0.0f) return;
  // Half a frame of slack absorbs the rounding of summed frame times.
  while (clock.Now() + static_cast<double>(dt) * 0.5 < end) Step(dt);
}

}  // namespace orchard
