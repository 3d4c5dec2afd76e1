#include "platform/event_stepping.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/session.h"

namespace orchard {
namespace {

TEST(CountdownEnd, AFrameOfThatLengthTakesTheCountdownAcrossZero) {
  for (const double now : {0.0, 0.1, 3.7, 125.3, 4000.01}) {
    for (const float remaining : {0.0f, 1e-7f, 0.001f, 0.15f, 0.19f, 0.3f, 0.55f, 10.0f, 97.3f}) {
      const double end = CountdownEnd(now, remaining);
      const float dt = static_cast<float>(end - now);
      EXPECT_LT(remaining - dt, 0.0f) << now << " + " << remaining;
      EXPECT_LT(end - now - remaining, 1e-4) << "barely past the end: " << now << " + " << remaining;
    }
  }
}

// A component paced like the game loop: a pause counted down by dt with a
// `>= 0` test, then a step of work that starts a tween, a delayed call and a
// routine, and the next pause when the work is done.
class PacedComponent {
 public:
  explicit PacedComponent(Session& session) : session_(session) {
    session.frameUpdates.Add(
        this, [this](float dt) { Update(dt); }, [this] { return Wake(); });
  }
  ~PacedComponent() { session_.frameUpdates.Remove(this); }

  std::vector<std::string> done;  // what happened, in order
  std::vector<double> at;         // and when

 private:
  void Mark(const std::string& what) {
    done.push_back(what);
    at.push_back(session_.clock.Now());
  }
  std::optional<double> Wake() const {
    if (rounds_ >= 3 || busy_) return std::nullopt;  // waits on its tween, call and routine
    if (delay_ >= 0.0f) return CountdownEnd(session_.clock.Now(), delay_);
    return session_.clock.Now();
  }
  void Update(float dt) {
    if (rounds_ >= 3 || busy_) return;
    if (delay_ >= 0.0f) {
      delay_ -= dt;
      return;
    }
    Mark("step");
    busy_ = true;
    session_.tweens.MoveLocal(node_, {1, 0, 0}, 0.19f, {.onComplete = [this] {
                                Mark("slid");
                                slid_ = true;
                              }});
    session_.scheduler.After(0.05f, [this] { Mark("called"); });
    int stage = 0;
    session_.scheduler.StartRoutine([this, stage]() mutable {
      switch (stage++) {
        case 0:
          return RoutineStep::Until([this] { return slid_; });
        case 1:
          Mark("saw slide");
          return RoutineStep::NextFrame();
        default:
          Mark("next frame");
          slid_ = false;
          busy_ = false;
          delay_ = 0.3f;
          ++rounds_;
          return RoutineStep::Done();
      }
    });
  }

  Session& session_;
  SceneNode node_;
  float delay_ = 0.3f;
  bool busy_ = false;
  bool slid_ = false;
  int rounds_ = 0;
};

TEST(EventStepping, AgreesWithAFineFixedStepUpToTheFrameTime) {
  Session fixed;
  PacedComponent fixedRun(fixed);
  fixed.Run(5.0f, 0.001f);

  Session events;
  PacedComponent eventRun(events);
  while (events.StepToNextEvent()) {
  }

  ASSERT_EQ(eventRun.done.size(), 15u) << "three rounds of five marks";
  EXPECT_EQ(eventRun.done, fixedRun.done);
  for (std::size_t i = 0; i < eventRun.at.size() && i < fixedRun.at.size(); ++i) {
    // Each round waits on a countdown and a frame after a condition: a fixed
    // step is late by up to a few frames a round, never early.
    EXPECT_LE(eventRun.at[i], fixedRun.at[i] + 1e-6) << eventRun.done[i];
    EXPECT_NEAR(eventRun.at[i], fixedRun.at[i], 0.004 * (1 + static_cast<double>(i) / 5)) << eventRun.done[i];
  }
  // Exact times: a pause of 0.3 s, the call 0.05 s and the slide 0.19 s after the step.
  EXPECT_NEAR(eventRun.at[0], 0.3, 1e-5);
  EXPECT_NEAR(eventRun.at[1], 0.35, 1e-5);
  EXPECT_NEAR(eventRun.at[2], 0.49, 1e-5);
  EXPECT_NEAR(eventRun.at[3], 0.49, 1e-5) << "a condition that came true in a frame is due at once";
  EXPECT_NEAR(eventRun.at[5], 0.79, 1e-4);
  EXPECT_LT(events.frames() * 100, fixed.frames()) << events.frames() << " frames against " << fixed.frames();
  EXPECT_FALSE(events.NextEventTime().has_value());
  EXPECT_EQ(events.events.stalls(), 0u);
}

TEST(EventStepping, NothingDueRunsNoFrame) {
  Session session;
  std::vector<float> seen;
  session.frameUpdates.Add(&seen, [&](float dt) { seen.push_back(dt); });  // no wake: not waited for
  EXPECT_FALSE(session.StepToNextEvent());
  EXPECT_EQ(session.frames(), 0u);
  session.Run(2.0f, 0.0f);
  EXPECT_EQ(session.frames(), 1u) << "a timed run ends on a frame at its end";
  EXPECT_NEAR(session.clock.Now(), 2.0, 1e-9);
  EXPECT_EQ(seen, (std::vector<float>{2.0f, 0.0f})) << "the jump, then the moment itself";
}

// A pause that a delayed call starts at the end of a long jump: the updates
// must not count the jump against it.
TEST(EventStepping, APauseStartedAtTheEndOfAJumpRunsInFull) {
  for (const bool eventDriven : {true, false}) {
    Session session;
    float pause = -1.0f;
    double ended = -1.0;
    session.scheduler.After(0.5f, [&] { pause = 0.3f; });
    session.frameUpdates.Add(
        &pause,
        [&](float dt) {
          if (pause < 0.0f) return;
          pause -= dt;
          if (pause < 0.0f) ended = session.clock.Now();
        },
        [&]() -> std::optional<double> {
          if (pause < 0.0f) return std::nullopt;
          return CountdownEnd(session.clock.Now(), pause);
        });
    if (eventDriven) {
      while (session.StepToNextEvent()) {
      }
      EXPECT_NEAR(ended, 0.8, 1e-5);
    } else {
      session.Run(1.0f, 0.001f);
      EXPECT_NEAR(ended, 0.8, 0.0025) << "a fine fixed step ends it within a frame or two";
    }
  }
}

// A call that reads where a moving node is (a rocket takes off from a piece)
// must find it where a fine fixed step would, not where the last frame left it.
TEST(EventStepping, ACallDueMidTweenSeesTheNodeWhereItIsThen) {
  Session session;
  SceneNode node;
  float seen = -1.0f;
  session.tweens.MoveLocal(node, {2, 0, 0}, 1.0f);
  session.scheduler.After(0.25f, [&] { seen = node.localPosition().x; });
  while (session.StepToNextEvent()) {
  }
  EXPECT_NEAR(seen, 0.5f, 1e-5f);
  EXPECT_EQ(node.localPosition().x, 2.0f);
}

TEST(EventStepping, FramesLandOnDueCallsAndTweenEventsInOrder) {
  Session session;
  SceneNode node;
  std::vector<std::pair<std::string, double>> seen;
  const auto mark = [&](std::string what) { seen.emplace_back(std::move(what), session.clock.Now()); };
  session.scheduler.After(0.7f, [&] { mark("call"); });
  session.tweens.Scale(node, {2, 2, 2}, 0.2f, {.delay = 0.25f, .onComplete = [&] { mark("tween"); }});
  session.tweens.Fade(node, 0.0f, 1.0f, {.loops = -1});  // loops for ever: never an event once started
  while (session.StepToNextEvent()) {
  }
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].first, "tween");
  EXPECT_NEAR(seen[0].second, 0.45, 1e-6);
  EXPECT_EQ(seen[1].first, "call");
  EXPECT_NEAR(seen[1].second, 0.7, 1e-6);
  EXPECT_EQ(session.frames(), 3u) << "the tween's start, its end and the call";
}

TEST(EventStepping, ANextFrameWaitIsDueNowAndTakesExactlyOneFrame) {
  for (const bool eventDriven : {false, true}) {
    Session session;
    int stage = 0;
    std::vector<std::uint64_t> frames;
    session.frameUpdates.Add(&stage, [&](float) {
      if (stage++ != 0) return;
      frames.push_back(session.frames());
      session.scheduler.StartRoutine([&, step = 0]() mutable {
        if (step++ == 0) return RoutineStep::NextFrame();
        frames.push_back(session.frames());
        return RoutineStep::Done();
      });
    });
    session.Step(0.125f);
    if (eventDriven) {
      ASSERT_TRUE(session.StepToNextEvent());
      EXPECT_EQ(session.clock.Now(), 0.125) << "no time passes";
    } else {
      session.Step(0.125f);
    }
    ASSERT_EQ(frames.size(), 2u) << eventDriven;
    EXPECT_EQ(frames[1], frames[0] + 1) << "a wait begun after the due calls ends on the next frame";
  }
}

TEST(EventStepping, AComponentThatAlwaysWantsNowCannotStopTheClock) {
  Session session;
  int updates = 0;
  session.frameUpdates.Add(
      &updates, [&](float) { ++updates; }, [&] { return std::optional<double>(session.clock.Now()); });
  session.Run(0.1f, 0.0f);
  EXPECT_GE(session.clock.Now(), 0.1 - 1e-9);
  EXPECT_GE(session.events.stalls(), 1u);
  EXPECT_LE(session.events.stalls(), 7u) << "one stall per 1/60 s at most";
  EXPECT_LE(session.frames(), 7u * EventStepper::kMaxFramesAtOneMoment);
  EXPECT_TRUE(session.log.Contains("frames at 0.000000 s without settling"));
}

}  // namespace
}  // namespace orchard
