#pragma once
// The session's diagnostic log. Lines are kept so tests can read what the game
// reported; an optional sink (stderr on the command line) sees them as they come.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace orchard {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

class DebugLog {
 public:
  using Sink = std::function<void(const LogLine&)>;

  // Unread lines cost a test here, not a call.
  void Log(std::string_view text) { Write(LogLevel::Info, text); }
  void LogWarning(std::string_view text) { Write(LogLevel::Warning, text); }
  void LogError(std::string_view text) { Write(LogLevel::Error, text); }
  void Write(LogLevel level, std::string_view text) {
    if (wanted()) Keep(level, text);
  }

  void SetSink(Sink sink) { sink_ = std::move(sink); }
  // A long simulation run would otherwise grow the log without end.
  void SetKeepLines(bool keep) { keep_lines_ = keep; }

  // Someone reads the lines: a caller may skip building a costly one otherwise.
  bool wanted() const { return keep_lines_ || static_cast<bool>(sink_); }

  const std::vector<LogLine>& lines() const { return lines_; }
  bool Contains(std::string_view fragment) const;
  void Clear() { lines_.clear(); }

  static Sink StderrSink();

 private:
  void Keep(LogLevel level, std::string_view text);

  std::vector<LogLine> lines_;
  Sink sink_;
  bool keep_lines_ = true;
};

}  // namespace orchard
