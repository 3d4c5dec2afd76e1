/*
 * Keeps named calls in order with the session clock's time and traces each as it is added; the
 * queries search that list by name.
 */
#include "turn/call_recorder.h"

#include <algorithm>

#include "platform/session.h"

namespace orchard {

CallRecorder::CallRecorder(Session& session, std::string_view traceEvent)
    : session_(session), traceEvent_(traceEvent) {}

void CallRecorder::Record(std::string_view name) {
  calls_.push_back({std::string(name), session_.clock.Now()});
  session_.trace.Emit(traceEvent_, [&](Json& line) { line["name"] = name; });
}

int CallRecorder::Count(std::string_view name) const {
  return static_cast<int>(
      std::count_if(calls_.begin(), calls_.end(), [name](const RecordedCall& call) { return call.name == name; }));
}

// Searches from the newest entry back: a name recorded at 1.0 and 4.0 gives 4.0, an unrecorded one
// gives none.
std::optional<double> CallRecorder::LastTime(std::string_view name) const {
  for (auto it = calls_.rbegin(); it != calls_.rend(); ++it) {
    if (it->name == name) return it->time;
  }
  return std::nullopt;
}

}  // namespace orchard
