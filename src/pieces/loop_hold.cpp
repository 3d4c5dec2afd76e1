/*
 * Keeps a count of holds on the session's game loop and traces each change with the new count.
 * Holds may overlap, so every take needs its own release. Without a loop, nothing is counted or
 * traced.
 */
#include "pieces/loop_hold.h"

#include <string>

#include "platform/session.h"
#include "turn/game_play_controller.h"

namespace orchard {
namespace {

void TraceHold(Session& session, std::string_view event, std::string_view by, int count) {
  session.trace.Emit(event, [&](Json& line) {
    line["by"] = by;
    line["count"] = count;
  });
}

}  // namespace

void TakeHold(Session& session, std::string_view by) {
  GamePlayController* loop = session.services.gamePlayController;
  if (loop == nullptr) return;
  ++loop->gameInterceptorCount;
  TraceHold(session, "hold_taken", by, loop->gameInterceptorCount);
}

void ReleaseHold(Session& session, std::string_view by) {
  GamePlayController* loop = session.services.gamePlayController;
  // A release with no hold outstanding is dropped untraced.
  if (loop == nullptr || loop->gameInterceptorCount < 1) return;
  --loop->gameInterceptorCount;
  TraceHold(session, "hold_released", by, loop->gameInterceptorCount);
}

void ReleaseHoldAfter(Session& session, float delay, std::string_view by) {
  GamePlayController* loop = session.services.gamePlayController;
  if (loop == nullptr) return;
  // The name is copied because the caller's view may be gone when the release runs.
  session.scheduler.After(
      delay, [&session, name = std::string(by)] { ReleaseHold(session, name); }, loop);
}

}  // namespace orchard
