// The loop's wake: when it says it next needs a frame. Played frame by frame,
// the loop must never act at a moment later than the wake it gave at the end
// of the frame before, unless something else came due in between (a delayed
// call, a tween's start or end) or a finger touched the board.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "played_level.h"
#include "support/test_files.h"

namespace orchard {
namespace {

// What of the loop's state its steps change, and the events traced so far;
// counting down a pause changes neither.
struct LoopState {
  bool dropFlag = false;
  bool dropDiagonalFlag = false;
  bool cascadeFlag = false;
  bool executeFlag = false;
  bool processing = false;
  bool passFirstTime = false;
  bool checkColorGrid = false;
  std::size_t traced = 0;
  bool operator==(const LoopState&) const = default;
};

LoopState StateOf(PlayedLevel& level) {
  const GamePlayController& loop = level.loop();
  return {loop.dropFlag,        loop.dropDiagonalFlag,     loop.cascadeFlag,     loop.executeFlag,
          level.map().isProcessing, loop.isPassFirstTime, loop.isCheckColorGrid, level.events.lines().size()};
}

// The earliest moment something other than the loop is due.
std::optional<double> OthersDue(const Session& session) {
  if (session.scheduler.HasWaitReadyNow()) return session.clock.Now();
  std::optional<double> due = session.scheduler.NextDueTime();
  if (const auto tween = session.tweens.NextEventTime(); tween && (!due || *tween < *due)) due = tween;
  return due;
}

// Float countdowns and the double clock round apart by this much over a long pause.
constexpr double kRounding = 1e-4;

// Runs after the loop in every frame. Every wake the loop gave since it last
// acted (or since something else woke it) must come no later than its next act:
// an event-driven clock jumps straight to the wake and would miss the act.
class WakeProbe {
 public:
  explicit WakeProbe(PlayedLevel& level) : level_(level), last_(StateOf(level)) {}

  void AfterFrame() {
    const double now = level_.Now();
    const LoopState state = StateOf(level_);
    const bool acted = !(state == last_);
    const bool woken = (othersDue_ && *othersDue_ <= now + 1e-9) || level_.touches.touchCount() > 0;
    if (acted && !woken) {
      ++checked_;
      EXPECT_FALSE(waitedOnOthers_) << "the loop acted at " << now << " after saying it waits on others";
      EXPECT_LE(latestWake_, now + kRounding) << "the loop acted at " << now << " after a wake for " << latestWake_;
    }
    if (acted || woken) {
      latestWake_ = -1.0;
      waitedOnOthers_ = false;
    }
    if (const std::optional<double> wake = level_.loop().NextWakeTime()) {
      latestWake_ = std::max(latestWake_, *wake);
    } else {
      waitedOnOthers_ = true;
    }
    last_ = state;
    othersDue_ = OthersDue(level_.session);
  }
  int checked() const { return checked_; }

 private:
  PlayedLevel& level_;
  LoopState last_;
  double latestWake_ = -1.0;
  bool waitedOnOthers_ = false;
  std::optional<double> othersDue_;
  int checked_ = 0;
};

struct WakeCase {
  int level;  // 8 has colour cells, 6 spawners of its own, 3 a cracker layer
  float dt;
};

class LoopWake : public ::testing::TestWithParam<WakeCase> {};

TEST_P(LoopWake, IsNeverLaterThanTheLoopActs) {
  const WakeCase c = GetParam();
  PlayedLevel level(ShippedLevelText(c.level), c.dt, c.level, 7);
  WakeProbe probe(level);
  level.session.frameUpdates.Add(&probe, [&probe](float) { probe.AfterFrame(); });
  // Turns with the hint's swap; the first waits for the hint to show.
  for (int turn = 0; turn < 6; ++turn) {
    level.RunToIdle();
    if (turn == 0) level.RunFor(11.0);
    const MapController& map = level.map();
    if (map.helpTile1 == nullptr || map.helpTile2 == nullptr || map.helpTile1->grid == nullptr) break;
    level.Swap(map.helpTile1->grid->gridPosition, map.helpTile2->grid->gridPosition);
  }
  level.RunToIdle();
  level.session.frameUpdates.Remove(&probe);
  EXPECT_GE(level.events.Count("move"), 3);
  EXPECT_GE(level.events.Count("hint"), 1);
  EXPECT_GE(probe.checked(), 10) << "steps the loop took on its own wake";
}

INSTANTIATE_TEST_SUITE_P(Levels, LoopWake,
                         ::testing::Values(WakeCase{8, 1.0f / 240.0f}, WakeCase{6, 1.0f / 60.0f},
                                           WakeCase{3, 1.0f / 120.0f}));

}  // namespace
}  // namespace orchard
