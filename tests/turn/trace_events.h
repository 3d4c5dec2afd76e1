#pragma once
// The events a session traces, kept for a test to read.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/grid_position.h"
#include "platform/lenient_json.h"
#include "platform/session.h"

namespace orchard {

class TraceEvents {
 public:
  explicit TraceEvents(Session& session) : session_(session) {
    session_.trace.SetSink([this](const Json& line) { lines_.push_back(line); });
  }
  ~TraceEvents() { session_.trace.SetSink(nullptr); }
  TraceEvents(const TraceEvents&) = delete;
  TraceEvents& operator=(const TraceEvents&) = delete;

  const std::vector<Json>& lines() const { return lines_; }
  std::vector<Json> Named(std::string_view event) const {
    std::vector<Json> found;
    for (const Json& line : lines_) {
      if (line["event"] == event) found.push_back(line);
    }
    return found;
  }
  int Count(std::string_view event) const { return static_cast<int>(Named(event).size()); }
  std::vector<double> Times(std::string_view event) const {
    std::vector<double> times;
    for (const Json& line : Named(event)) times.push_back(line["t"].get<double>());
    return times;
  }
  // The first such event at or after `from`.
  std::optional<double> FirstTime(std::string_view event, double from = -1.0) const {
    for (const double time : Times(event)) {
      if (time >= from - 1e-9) return time;
    }
    return std::nullopt;
  }
  // The cells the events of that name name, in order.
  std::vector<GridPosition> Cells(std::string_view event) const {
    std::vector<GridPosition> cells;
    for (const Json& line : Named(event)) cells.push_back({line["cell"][1].get<int>(), line["cell"][0].get<int>()});
    return cells;
  }
  void Clear() { lines_.clear(); }

 private:
  Session& session_;
  std::vector<Json> lines_;
};

}  // namespace orchard
