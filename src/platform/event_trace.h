#pragma once
// The game's event stream: one JSON object per event, stamped with virtual
// time. Off by default; when off, emitting costs one branch and builds nothing.
#include <functional>
#include <string_view>

#include "platform/clock.h"
#include "platform/lenient_json.h"

namespace orchard {

class EventTrace {
 public:
  using Sink = std::function<void(const Json&)>;

  explicit EventTrace(const Clock& clock) : clock_(clock) {}

  void SetSink(Sink sink) { sink_ = std::move(sink); }
  bool enabled() const { return static_cast<bool>(sink_); }

  // `fill` adds the event's fields to the object; it runs only when tracing.
  template <typename Fill>
  void Emit(std::string_view event, Fill&& fill) {
    if (!sink_) return;
    Json line = Json::object();
    line["t"] = clock_.Now();
    line["event"] = event;
    fill(line);
    sink_(line);
  }
  void Emit(std::string_view event) {
    Emit(event, [](Json&) {});
  }

 private:
  const Clock& clock_;
  Sink sink_;
};

}  // namespace orchard
