/*
 * Drives the scheduler through a Session, whose Step moves the virtual clock and runs whatever has
 * come due, so timings are exact and nothing sleeps. Callbacks append to strings or vectors, and
 * the order or time recorded there is what gets checked. Later tests cover the frame as a whole:
 * the order of its phases, the trace that stamps events with the clock, and the list of per-frame
 * updates with their wake times.
 */
#include "platform/scheduler.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/session.h"

namespace orchard {
namespace {

TEST(Scheduler, CallsRunInDueOrderAndTiesInSchedulingOrder) {
  Session session;
  std::string order;
  session.scheduler.After(0.2f, [&] { order += "c"; });
  session.scheduler.After(0.1f, [&] { order += "a"; });
  session.scheduler.After(0.1f, [&] { order += "b"; });
  session.scheduler.After(0.2f, [&] { order += "d"; });
  session.Step(0.05f);
  EXPECT_EQ(order, "");
  // The clock goes from 0.05 to 0.30, past both due times. Within a due time the scheduling order
  // decides, so b follows a although c was scheduled before either.
  session.Step(0.25f);  // both times fall in one frame: still in due order
  EXPECT_EQ(order, "abcd");
}

TEST(Scheduler, CancelByIdByNameAndByOwner) {
  Session session;
  // The owners serve only as identities: their addresses are passed as keys and their values are
  // never read.
  int owner_a = 0;
  int owner_b = 0;
  std::string ran;
  const TaskId by_id = session.scheduler.After(0.1f, [&] { ran += "id "; });
  session.scheduler.Invoke(&owner_a, "Hint", 0.1f, [&] { ran += "hintA "; });
  session.scheduler.Invoke(&owner_b, "Hint", 0.1f, [&] { ran += "hintB "; });
  session.scheduler.After(0.1f, [&] { ran += "ownedA "; }, &owner_a);
  EXPECT_TRUE(session.scheduler.IsInvoking(&owner_a, "Hint"));
  session.scheduler.Cancel(by_id);
  // A name counts only together with its owner, so this leaves owner_a's call of the same name
  // pending.
  session.scheduler.CancelInvoke(&owner_b, "Hint");
  EXPECT_FALSE(session.scheduler.IsInvoking(&owner_b, "Hint"));
  session.Step(0.2f);
  EXPECT_EQ(ran, "hintA ownedA ");
  EXPECT_FALSE(session.scheduler.IsInvoking(&owner_a, "Hint")) << "a call that ran is no longer pending";

  session.scheduler.Invoke(&owner_a, "Hint", 0.1f, [&] { ran += "late "; });
  session.scheduler.After(0.1f, [&] { ran += "late2 "; }, &owner_a);
  // Takes the named call and the plain one alike, since both were scheduled under this owner.
  session.scheduler.CancelAll(&owner_a);
  session.Step(0.2f);
  EXPECT_EQ(ran, "hintA ownedA ");
  EXPECT_EQ(session.scheduler.PendingCount(), 0u);
}

// A slot goes to the next task once its own has run or been cancelled; the
// old ids stay dead and reach nothing of the new one.
TEST(Scheduler, AnIdOfATaskThatEndedLeavesTheNextInItsSlotAlone) {
  Session session;
  int owner = 0;
  std::string ran;
  const TaskId first = session.scheduler.After(0.0f, [&] { ran += "first "; }, &owner);
  // Runs the first task and so frees its slot, which makes its id stale before anything else is
  // scheduled.
  session.Step(0.1f);
  const TaskId cancelled = session.scheduler.After(0.1f, [&] { ran += "cancelled "; }, &owner);
  session.scheduler.Cancel(cancelled);
  session.scheduler.After(0.1f, [&] { ran += "next "; }, &owner);
  // Both ids are dead by now, and the second is cancelled for the second time. Were ids bare slot
  // numbers, one of these calls could remove the pending task.
  session.scheduler.Cancel(first);
  session.scheduler.Cancel(cancelled);
  EXPECT_EQ(session.scheduler.PendingCount(), 1u);
  session.Step(0.2f);
  EXPECT_EQ(ran, "first next ");
  // The owner's count followed each task in and out.
  session.scheduler.After(0.1f, [&] { ran += "owned "; }, &owner);
  session.scheduler.CancelAll(&owner);
  session.Step(0.2f);
  EXPECT_EQ(ran, "first next ");
  EXPECT_EQ(session.scheduler.PendingCount(), 0u);
}

TEST(Scheduler, CallsScheduledByACallRunWhenDue) {
  Session session;
  std::vector<double> times;
  session.scheduler.After(0.1f, [&] {
    times.push_back(session.clock.Now());
    // Due at the very time the outer call runs, so the same frame must pick it up, while the call
    // below is due at 0.2 and waits for the next frame.
    session.scheduler.After(0.0f, [&] { times.push_back(session.clock.Now()); });
    session.scheduler.After(0.1f, [&] { times.push_back(session.clock.Now()); });
  });
  session.Run(1.0f, 0.1f);
  ASSERT_EQ(times.size(), 3u);
  EXPECT_NEAR(times[0], 0.1, 1e-6);
  EXPECT_NEAR(times[1], 0.1, 1e-6) << "a zero delay runs in the same frame";
  EXPECT_NEAR(times[2], 0.2, 1e-6);
}

TEST(Scheduler, RoutineWaitsSecondsConditionsAndFrames) {
  Session session;
  std::vector<std::string> log;
  bool gate = false;
  int stage = 0;
  session.scheduler.StartRoutine([&]() -> RoutineStep {
    // The routine is an ordinary function called again for each step, so its place is kept in
    // stage, outside the lambda. The returned step tells the scheduler what to wait for before the
    // next call.
    switch (stage++) {
      case 0:
        log.push_back("start@" + std::to_string(session.clock.Now()));
        return RoutineStep::Seconds(0.5f);
      case 1:
        log.push_back("waited@" + std::to_string(session.clock.Now()));
        return RoutineStep::Until([&] { return gate; });
      case 2:
        log.push_back("gate@" + std::to_string(session.clock.Now()));
        return RoutineStep::NextFrame();
      default:
        log.push_back("frame@" + std::to_string(session.clock.Now()));
        return RoutineStep::Done();
    }
  });
  ASSERT_EQ(log.size(), 1u) << "the first step runs at once";
  // Steps of 0.25 are exact in binary, so the clock gathers no rounding error and the logged times
  // can be compared as text.
  session.Run(0.5f, 0.25f);
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[1], "waited@0.500000");
  session.Run(1.0f, 0.25f);
  EXPECT_EQ(log.size(), 2u) << "the condition holds it";
  // A condition is looked at during a frame, not when the flag changes: the clock stands at 1.5
  // here, and the routine goes on in the step that reaches 1.75.
  gate = true;
  session.Step(0.25f);
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log[2], "gate@1.750000");
  session.Step(0.25f);
  ASSERT_EQ(log.size(), 4u);
  EXPECT_EQ(log[3], "frame@2.000000");
  EXPECT_EQ(session.scheduler.PendingCount(), 0u);
}

TEST(Scheduler, SequenceRunsActionsWithWaitsAndCanBeStopped) {
  Session session;
  std::vector<double> at;
  auto mark = [&] { at.push_back(session.clock.Now()); };
  // The number beside an action is the wait after it, so the marks fall at 0, 0.3 and 0.3 + 0.2 =
  // 0.5. The last wait has nothing to hold back.
  session.scheduler.StartSequence({{mark, 0.3f}, {mark, 0.2f}, {mark, 0.0f}});
  // Its second action would add a fourth entry, so the size check below also proves that the
  // cancel reached a sequence already under way.
  const TaskId stopped = session.scheduler.StartSequence({{[] {}, 0.1f}, {[&] { at.push_back(-1); }, 0.0f}});
  session.scheduler.Cancel(stopped);
  session.Run(1.0f, 0.1f);
  ASSERT_EQ(at.size(), 3u);
  EXPECT_NEAR(at[0], 0.0, 1e-6);
  EXPECT_NEAR(at[1], 0.3, 1e-6);
  EXPECT_NEAR(at[2], 0.5, 1e-6);
}

TEST(Session, FrameRunsCallsThenTweensThenComponents) {
  Session session;
  SceneNode node;
  std::string order;
  session.scheduler.After(0.1f, [&] { order += "call "; });
  session.tweens.MoveLocal(node, {1, 0, 0}, 0.1f, {.onComplete = [&] { order += "tween "; }});
  session.frameUpdates.Add(&node, [&](float) {
    // Adds nothing while the string is empty, so an update that ran before the other two would
    // leave its word out and fail the comparison.
    if (!order.empty() && order.back() == ' ') order += "update ";
  });
  session.Step(0.1f);
  EXPECT_EQ(order, "call tween update ");
}

}  // namespace
}  // namespace orchard

namespace orchard {
namespace {

TEST(EventTrace, StampsEventsWithVirtualTimeOnlyWhenOn) {
  Session session;
  int built = 0;
  // The builder is passed as a callback so that a disabled trace costs no building of fields.
  session.trace.Emit("ignored", [&](Json&) { ++built; });
  EXPECT_EQ(built, 0) << "nothing is built while tracing is off";
  std::vector<Json> lines;
  session.trace.SetSink([&](const Json& line) { lines.push_back(line); });
  session.Step(0.25f);
  session.trace.Emit("cleared", [](Json& e) { e["c"] = 3; });
  ASSERT_EQ(lines.size(), 1u);
  // The line is compared as text, so the order of the keys matters too: time, event name, then the
  // fields the builder added.
  EXPECT_EQ(lines[0].dump(), R"({"t":0.25,"event":"cleared","c":3})");
}

}  // namespace
}  // namespace orchard

namespace orchard {
namespace {

TEST(FrameUpdates, ReportTheEarliestWakeOfTheComponentsThatHaveOne) {
  constexpr double kNone = 100.0;
  FrameUpdates updates;
  int a = 0;
  int b = 0;
  int c = 0;
  // Captured by reference below, so changing it changes what the component answers the next time
  // it is asked.
  std::optional<double> wake_b = 2.5;
  updates.Add(&a, [](float) {});  // presentation only: never waited for
  EXPECT_EQ(updates.EarliestWake(kNone), kNone);
  updates.Add(&b, [](float) {}, [&] { return wake_b; });
  updates.Add(&c, [](float) {}, [] { return std::optional<double>(4.0); });
  EXPECT_EQ(updates.EarliestWake(kNone), 2.5);
  // A component may have a wake callback and still nothing to wait for. An empty answer is passed
  // over, which leaves 4.0 from c.
  wake_b.reset();
  EXPECT_EQ(updates.EarliestWake(kNone), 4.0);
  updates.Remove(&c);
  EXPECT_EQ(updates.EarliestWake(kNone), kNone);
}

TEST(FrameUpdates, JoinNextFrameAndLeaveAtOnceWhenChangedMidFrame) {
  FrameUpdates updates;
  std::string calls;
  int first = 0;
  int second = 0;
  int third = 0;
  updates.Add(&first, [&](float) {
    calls += "first ";
    // True only on the first call, when the string holds the six characters of one entry, so a
    // second call would add nothing again.
    if (calls.size() < 8) {
      updates.Add(&third, [&](float) { calls += "third "; });
      updates.Remove(&second);
      // Kept as the last statement, so the callback uses none of its captures after its own entry
      // has been removed.
      updates.Remove(&first);  // leaves while it runs
    }
  });
  updates.Add(&second, [&](float) { calls += "second "; });
  updates.Run(0.1f);
  EXPECT_EQ(calls, "first ") << "the one that left is not called; the one that joined waits";
  updates.Run(0.1f);
  EXPECT_EQ(calls, "first third ");
  updates.Remove(&third);
  EXPECT_TRUE(updates.Empty());
}

}  // namespace
}  // namespace orchard
