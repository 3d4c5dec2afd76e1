#pragma once
// Calls the level scene makes of parts of the game that arrive later (the
// dialogs, adverts, characters, the boss). Until those parts exist, each call
// is kept with its virtual time and traced, so tests and reports see what the
// game asked for and when.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orchard {

class Session;

struct RecordedCall {
  std::string name;
  double time = 0.0;
};

class CallRecorder {
 public:
  // Each call is traced as `traceEvent` with its name.
  CallRecorder(Session& session, std::string_view traceEvent);

  void Record(std::string_view name);

  const std::vector<RecordedCall>& calls() const { return calls_; }
  int Count(std::string_view name) const;
  // When `name` was last called.
  std::optional<double> LastTime(std::string_view name) const;

 private:
  Session& session_;
  std::string traceEvent_;
  std::vector<RecordedCall> calls_;
};

}  // namespace orchard
