#pragma once
// Event-driven stepping: instead of frames of a fixed dt, the clock jumps to the
// next moment anything is due (a delayed call or routine wait, a tween's start or
// end, a component's wake). There the tweens' values are brought up to the
// moment and the components' updates get the jump as their dt, as if many small
// frames had passed; then a frame of dt = 0 runs the
// moment's due calls, tweens and updates, so a pause started by those calls is
// not charged with time that went by before it. While a component still wants
// "now", further frames run at the same moment with dt = 0.
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "platform/clock.h"
#include "platform/debug_log.h"
#include "platform/frame_updates.h"
#include "platform/scheduler.h"
#include "platform/tween_runner.h"

namespace orchard {

// The moment a countdown that loses each frame's dt runs out (falls to zero or
// below, or below zero): a hair past now + remaining, so that the frame's dt,
// rounded to a float, is sure to take it across zero. A wake of exactly
// now + remaining can leave a `>= 0` test on 0 for ever.
double CountdownEnd(double now, float remaining);

class EventStepper {
 public:
  // More frames than this in a row at one moment means a component asks for
  // "now" without getting anywhere: the clock then moves on by kStallStep.
  static constexpr int kMaxFramesAtOneMoment = 1000;
  static constexpr float kStallStep = 1.0f / 60.0f;

  EventStepper(const Clock& clock, const Scheduler& scheduler, const TweenRunner& tweens,
               const FrameUpdates& frameUpdates, DebugLog& log)
      : clock_(clock), scheduler_(scheduler), tweens_(tweens), frameUpdates_(frameUpdates), log_(log) {}

  // Every source's time is finite: "none" can stand apart as infinity.
  static constexpr double kNever = std::numeric_limits<double>::infinity();

  // The earliest moment anything is due, never before the clock's time; nullopt
  // when nothing is (the game waits for input only the player can give).
  std::optional<double> NextEventTime() const { return Optional(NextEventAt()); }
  // NextEventTime as a plain number, kNever for none: asked before every
  // event-driven frame, where an optional would be handed about in memory.
  double NextEventAt() const;
  // Where the next event-driven frame goes, kNever for none: NextEventAt(),
  // unless too many frames have run at this moment already.
  double NextFrameAt() {
    const double next = NextEventAt();
    // Stalls are rare: their count is the first thing asked.
    if (framesAtMoment_ < kMaxFramesAtOneMoment || next > clock_.Now() + kTimeEpsilon) return next;
    return MoveOnFromStall();
  }
  // A frame ran at the clock's time.
  void OnFrame() {
    const double now = clock_.Now();
    if (std::abs(now - moment_) <= kTimeEpsilon) {
      ++framesAtMoment_;
    } else {
      moment_ = now;
      framesAtMoment_ = 1;
    }
  }

  // Times the clock had to move on because nothing settled at one moment.
  std::uint64_t stalls() const { return stalls_; }

 private:
  static std::optional<double> Optional(double time) {
    if (time == kNever) return std::nullopt;
    return time;
  }
  // Warns and moves the clock on by kStallStep.
  double MoveOnFromStall();

  const Clock& clock_;
  const Scheduler& scheduler_;
  const TweenRunner& tweens_;
  const FrameUpdates& frameUpdates_;
  DebugLog& log_;
  double moment_ = -1.0;
  int framesAtMoment_ = 0;
  std::uint64_t stalls_ = 0;
};

}  // namespace orchard
